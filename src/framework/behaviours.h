#pragma once

namespace vantoro {

/// Makes the framework's panels and widgets known to templates.
void RegisterFrameworkBehaviours();

}  // namespace vantoro
