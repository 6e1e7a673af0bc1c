/*
 * Runs an asio context on a thread of its own; `Dispatch` runs work at once when called on that
 * thread, so a nested `Call` cannot wait for itself.
 */
#include "sandbox/loop.h"

#include <asio.hpp>

namespace vantoro::sandbox {

Loop::Loop() : _context(std::make_unique<asio::io_context>()) {}

Loop::~Loop() {
    Stop();
}

void Loop::Start() {
    _thread = std::thread([this] {
        // Without this guard `run` would return as soon as no work was pending.
        const auto keepRunning = asio::make_work_guard(*_context);
        _context->run();
    });
}

void Loop::Stop() {
    _context->stop();
    if (_thread.joinable()) _thread.join();
}

void Loop::Dispatch(std::function<void()> work) {
    asio::dispatch(*_context, std::move(work));
}

}  // namespace vantoro::sandbox
