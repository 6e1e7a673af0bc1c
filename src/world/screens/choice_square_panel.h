#pragma once

#include <optional>
#include <vector>

#include "framework/core/release_handle.h"
#include "framework/resources/tables.h"
#include "framework/ui/ui_base.h"
#include "protocol/base.pb.h"
#include "world/screens/square_info_element.h"

namespace vantoro {

/// The sheet on which a user at the door of a home picks a square: a card for each square of the scene table, with
/// who is online there. A tap asks the server, fetches the square's bundle if it is missing, and then goes. Opened
/// and closed by the portal of a home. Main thread.
class ChoiceSquarePanel final : public UIBase {
public:
    /// The sheet's way in and out, in design units and seconds.
    static constexpr float HIDDEN_Y = -820;
    static constexpr float SLIDE_SECONDS = 0.3f;

    /// The words under the cards: the first few names, cut short.
    static std::string GetShowFriendName(const std::vector<const msg::friendPlayer*>& friends);

private:
    using FriendGroups = std::map<std::string, std::vector<const msg::friendPlayer*>>;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override { InitSquareInfo(); }

    void AddNetEvent();
    void FetchMyFriendData();
    void GetSquarePeopleCount();
    void MsgGetMyFriendsRespCallBack(const msg::MsgGetMyFriendsResp& data);
    /// Once both replies are in; a later friends reply builds the cards again.
    void InitSquareInfo();
    void ClearSquareInfo();
    /// The online friends, by the colmar that they are in.
    static FriendGroups ArrangeFriend(const msg::MsgGetMyFriendsResp& reply);
    std::string GetSquareCharactCount(const std::string& styleID) const;

    void SquareButOnClickCallBack(const table::SceneStyleInfo& style);
    void WantEnterRespCallBack(const msg::MsgWantEnterResp& reply);
    void CheckDynamicABVersionCallBack(bool isNeedDownload);
    static void StartDownLoadDynamicABCallBack(bool isFinish);
    void CloseBtnOnClickCallBack();
    void OnUpMoveRoot(const Action& moveEndCallBack = {});
    void OnDownMoveRoot(const Action& moveEndCallBack = {});

    ui::Button closeBtn;
    ui::Item squareInfoRoot;
    TemplatePtr squareInfoElement;
    ui::Item root;
    std::vector<Ref<SquareInfoElement>> squareInfos;
    std::vector<UnListen> _unListen;
    std::optional<msg::MsgGetMyFriendsResp> msgGetMyFriendsResp;
    std::optional<msg::MsgIslandOnlineNumResp> msgIslandOnlineNumResp;
    table::SceneStyleInfo sceneStyleInfo;
    /// A tap is being answered.
    bool isSwitchScene = false;
};

}  // namespace vantoro
