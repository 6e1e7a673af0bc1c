/*
 * Looks up one row of the text table by the number of the requested agreement and shows its title
 * and content. The reset blanks both texts on creation and on hiding, so an unknown type or a
 * missing row leaves the page empty.
 */
#include "session/screens/agreement_panel.h"

#include "framework/core/vantoro.h"
#include "framework/resources/table_data.h"
#include "framework/ui/ui_root.h"

namespace vantoro {

void AgreementPanel::OnInit() {
    _agreementText = Bind<ui::Text>("agreementText");
    _returnBtn = Bind<ui::Button>("returnBtn");
    _title = Bind<ui::Text>("title");
    _scrollView = Bind<ui::ScrollView>("scrollView");
    // Has to come before `OnClick`, because the reset clears the button's listeners and would take
    // the new one with them.
    ResetUI();
    _returnBtn.OnClick(this, &AgreementPanel::CloseOnClick);
}

void AgreementPanel::OnShow() {
    const auto type = Data<AgreementType>("AgreementType");
    // The table is asked only for 1 or 2; another value gives a null row.
    const bool known = type == AgreementType::PrivacyAgreement || type == AgreementType::ServiceAgreement;
    if (const auto* row = known ? Vantoro::Init().TableData->TextConfigs.Get(static_cast<int>(type)) : nullptr) {
        _title.SetText(row->title);
        _agreementText.SetText(row->content);
    }
    _scrollView.SetNormalizedPosition(1);
}

void AgreementPanel::OnHide() {
    UIBase::OnHide();
    ResetUI();
}

void AgreementPanel::ResetUI() {
    std::exchange(_unListen, {})();
    _title.SetText("");
    _agreementText.SetText("");
    _returnBtn.Clicked().Clear();
}

void AgreementPanel::CloseOnClick() {
    Vantoro::Init().UIRoot->Hide<AgreementPanel>();
}

}  // namespace vantoro
