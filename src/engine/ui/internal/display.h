#pragma once

#include <QImage>
#include <QOpenGLContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "engine/core/engine.h"

namespace vantoro {

/// Qt's application, QML engine and window. Any engine code that needs Qt running uses this service first.
class Display final : public Service {
public:
    Display();
    ~Display() override;

    QQmlEngine& Qml() { return *_qml; }
    QQuickWindow& Window() { return *_window; }
    /// The window's OpenGL context. It is made with the window, so that the driver can be asked about before the
    /// first frame. Null without a display, or when the driver gives none.
    QOpenGLContext* Context() { return _context.get(); }
    /// Fills the window, in pixels, behind everything else.
    QQuickItem& World() { return *_world; }
    /// The parent of all UI, in design units.
    QQuickItem& Canvas() { return *_canvas; }
    int FramesShown() const { return _framesShown; }
    /// Lays out and draws now.
    QImage Grab();

    void RunUntilClosed();

    void ReadInput() override;
    void Animate() override;

private:
    class AnimationClock;

    void FitToWindow();

    std::unique_ptr<AnimationClock> _animationClock;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QOpenGLContext> _context;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _world;
    QQuickItem* _canvas;
    int _framesShown = 0;
    bool _insideEventLoop = false;
};

}  // namespace vantoro
