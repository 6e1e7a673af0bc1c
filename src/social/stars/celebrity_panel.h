#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/ui/ui_base.h"
#include "protocol/base.pb.h"

namespace vantoro {

class RecyclingScrollList;
struct RefReservedMapEvent;
struct ShowCelebrityEvent;
struct ShowCelebrityInfoEvent;

/// A star of the list. The profile is handed the same record, so the follower count that it changes stays changed.
using StarRecord = std::shared_ptr<msg::StarDSV>;

/// The stars of the world, one row each with the user's reservation of the star's show; a row opens the star's
/// profile. Opened from the HUD without data; every opening starts with an empty list. It stays open, hidden, while a
/// profile opened from it is shown.
class CelebrityPanel final : public UIBase {
public:
    static constexpr char TIP_TEXT[] = "朔汀星球已有 {} 颗小星星";

private:
    void OnInit() override;
    void OnHide() override;

    void StarReq();
    void StarResp(const msg::MsgGetStarsListResp& reply);
    void ReserveShowReq();
    void ReserveShowResp(const msg::MsgReserveShowResp& reply);
    void ShowDetailsReq(const StarRecord& star);
    void ShowDetailsResp(const StarRecord& star, const msg::MsgGetShowDetailsResp& reply);
    void OnShowCelebrity(const ShowCelebrityEvent& event);
    void OnShowCelebrityInfo(const ShowCelebrityInfoEvent& event);
    void OnRefReservedMap(const RefReservedMapEvent& event);
    void RefreshItemAct(const ui::Item& row, int index);
    void ScrollViewSlide(float position);
    int StateOf(const std::string& starUid) const;

    void HelpBtnOnClick();
    static void WhatStar();
    static void ApplyFor();

    Ref<RecyclingScrollList> _verticalRecyclingScroll;
    ui::Button _closeBtn;
    ui::Button _helpBtn;

    std::vector<StarRecord> _allCelebrityInfo;
    std::map<std::string, int> _reservedMap;
    StarRecord _curStarDSV;
};

}  // namespace vantoro
