/*
 * Lets another process hand a JSON command to a running sandbox and wait for the outcome. The
 * listening side accepts callers on the loop, reads one line from each, runs it and writes back
 * the answer. Send is the other end: it blocks until the sandbox closes the connection and turns
 * any answer but the agreed one into an exception.
 */
#include "sandbox/control_socket.h"

#include <stdexcept>

#include <asio.hpp>

namespace vantoro::sandbox {
namespace {

using Local = asio::local::stream_protocol;

constexpr std::string_view SOCKET_FILE = "control.sock";
constexpr std::string_view DONE = "ok";
constexpr std::size_t MAX_COMMAND_BYTES = 60000;  // so that a notice always fits into a frame

}  // namespace

/// Keeps Asio out of the header.
struct ControlSocket::Listener : Local::acceptor {
    using Local::acceptor::acceptor;
};

// Held by the pending read's handler, since the read needs both the socket and the buffer. When
// the handler is gone, the socket closes, which tells Send that the answer is complete.
struct ControlSocket::Caller {
    Local::socket socket;
    std::string command;
};

ControlSocket::ControlSocket(Loop& loop, const StateFolder& folder, std::function<void(const nlohmann::json&)> execute)
    : _folder(folder), _execute(std::move(execute)), _listener(std::make_unique<Listener>(loop.Context(), Local())) {
    _folder.Remove(SOCKET_FILE);  // left by a sandbox that was killed
    // A bind fails if the file exists, so it comes after the removal. Permissions are narrowed
    // before listen, so no one can connect while they are still wider.
    _listener->bind(_folder.ShortPath(SOCKET_FILE));
    std::filesystem::permissions(_folder / SOCKET_FILE, std::filesystem::perms::owner_all);
    _listener->listen();
    Accept();
}

ControlSocket::~ControlSocket() {
    _folder.Remove(SOCKET_FILE);
}

void ControlSocket::Send(const std::filesystem::path& stateDir, const nlohmann::json& command) {
    const StateFolder folder(stateDir, StateFolder::Access::Visit);
    asio::io_context context;
    Local::socket socket(context);
    std::error_code error;
    socket.connect(folder.ShortPath(SOCKET_FILE), error);
    if (error) throw std::system_error(error, "no sandbox answers in " + stateDir.string());

    // The dumped JSON has no raw line breaks, so the newline marks the end of the command.
    asio::write(socket, asio::buffer(command.dump() + "\n"));
    std::string answer;
    // Reads until the other side closes. That end is itself reported as an error, so only the
    // answer is judged.
    asio::read(socket, asio::dynamic_buffer(answer), error);
    if (answer != DONE) throw std::runtime_error(answer.empty() ? "the sandbox did not take the command" : answer);
}

void ControlSocket::Accept() {
    _listener->async_accept([this](std::error_code error, Local::socket socket) {
        if (!error) Answer(std::make_shared<Caller>(std::move(socket)));
        Accept();
    });
}

void ControlSocket::Answer(const std::shared_ptr<Caller>& caller) {
    const auto onRead = [this, caller](std::error_code error, std::size_t) {
        // A command that is too long or lacks its newline ends here without an answer, and Send
        // reports that it was not taken.
        if (error) return;
        std::string answer(DONE);
        try {
            _execute(nlohmann::json::parse(caller->command));
        } catch (const std::exception& failure) {
            answer = failure.what();
        }
        // Passing the error keeps a caller that has already left from causing an exception here.
        asio::write(caller->socket, asio::buffer(answer), error);
    };
    asio::async_read_until(caller->socket, asio::dynamic_buffer(caller->command, MAX_COMMAND_BYTES), '\n', onRead);
}

}  // namespace vantoro::sandbox
