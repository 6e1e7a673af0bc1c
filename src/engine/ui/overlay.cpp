/*
 * Rejects a path that does not end in .qml, or whose load yields null, with an AssetError naming
 * it.
 */
#include "engine/ui/overlay.h"

#include "engine/io/built_in.h"

namespace vantoro::ui {

void Overlay::Configure(const Fields& fields) {
    const auto path = fields["template"].Or("");
    _template = path.ends_with(".qml") ? builtin::Load<Template>(path) : nullptr;
    if (!_template) throw AssetError(path, "there is no such UI template");
}

}  // namespace vantoro::ui
