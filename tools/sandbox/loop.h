#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace asio {
class io_context;
}

namespace vantoro::sandbox {

/// The one thread on which the sandbox's sockets are served and all its state is touched, so nothing needs a lock.
class Loop {
public:
    Loop();
    ~Loop();

    void Start();
    /// Waits for the thread to end. Whoever may still `Call` has to be stopped first.
    void Stop();

    /// Runs `work` on the thread and waits for its result or exception. Any thread, this one included.
    template <class F>
    auto Call(F work) {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Dispatch([task] { (*task)(); });
        return result.get();
    }

    asio::io_context& Context() { return *_context; }

private:
    void Dispatch(std::function<void()> work);

    std::unique_ptr<asio::io_context> _context;
    std::thread _thread;
};

}  // namespace vantoro::sandbox
