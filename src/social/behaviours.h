#pragma once

namespace vantoro {

/// Makes the social features' panels and widgets known to templates.
void RegisterSocialBehaviours();

}  // namespace vantoro
