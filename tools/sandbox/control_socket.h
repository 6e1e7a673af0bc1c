#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "sandbox/loop.h"
#include "sandbox/state_folder.h"

namespace vantoro::sandbox {

/// Takes commands from other processes of the same user, through a Unix socket in the state folder. A command is one
/// line of JSON; the answer is the reason for its failure, or "ok".
class ControlSocket {
public:
    /// `execute` runs on the loop's thread and throws to refuse.
    ControlSocket(Loop& loop, const StateFolder& folder, std::function<void(const nlohmann::json&)> execute);
    ~ControlSocket();

    /// Has the sandbox that runs in `stateDir` carry out a command. Throws when there is none, or when it refuses.
    static void Send(const std::filesystem::path& stateDir, const nlohmann::json& command);

private:
    struct Listener;
    struct Caller;

    void Accept();
    void Answer(const std::shared_ptr<Caller>& caller);

    const StateFolder& _folder;
    std::function<void(const nlohmann::json&)> _execute;
    std::unique_ptr<Listener> _listener;
};

}  // namespace vantoro::sandbox
