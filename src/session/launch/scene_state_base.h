#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "framework/core/events/base_event_args.h"
#include "session/launch/scene_state.h"

namespace vantoro {

class SceneObject;

/// Queued: a line of progress for the launcher screen.
struct LoadingTextEvent : EventArgs<LoadingTextEvent> {
    std::string msg;
};

/// One phase of the client. Each state is made once and entered again on every visit, so it resets what it needs in
/// `OnEnter`. It owns the callbacks that it registers, and releases them in `OnExit`. Main thread.
class SceneStateBase : public Lifetime {
public:
    virtual ~SceneStateBase() = default;

    /// Gets the history with this state already first.
    virtual void OnEnter(const SceneHistory& historyState) = 0;
    virtual void OnUpdate() = 0;
    /// Before the next state's `OnEnter`.
    virtual void OnExit() = 0;
    /// The engine scene of this state.
    virtual std::string GetSceneName() const = 0;

protected:
    /// Shows a line on the launcher screen, with the next update.
    static void LogInLoading(const std::string& msg);
    /// Closes every panel that does not outlive a scene, unless the application is quitting.
    static void ClearSceneUIPanel();
    /// Builds the 3-D content of the current space, in the active scene. Null when the scene table has no row for it.
    static SceneObject* LoadSceneObj();
};

}  // namespace vantoro
