#pragma once

#include <string>

#include "protocol/base.pb.h"
#include "support/client_test.h"

namespace vantoro {

/// The four kinds of space from the real content, built as the world builds them, with the bundle of the square that
/// is downloaded on the way already in place.
class SpacesTest : public ClientTest {
protected:
    explicit SpacesTest(Mode mode = Mode::Headless);

    /// The scene of the space's kind, the space's template, and the tents and seats that the game server places there.
    SceneObject& Enter(const std::string& sceneCode);
    /// Takes the logged errors, each of which must be a template naming a behaviour that the world's systems bring.
    void TakeWorldBehaviourErrors();

    /// Where the game server places the tents and seats of every space.
    const msg::MsgDynamicConfigPush layout;
    std::string town;
    std::vector<SceneObject*> props;
};

}  // namespace vantoro
