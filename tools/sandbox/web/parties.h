#pragma once

#include <filesystem>

#include "sandbox/client_settings.h"
#include "sandbox/https_server.h"
#include "sandbox/users.h"

// The parties on the HTTPS port, a source file for each. Each adds its handlers, and its addresses and keys.
namespace vantoro::sandbox {

/// Serves the tree that the packer wrote, and takes signed uploads below /Logs/ into the state folder.
void ServeObjectStorage(HttpsServer& server, ClientSettings& settings, const std::filesystem::path& tree,
                        const StateFolder& folder);

/// The team chat: prints the texts that are posted with a channel's token.
void ServeWebhooks(HttpsServer& server, ClientSettings& settings);

/// The seven paths of signing in. It prints the SMS codes that it would send; `gate` is the game server's "host:port".
/// Sends `smsCode` as every code when it is set.
void ServeLoginService(HttpsServer& server, ClientSettings& settings, Users& users, const std::string& gate,
                       const std::string& smsCode);

/// Takes the punishments that a privileged user sends with the login token of that user, and prints them.
void ServeModeration(HttpsServer& server, Users& users);

/// Takes the applications to be a star, and prints them.
void ServeStarApplications(HttpsServer& server);

/// Prints the reports of first launches and new users.
void ServeStatusReports(HttpsServer& server, ClientSettings& settings);

}  // namespace vantoro::sandbox
