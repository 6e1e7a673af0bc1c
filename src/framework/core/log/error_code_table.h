#pragma once

#include <string>

namespace vantoro {

/// The texts of the server's status codes, from the file that the hot update keeps in the data folder. Once that has
/// been read it holds for the rest of the run. Main thread.
class ErrorCodeTable {
public:
    static std::string GetMsg(int code);
};

}  // namespace vantoro
