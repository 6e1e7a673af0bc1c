#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/confirm_panel_config.h"

namespace msg {
class CodeMsg;
}

namespace vantoro {

/// The one way to tell the user something briefly or to ask a question. Owned by the root object. Main thread.
///
///     toast.ShowConfirmPanel({.title = "回我的小屋", .action = {this, &Portal::Go}, .isTips = false});
class UIToast {
public:
    /// A long one stays 5 s, a short one 3 s.
    void Toast(const std::string& msg, bool IsLong = false) const;
    /// Shows a failed status as the server asks: as a toast or as a dialog.
    void ToastErrorCode(const msg::CodeMsg& codeMsg);
    void ToastErrorCode(int code, bool IsLong) const;

    /// Gives the id by which code can close it. The layout follows the config alone.
    std::string ShowConfirmPanel(ConfirmPanelConfig config, bool isTips = false);
    /// A text from the server, in a dialog with a single button.
    void ShowServerText(const std::string& text);
    /// Runs neither of its actions.
    void CloseConfirmPanel(const std::string& id) const;

    /// Unix time in milliseconds, or one more than last time, so that no two dialogs share an id.
    std::string GetTimeStamp();

private:
    std::int64_t _lastId = 0;
};

}  // namespace vantoro
