/*
 * Reads and changes the window through the engine's Display, which is looked up on each call, so
 * no window state is cached here and a resize shows in the next scale.
 */
#include "engine/ui/screen.h"

#include <QScreen>

#include "engine/io/asset.h"
#include "engine/ui/internal/display.h"

namespace vantoro::screen {

Vec2 Size() {
    const QSize size = Engine::Use<Display>().Window().size();
    return {size.width(), size.height()};
}

float PixelsPerUnit() {
    // Only the height counts: a window 1218 pixels high gives 1218 / 2436 = 0.5, however wide it
    // is.
    return Size().y / DESIGN_SIZE.y;
}

void Resize(Vec2 pixels) {
    auto& display = Engine::Use<Display>();
    display.Window().resize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

float DotsPerInch() {
    const auto* display = Engine::Use<Display>().Window().screen();
    return display ? static_cast<float>(display->physicalDotsPerInch()) : 96;
}

bool IsFullScreen() {
    return Engine::Use<Display>().Window().windowStates().testFlag(Qt::WindowFullScreen);
}

void SetFullScreen(bool fullScreen) {
    auto& window = Engine::Use<Display>().Window();
    // This replaces the whole state, so leaving full screen gives a normal window even if it was
    // maximised before.
    window.setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

int FramesShown() {
    return Engine::Use<Display>().FramesShown();
}

void SaveScreenshot(const std::filesystem::path& file) {
    // A bare file name has an empty parent path, which names no directory to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!Engine::Use<Display>().Grab().save(QString::fromStdString(file.string()), "PNG")) {
        throw AssetError(file.string(), "cannot be written");
    }
}

void RunUntilClosed() {
    Engine::Use<Display>().RunUntilClosed();
}

}  // namespace vantoro::screen
