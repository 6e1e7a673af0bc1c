#include "bench/idle_launcher.h"

#include "session/launch/scene_state_base.h"
#include "session/launch/scene_state_factory.h"
#include "session/launch/scene_state_tool.h"

namespace vantoro::bench {
namespace {

class IdleLauncher final : public SceneStateBase {
    // Like the launcher, it forgets a load that an earlier client in this process left unfinished, which would hold
    // back the next enter reply.
    void OnEnter(const SceneHistory& /*historyState*/) override {
        SceneStateTool::senceStateLoadCourse = SceneStateTool::SenceStateLoadCourse::Finished;
    }
    void OnUpdate() override {}
    void OnExit() override {}
    std::string GetSceneName() const override { return "Launcher"; }
};

}  // namespace

SceneStatePool StatesWithIdleLauncher() {
    auto pool = SceneStateFactory::GetSceneState();
    pool[SceneState::LauncherState] = std::make_unique<IdleLauncher>();
    return pool;
}

}  // namespace vantoro::bench
