/*
 * Shows six effect values in input fields and writes them back on Save. A row's index in
 * EFFECT_SETTINGS is also the index of its input, so OnShow and Save walk the two together.
 */
#include "world/screens/change_effect_panel.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "framework/core/app_const.h"
#include "framework/core/log/vanto_log.h"

namespace vantoro {
namespace {

struct EffectSetting {
    const char* item;
    // Points at the live value, so a write takes effect directly; the pointer's type decides how
    // the text is parsed.
    std::variant<float*, int*> value;
};

// Needs exactly as many rows as _inputs has fields, since each loop takes its bound from one and
// indexes the other.
const EffectSetting EFFECT_SETTINGS[] = {
    {"minLifeTimeInput", &ChangeEffectPanel::MinLifeTime},
    {"maxLifeTimeInput", &ChangeEffectPanel::MaxLifeTime},
    {"speedInput", &ChangeEffectPanel::Speed},
    {"minSizeInput", &ChangeEffectPanel::MinSize},
    {"maxSizeInput", &ChangeEffectPanel::MaxSize},
    {"rateOverTimeInput", &ChangeEffectPanel::RateOverTime},
};

}  // namespace

void ChangeEffectPanel::OnShow() {
    for (std::size_t i = 0; i < _inputs.size(); ++i) {
        _inputs[i] = Bind<ui::InputField>(EFFECT_SETTINGS[i].item);
        std::visit([&](auto* value) { _inputs[i].SetText(fmt::format("{}", *value)); }, EFFECT_SETTINGS[i].value);
    }
    AutoClear(Bind<ui::Button>("closeBtn").Clicked(), _eventGroup).Add(this, &ChangeEffectPanel::Close);
    AutoClear(Bind<ui::Button>("saveBtn").Clicked(), _eventGroup).Add(this, &ChangeEffectPanel::Save);
    _freeMoveToggle = Bind<ui::Toggle>("freeMoveToggle");
    // Set before it is bound, so that showing the panel changes nothing.
    _freeMoveToggle.SetOnWithoutNotice(AppConst::IsOpenFree());
    AutoClear(_freeMoveToggle.Changed(), _eventGroup).Add(this, [](bool on) { AppConst::SetIsOpenFree(on); });
}

void ChangeEffectPanel::Save() {
    // Read first: the panel is gone once it has closed.
    std::array<std::string, std::size(EFFECT_SETTINGS)> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = _inputs[i].GetText();
    Close();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool stored = std::visit(
            [&](auto* value) {
                // A float row accepts "0.8", while the int row is parsed as a whole number.
                const auto parsed = text::ToNumber<std::remove_pointer_t<decltype(value)>>(texts[i]);
                if (parsed) *value = *parsed;
                return parsed.has_value();
            },
            EFFECT_SETTINGS[i].value);
        // The first text that does not parse ends the saving: if the third is bad, the first two
        // are stored and the rest keep their old values.
        if (!stored) return VantoLog::error(fmt::format("{} is no number: {}", EFFECT_SETTINGS[i].item, texts[i]));
    }
}

}  // namespace vantoro
