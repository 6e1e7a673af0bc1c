#pragma once

namespace vantoro::sandbox {

/// How a service lets a client down, from a chosen request on.
enum class Cut {
    /// The request goes unanswered and its connection ends; the service takes no more connections until it is
    /// restored (the game server stops listening, the web ends every connection before it answers).
    Down,
    /// The connection ends halfway through the reply. The next request is served as usual.
    Drop,
    /// The reply never comes. On the game server the connection stays open and falls silent: nothing more is sent on
    /// it, pongs included.
    Stall,
};

}  // namespace vantoro::sandbox
