#include "ops/scripthost/script_runtime_manager.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/io/packaged.h"
#include "framework/core/log/vanto_log.h"
#include "ops/scripthost/lua_support.h"
#include "ops/scripthost/script_adapters.h"
#include "ops/scripthost/script_bindings.h"

namespace vantoro {
namespace {

constexpr char SCRIPT_NAME[] = "HotFixs_Project";

/// Resumes the script routine; how long it then waits, in seconds, or nothing once it has ended.
std::optional<float> Resume(const ScriptRef& routine) {
    if (routine.IsNil()) return std::nullopt;
    auto* state = routine.State();
    routine.Push();
    auto* thread = lua_tothread(state, -1);
    lua_pop(state, 1);
    int results = 0;
    const int status =
        lua_resume(thread, state, lua_status(thread) == LUA_YIELD ? 0 : lua_gettop(thread) - 1, &results);
    if (status == LUA_OK) return std::nullopt;
    if (status != LUA_YIELD) {
        luaL_traceback(state, thread, lua_isstring(thread, -1) ? lua_tostring(thread, -1) : "an error", 0);
        console::Write({console::Level::Exception, lua_tostring(state, -1), "a script routine"});
        lua_pop(state, 1);
        return std::nullopt;
    }
    const float seconds = results > 0 ? script::WaitSeconds(thread, -results) : 0;
    lua_pop(thread, results);
    return seconds;
}

Routine RunScript(ScriptRefPtr routine) {
    while (const auto seconds = Resume(*routine)) {
        if (*seconds > 0) {
            co_await Seconds(*seconds);
        } else {
            co_await NextFrame();
        }
    }
}

}  // namespace

int ScriptRuntimeRoutine::StartScriptRoutine(ScriptRefPtr routine) {
    auto* state = routine->State();
    auto* thread = lua_newthread(state);
    routine->Push();
    lua_xmove(state, thread, 1);
    const auto held = std::make_shared<const ScriptRef>(state, -1);
    lua_pop(state, 1);
    return Run(RunScript(held));
}

int ScriptRuntimeRoutine::StartScriptRoutine(std::shared_ptr<RoutineAdapter::Adapter> routine) {
    return Run(RoutineAdapter::Run(std::move(routine)));
}

int ScriptRuntimeRoutine::Run(Routine routine) {
    std::erase_if(_running, [](const auto& entry) { return !entry.second.IsRunning(); });
    const int handle = ++_lastHandle;
    _running[handle] = StartRoutine(std::move(routine));
    return handle;
}

void ScriptRuntimeRoutine::StopScriptRoutine(int handle) {
    if (const auto running = _running.find(handle); running != _running.end()) {
        running->second.Stop();
        _running.erase(running);
    }
}

void ScriptRuntimeRoutine::StopAllScriptRoutine() {
    for (auto& [handle, running] : std::exchange(_running, {})) running.Stop();
}

void ScriptNet::Update() {
    if (auto* domain = ScriptRuntimeManager::Appdomain.get()) domain->InvokeStatic(NET_MANAGER, "OnUpdate");
}

void ScriptRuntimeManager::OnInit() {
    BaseComponent::OnInit();
    Appdomain = std::make_unique<ScriptDomain>();
    ScriptRoutine = &Object().AddComponent<ScriptRuntimeRoutine>();
    StartRoutine(UpdateBundlePackAsset());
}

Routine ScriptRuntimeManager::UpdateBundlePackAsset() {
    const auto image = co_await packaged::Read(DLLPath);
    if (!image.Ok()) {
        VantoLog::error("UnPack Error:" + image.error + "  path:" + Engine::Options().packagedFolder.string() +
                        DLLPath);
        co_return;
    }
    const auto symbols = co_await packaged::Read(PdbPath);
    if (!symbols.Ok()) {
        VantoLog::error("加载热更pdb文件失败 webRequestpdb UnPack Error:" + symbols.error);
        co_return;
    }
    _dllStream = image.bytes;
    _pdbStream = symbols.bytes;
    // Script code runs as it loads and needs the host's types first: compile, register, run.
    const auto damaged = Appdomain->Compile(_dllStream, SCRIPT_NAME);
    if (damaged) VantoLog::error("加载热更DLL失败!\n" + *damaged);
    InitializeAdapterScriptRuntime();
    if (damaged) co_return;
    if (const auto failed = Appdomain->Run()) VantoLog::error("加载热更DLL失败!\n" + *failed);
}

void ScriptRuntimeManager::InitializeAdapterScriptRuntime() {
    Appdomain->Register([](lua_State* state) {
        script::RegisterAdapters(state);
        script::RegisterBuffers(state);
        script::RegisterBindings(state);
    });
}

void ScriptRuntimeManager::Close() {
    _dllStream.clear();
    _pdbStream.clear();
    Appdomain.reset();
}

}  // namespace vantoro
