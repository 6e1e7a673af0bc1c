#pragma once

#include <string>

namespace vantoro::tls {

/// What a server proves itself with, both as PEM text. The key is a secret: store it for its owner alone.
struct Identity {
    std::string certificate;
    std::string key;
};

/// A new key, and a certificate for 127.0.0.1 and localhost that lasts ten years. It cannot sign others, so a client
/// that trusts it trusts nothing more. Any thread. Throws `std::runtime_error`.
Identity MakeSelfSigned();

}  // namespace vantoro::tls
