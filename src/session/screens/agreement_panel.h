#pragma once

#include "engine/ui/scroll_view.h"
#include "framework/core/release_handle.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// Reads the privacy policy or the service agreement from the packaged text table, inside the app.
/// Data: "AgreementType", an `AgreementPanel::AgreementType`.
class AgreementPanel final : public UIBase {
public:
    enum class AgreementType { PrivacyAgreement = 1, ServiceAgreement = 2 };

private:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void ResetUI();
    void CloseOnClick();

    UnListen _unListen;
    ui::Text _agreementText;
    ui::Button _returnBtn;
    ui::Text _title;
    ui::ScrollView _scrollView;
};

}  // namespace vantoro
