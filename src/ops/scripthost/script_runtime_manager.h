#pragma once

#include <map>
#include <memory>

#include "engine/io/asset.h"
#include "framework/core/base_component.h"
#include "ops/scripthost/script_adapters.h"
#include "ops/scripthost/script_ref.h"

namespace vantoro {

/// Runs script functions, and objects of script classes that extend `IEnumerator` (see `RoutineAdapter`), as routines
/// on the root object, so that they survive scene changes. A routine waits by yielding `WaitForSeconds(s)`, a number
/// of seconds, or nothing for the next frame. Script code reaches it as
/// `Vantoro.Init().ScriptRuntimeManager.ScriptRoutine`. Main thread.
class ScriptRuntimeRoutine final : public Behaviour {
public:
    /// Runs the function up to its first wait at once. A failure is logged with its traceback and ends the routine.
    int StartScriptRoutine(ScriptRefPtr routine);
    /// The same for a script object, whose first step is taken at once.
    int StartScriptRoutine(std::shared_ptr<RoutineAdapter::Adapter> routine);
    void StopScriptRoutine(int handle);
    void StopAllScriptRoutine();

private:
    int Run(Routine routine);

    std::map<int, RoutineHandle> _running;
    int _lastHandle = 0;
};

/// Calls the script's network manager once a frame: the one entry into script code that the host makes on its own.
class ScriptNet final : public BaseComponent {
public:
    static constexpr char NET_MANAGER[] = "HotFixs_Project.Net.ScriptNetManager";

private:
    void Update() override;
};

/// Reads the packaged script and runs it in the process's one interpreter, after registering all that script code
/// may reach. A script that is missing, does not compile or fails as it loads is logged, and the client goes on
/// without its classes. The last component that the root makes. Main thread.
class ScriptRuntimeManager final : public BaseComponent {
public:
    /// Below the packaged folder: the script's text, and its symbols, which are required but not read.
    static constexpr char DLLPath[] = "/ScriptRuntimerDll/HotFixs_Project.dll.bytes";
    static constexpr char PdbPath[] = "/ScriptRuntimerDll/HotFixs_Project.pdb.bytes";

    /// Made by `OnInit`, and kept for the rest of the run.
    static inline std::unique_ptr<ScriptDomain> Appdomain;

    void OnInit() override;
    /// Reads, compiles, registers, runs: one pass, no retry.
    Routine UpdateBundlePackAsset();
    void InitializeAdapterScriptRuntime();
    /// Drops the script and its interpreter. Nothing in the client calls it.
    void Close();

    Ref<ScriptRuntimeRoutine> ScriptRoutine;

private:
    Bytes _dllStream;
    Bytes _pdbStream;
};

}  // namespace vantoro
