#pragma once

#include <string_view>

namespace vantoro {

/// Why a connection ended.
enum class DisType {
    /// Any loss but the peer's orderly close.
    Exception = 0,
    /// The peer closed it.
    Disconnect = 1,
    /// The device lost its network or changed to another.
    Manual = 2,
    /// A reply carried a status from 401 to 499.
    FatalErrorManual = 3,
    /// It has not.
    Null = 4,
};

inline std::string_view ToString(DisType kind) {
    constexpr std::string_view NAMES[] = {"Exception", "Disconnect", "Manual", "FatalErrorManual", "Null"};
    return NAMES[static_cast<int>(kind)];
}

}  // namespace vantoro
