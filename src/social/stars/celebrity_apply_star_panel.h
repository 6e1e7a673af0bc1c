#pragma once

#include "engine/core/routine.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

class SuperInputField;

/// The body of an application to be a star, in the order of its JSON keys.
struct WantStar {
    std::string uid;
    std::string nickname;
    std::string phonenumber;
    std::string introduction;
    std::string share_content;
};

/// The form with which a user applies to be a star: an introduction, what the user would share, and consent. The
/// application goes to the web API and to the operators' report channel. The web API's answer outlives the form, so
/// the root object waits for it and tells the user how it went. Opened from the star list without data.
class CelebrityApplyStarPanel final : public UIBase {
public:
    /// The webhook's text: each "\n" is the two characters, which the webhook turns into a line break.
    static std::string ReportText(const WantStar& wantStar);

private:
    void OnInit() override;
    void Update() override;

    void OnConsent(bool isOn);
    void SetSendable(bool sendable) const;
    static bool Fits(const SuperInputField& field);
    void ApplyForBtnOnClick();
    static Routine Report2Server(WantStar wantStar);

    ui::Button _appleyForBtn;
    ui::Item _appleyForBtnImg;
    ui::Button _closeBtn;
    ui::Toggle _toggle;
    Ref<SuperInputField> _introduceField;
    Ref<SuperInputField> _shareField;
    bool _isOn = false;
};

}  // namespace vantoro
