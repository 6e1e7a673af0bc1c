#pragma once

#include <array>

#include "engine/ui/input_field.h"
#include "framework/ui/ui_base.h"

namespace vantoro {

/// A developers' panel that tunes the heart effect and switches free move, in which the own avatar walks about by
/// itself. The values last for the process; each heart reads them as it starts, so a change reaches only the hearts
/// that start after it. Only the `--dev` switch makes it reachable. Main thread.
class ChangeEffectPanel final : public UIBase {
public:
    /// Seconds.
    static inline float MinLifeTime = 0;
    static inline float MaxLifeTime = 0.8f;
    static inline float Speed = 0.8f;
    static inline float MinSize = 0.1f;
    static inline float MaxSize = 0.3f;
    /// Particles a second.
    static inline int RateOverTime = 12;

private:
    void OnShow() override;

    void Save();

    /// In the order of the values above.
    std::array<ui::InputField, 6> _inputs;
    ui::Toggle _freeMoveToggle;
};

}  // namespace vantoro
