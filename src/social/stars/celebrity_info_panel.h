#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"
#include "social/stars/celebrity_panel.h"

namespace vantoro {

class AvatarWidget;
class CelebrityReserveItem;
class OnlinePlaceItem;
class PlayerNameItem;
class RecyclingScrollList;
struct LikeStarFeelingReqEvent;
struct StarFeelingDelReqEvent;

/// A post of a star's feed. The rows and the screen share it, so a like that a row shows stays with the post.
using StarPost = std::shared_ptr<msg::vtMes>;

/// One star's profile: portrait, name, place, the line about the star, the followers with the follow buttons, the
/// ticket card of the star's show, and the star's posts, the newest at the bottom and older pages as the user
/// scrolls up. On the user's own profile the user writes posts and deletes them instead of following. Only the star
/// list opens it; the list is hidden while it is shown.
/// Data: "curStarDSV", a `StarRecord`; "ShowDetail", a `std::shared_ptr<msg::showDetail>`, null without a show;
/// "state", the reservation state (int) of that show.
class CelebrityInfoPanel final : public UIBase {
public:
    /// The bound of the first page: later than any post.
    static constexpr std::int64_t FIRST_PAGE = 3999999999;
    /// The width, in design units, from which the place goes to a line of its own.
    static constexpr float TWO_LINE_WIDTH = 600;

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

    bool IsOwn() const;
    void ChangeLine();
    void CheckFollowReq();
    void CheckFollowResp(const msg::MsgCheckFollowResp& reply);
    void ShowFollowButtons(bool isFollow);
    void AttentionBtnOnClick();
    void HasAttentionBtnOnClick();
    void StarFollowReq(bool isFollow);
    void StarFollowResp(bool isFollow, const msg::MsgFollowStarResp& reply);
    Routine GetPermission();
    void StarFeelingListReq();
    void StarFeelingListResp(const msg::MsgGetStarFeelingListResp& reply);
    void verticalRecyclingScrollSlider(float position);
    void RefreshItemAct(const ui::Item& row, int index);
    void AddFeeling(const msg::vtMes& post, bool isInser);
    void RefreshEmptyContent();
    void SendBtnOnClick();
    void StarFeelingReq(const std::string& text);
    void StarFeelingResp(const msg::MsgCreateStarFeelingResp& reply);
    void StarFeelingDelReq(const StarFeelingDelReqEvent& event);
    void StarFeelingDelResp(const std::string& mesId, const msg::MsgDelStarFeelingResp& reply);
    void LikeStarFeelingReq(const LikeStarFeelingReqEvent& event);
    static void LikeStarFeelingResp(const msg::MsgLikeStarFeelingResp& reply);

    ui::Item _titleBg;
    ui::Button _attentionBtn;
    ui::Button _hasAttentionBtn;
    Ref<PlayerNameItem> _playerNameItem;
    Ref<OnlinePlaceItem> _onlinePlaceItem;
    Ref<RecyclingScrollList> _verticalRecyclingScrollList;
    ui::Button _closeBtn;
    ui::Item _emptyContentObj;
    ui::Item _inputBar;
    ui::InputField _inputField;
    ui::Button _sendBtn;
    ui::Text _occupation;
    ui::Text _attentionNum;
    Ref<AvatarWidget> _avatarWidget;
    Ref<CelebrityReserveItem> _celebrityReserveItem;

    StarRecord _curStarDSV;
    std::shared_ptr<msg::showDetail> _curShowDetail;
    std::int64_t _lastIndex = FIRST_PAGE;
    bool _isReserve = false;
    std::vector<StarPost> _feelingList;
    bool _starFeelingListReqLock = false;
    bool _isEnd = false;
};

}  // namespace vantoro
