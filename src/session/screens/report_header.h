#pragma once

#include <string>

namespace vantoro {

/// What begins every text that goes to the operators about the signed-in user: the build, the server environment, the
/// version and the user. Each line break is the two characters backslash and n, which the team chat turns into one.
std::string ReportHeader();

}  // namespace vantoro
