#pragma once

#include "framework/ui/ui_base.h"

namespace vantoro {

/// Asks whether to request the deletion of the account, and sends the request. The account stays signed in: the
/// operators delete it later. No data.
class DeleteAccountPanel final : public UIBase {
    void OnShow() override;
    void RequestDeletion();
    void PopBackAndDo();

    ui::Item _panel;
};

}  // namespace vantoro
