#pragma once

#include "engine/scene/component.h"

namespace vantoro {

/// A marker that scenes may carry. It does nothing.
class AudioPlayer final : public Behaviour {};

}  // namespace vantoro
