#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// The version, the push id when there is one, and the links to the privacy policy and the service agreement. No data.
class AboutUsPanel final : public UIBase {
    void OnShow() override;
};

}  // namespace vantoro
