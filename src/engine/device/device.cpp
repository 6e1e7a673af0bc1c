#include "engine/device/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <random>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/io/preferences.h"
#include "engine/ui/internal/display.h"

namespace vantoro::device {
namespace {

constexpr std::size_t ID_DIGITS = 32;

struct State final : Service {
    Network network = Network::Local;
    std::string id;
    std::vector<std::string> openedUrls;
    bool screenAwake = false;
};

std::string LoadOrMakeId() {
    Preferences stored(Engine::Options().dataFolder / "device.json");
    auto id = stored.GetString("id", "");
    if (id.size() == ID_DIGITS && id.find_first_not_of("0123456789abcdef") == id.npos) return id;
    std::random_device entropy;  // the game's random source may be seeded alike on two devices
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    stored.SetString("id", id);
    return id;
}

QClipboard& Clipboard() {
    Engine::Use<Display>();
    return *QGuiApplication::clipboard();
}

bool OpenInBrowser(const QUrl& address) {
    Engine::Use<Display>();
    return QDesktopServices::openUrl(address);
}

}  // namespace

Network Reachability() {
    return Engine::Use<State>().network;
}

void SetReachability(Network network) {
    Engine::Use<State>().network = network;
}

const std::string& Id() {
    auto& id = Engine::Use<State>().id;
    if (id.empty()) id = LoadOrMakeId();
    return id;
}

bool OpenUrl(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    if (!address.isValid() || address.host().isEmpty() || (address.scheme() != "http" && address.scheme() != "https")) {
        console::Warn("an address that is not http or https was not opened");
        return false;
    }
    Engine::Use<State>().openedUrls.push_back(url);
    if (Engine::Options().headless || OpenInBrowser(address)) return true;
    console::Warn("no browser opened the page at " + address.host().toStdString());
    return false;
}

const std::vector<std::string>& OpenedUrls() {
    return Engine::Use<State>().openedUrls;
}

std::string ClipboardText() {
    return Clipboard().text().toStdString();
}

void SetClipboardText(const std::string& text) {
    Clipboard().setText(QString::fromStdString(text));
}

void KeepScreenAwake(bool awake) {
    Engine::Use<State>().screenAwake = awake;
}

bool IsScreenKeptAwake() {
    return Engine::Use<State>().screenAwake;
}

}  // namespace vantoro::device
