#pragma once

#include <memory>

#include "engine/ui/controls.h"
#include "engine/ui/widget.h"
#include "protocol/base.pb.h"

namespace vantoro {

/// The ticket card of a star's show on the profile: its title, when it is, the tickets left and one button that
/// reserves a ticket or gives it back. A change that succeeds is told to the star list. The profile calls `Init` when
/// it has a show and `Hide` when it closes, in either case.
class CelebrityReserveItem final : public ui::Widget {
public:
    /// "3月5日 20:00-21:30", or "3月5日 23:00- 次日 01:00" for a show that ends on a later day.
    static std::string ShowTime(std::int64_t showstart, std::int64_t showend);

    /// `showDetail` is the profile's record, whose tickets this card keeps up to date.
    void Init(std::shared_ptr<msg::showDetail> showDetail, int reserveState, std::string uid);
    void Hide();

private:
    void Awake() override;
    void RefBtn();
    void ReserveBtnOnClick();
    void PayTicketReq();
    void PayTicketResp(const msg::MsgPayTicketResp& resp);

    ui::Text _reserveName;
    ui::Text _reserveTime;
    ui::Text _reserveNum;
    ui::Text _reserveBtnText;
    ui::Button _reserveBtn;
    ui::Item _reserveBtnImg;

    std::string _reserveColor = "#FC656D29";
    std::string _sellOutReserveColor = "#F6F6F6";
    std::string _uid;
    std::shared_ptr<msg::showDetail> _showDetail;
    bool _isBuy = false;
    /// A change is on its way: taps wait for its reply.
    bool _isWaiting = false;
};

}  // namespace vantoro
