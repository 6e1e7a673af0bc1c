#pragma once

#include <string>
#include <vector>

/// The machine that the game runs on. Main thread.
///
///     if (device::Reachability() == device::Network::None) ShowOfflineNotice();
namespace vantoro::device {

enum class Network { None, Carrier, Local };

/// A desktop always has a local network, if only its loopback, where a server may well listen. So this is `Local`
/// until it is set; a lost connection shows as a failure of the sockets.
Network Reachability();
void SetReachability(Network network);

/// 32 hexadecimal digits, made up once for each data folder. It says nothing about the hardware.
const std::string& Id();

/// Hands an http or https address to the system's browser; without a display nothing opens. False, with a warning,
/// for any other text or when there is no browser.
bool OpenUrl(const std::string& url);
/// For tests: the addresses that `OpenUrl` has accepted.
const std::vector<std::string>& OpenedUrls();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Only notes the wish: a desktop's own power settings decide when its screen sleeps.
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

struct Graphics {
    std::string name;
    std::string vendor;
    /// The kind of interface, such as "OpenGL", and its version text.
    std::string type;
    std::string version;
    /// These three are 0 where the driver does not tell.
    int memoryMegabytes = 0;
    int deviceId = 0;
    int vendorId = 0;
};

struct Information {
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int memoryMegabytes = 0;
    std::string model;
    std::string name;
    std::string type;
    Graphics graphics;
};

/// For the log's header and the developer console. A text that the system does not give is "unknown". It asks the
/// graphics driver, so keep the result rather than calling it every frame.
Information Describe();

}  // namespace vantoro::device
