#pragma once

namespace vantoro {

/// Makes the world's panels and behaviours known to templates.
void RegisterWorldBehaviours();

}  // namespace vantoro
