#pragma once

#include "engine/scene/fields.h"

namespace vantoro::ui {

/// Shows a built-in QML file for as long as its object lives: how a scene brings UI of its own.
///
///     {"type": "Overlay", "template": "ui/scenes/LauncherTitle.qml"}
class Overlay final : public Component {
    void Configure(const Fields& fields) override;
    void Awake() override { _template->Instantiate(&Object()); }

    TemplatePtr _template;
};

}  // namespace vantoro::ui
