#pragma once

#include <stdexcept>

namespace vantoro {

/// The status of a request that the server has carried out.
inline constexpr int STATUS_OK = 200;

/// A broken invariant of the framework or the world. `std::throw_with_nested` gives it a cause.
class VantoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    VantoException() : std::runtime_error("VantoException") {}

    /// False for `STATUS_OK`. Any other status is logged and queued as a `VantoExceptionEvent`. Main thread.
    static bool HandleError(int code);
};

}  // namespace vantoro
