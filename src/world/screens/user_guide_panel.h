#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// The first-time guide, a page for the home and one for the square. It comes back until it has been closed on its
/// square page. Opened by the home and the square. Main thread.
class UserGuidePanel final : public UIBase {
public:
    /// The preference that ends the guide once it is 1.
    static constexpr char IS_GUIDE[] = "IsGuide";

private:
    void OnInit() override;
    void OnHide() override;
    void CloseInHome();
    void CloseInSquare();

    ui::Item inHomePanel;
    ui::Item inSquarePanel;
    ui::Button inHomeCloseButton;
    ui::Button inSquareCloseButton;
};

}  // namespace vantoro
