#pragma once

#include <string>

#include "engine/core/callback.h"

namespace vantoro {

/// One dialog. Its actions run after it has left the screen.
struct ConfirmPanelConfig {
    std::string title;
    Action action;
    Action cancel;
    /// Otherwise it has a single button, which confirms.
    bool isShowCancel = true;
    /// A longer text in plain type, instead of a bold question.
    bool isTips = true;
};

}  // namespace vantoro
