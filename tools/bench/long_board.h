#pragma once

#include <optional>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "bench/fresh_folder.h"
#include "engine/core/engine.h"
#include "protocol/frame.h"

namespace vantoro {

class RecyclingScrollList;

namespace bench {

/// The whole client in a real window, with the square's message board open on a server of its own that holds `posts`
/// posts, all of them paged in. The list stands at its newest end, where it opens. No 3-D scene is drawn behind.
class LongBoard {
public:
    explicit LongBoard(int posts);
    ~LongBoard();

    /// One notch of the mouse wheel over the list, then a frame. A notch towards the user shows older posts.
    void Scroll(bool towardsOlder);
    void SaveScreenshot(const std::filesystem::path& file);

private:
    /// Runs frames, and answers the client between them, until `done` holds. Throws when it has waited in vain.
    void RunUntil(const std::function<bool()>& done, const char* what);
    /// Answers every page request that has arrived; the rest goes unanswered.
    void Answer();
    void Reply(const msg::MsgGetMessageBoardReq& request);
    RecyclingScrollList& List() const;
    void TurnWheel(int angle);

    int _posts;
    FreshFolder _folder;
    asio::io_context _context;
    asio::ip::tcp::acceptor _acceptor{_context, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket _peer{_context};
    FrameCutter _cutter;
    std::optional<Engine> _engine;
};

}  // namespace bench
}  // namespace vantoro
