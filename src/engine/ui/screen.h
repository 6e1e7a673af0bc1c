#pragma once

#include <filesystem>

#include "engine/core/math.h"

/// The portrait window. A screen point is in pixels from its bottom left corner, y up. Main thread.
///
///     const Vec2 centre = screen::Size() / 2.0f;
namespace vantoro::screen {

/// The canvas in design units. It is scaled to the window's height, and its width follows the window's shape.
inline const Vec2 DESIGN_SIZE{1125, 2436};

/// In pixels. Without a display it is the design size, so that a pixel is a design unit.
Vec2 Size();
float PixelsPerUnit();
void Resize(Vec2 pixels);
/// Of the display the window is on; 96 without a display.
float DotsPerInch();
bool IsFullScreen();
/// Without a display it is only noted.
void SetFullScreen(bool fullScreen);
/// How many frames the window has put on the screen since it opened.
int FramesShown();
/// Draws now and writes a PNG file. Without a display the 3-D scene is left out.
void SaveScreenshot(const std::filesystem::path& file);

/// Runs frames at the engine's target rate until the window is closed, the engine is asked to quit, or the process is
/// interrupted.
void RunUntilClosed();

}  // namespace vantoro::screen
