#pragma once

#include <string>

namespace vantoro {

/// The change of space: the client asks the game server, step by step, and the server decides where the user goes.
/// Main thread.
class SceneStateTool {
public:
    enum class SenceStateLoadCourse { Loading = 0, Finished = 1 };

    /// `Loading` while a scene is being changed: an enter reply that comes then waits for the next space to be ready.
    static inline SenceStateLoadCourse senceStateLoadCourse = SenceStateLoadCourse::Finished;

    /// Asks to enter the space `sence`, "colmar-town-space". The first entry after signing in starts here.
    static void MsgEnterScenceReq(const std::string& sence);
};

}  // namespace vantoro
