#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "protocol/proto.h"
#include "session/account/friend_manager.h"

namespace vantoro {

namespace table {
struct SceneStyleInfo;
}
using FriendManagerLocation = FriendManager::FriendLocationInfo;

/// What the place cards share: the place's colour and picture, a row of at most three portraits with a count after
/// them, and the names of the first three, shortened when the line grows too wide. Field: `breviary`, the width of the
/// names line from which it is shortened. Main thread.
class SenceOnlineCard : public ui::Widget {
public:
    /// Shortens a names line, of the first three players' nicknames, that is too wide.
    static std::string Shorten(const std::string& line, const std::string& firstName);
    /// "TentInside", "Home", "CoffeeShop" or "Square", by what a card's title says; empty for none of them.
    static std::string GetSceneNameByTitle(const std::string& title);
    /// Whether the own avatar plays on the football pitch.
    static bool IsFootBallField();

protected:
    void Configure(const Fields& fields) override;
    void Awake() override;

    /// Keeps the template's look when there is no row.
    void ShowStyle(const table::SceneStyleInfo* style);
    void SetupSecondLine(const std::vector<msg::basePlayer>& players);
    void PlayerNameBreviaryShow(const std::vector<msg::basePlayer>& players);
    void CreateAvatar(const msg::basePlayer& player);
    void ClearAvatars();
    void SetTap(std::function<void()> tap);

    ui::Text m_firstText;
    ui::Text m_SecondText;
    ui::Item m_AvatarList;
    ui::Item m_CardBg;
    ui::Image m_SpaceImage;
    ui::Item m_Container;
    ui::Button m_CardBtn;
    float m_Breviary = 560;
};

/// One friend's home, with who is there now; a tap goes there after a confirmation. The friend detail holds one.
class SenceOnlineCardBig final : public SenceOnlineCard {
public:
    void OnInit() {}
    /// `players` are those in the friend's home.
    void SetData(const msg::friendPlayer& player, const std::vector<msg::playerDSV>& players);
    void UpdataPanelData(const std::string& title, const std::vector<msg::basePlayer>& players,
                         std::function<void()> onClickCallBack);
    void Hide();

private:
    static void GoHome(const std::string& uid, const std::string& nickname);
};

/// One place where online friends are, from the friend list's grouping. A tap on the card lists those friends; its
/// go button hands the place to the owner, which runs the change of space. While the place's bundle downloads, a bar
/// on the card fills.
class SenceOnlineCardSmall final : public SenceOnlineCard {
public:
    struct SpaceButOnClickData {
        std::string colmarID;
        std::string sceneID;
        std::string spaceId;
        std::string sceneName;
        /// Null for a place that the tables do not know.
        const table::SceneStyleInfo* sceneStyleInfo = nullptr;
    };

    void OnInit();
    void SetData(const std::string& title, const FriendManagerLocation& friendLocationInfo,
                 Callback<const SpaceButOnClickData&> spaceButOnClickCallBack);
    void SetSignShowState(const std::string& showInfo);
    void SetScheduleBarShowState(bool isShowState);
    void UpdataSchedule(float value);
    bool IsDownLoadSceneAB() const;
    void Hide();

    const table::SceneStyleInfo* sceneStyleInfo = nullptr;

private:
    void Update() override;
    void SpaceButOnClickCallBack();

    ui::Button m_SpaceBut;
    ui::Item m_ScheduleBar;
    ui::Item m_Schedule;
    ui::Item m_signRoot;
    ui::Text m_sign;
    float maxSchedule = 555;
    std::string colmarID;
    std::string sceneID;
    std::string spaceId;
    std::string sceneName;
    float progressValue = 0;
    Callback<const SpaceButOnClickData&> spaceButOnClickCallBack;
};

}  // namespace vantoro
