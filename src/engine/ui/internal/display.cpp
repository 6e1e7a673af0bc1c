/*
 * Starts Qt, opens the window with its two root items and drives the engine's frames. In
 * `RunUntilClosed` a timer inside Qt's event loop measures the time passed and runs one frame at
 * each tick. Outside that loop `ReadInput` handles Qt's events itself, so frames can also be run
 * one by one. QML's animations take their time from the game's clock and move on when `Animate` is
 * called.
 */
#include "engine/ui/internal/display.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQuickGraphicsDevice>
#include <QScreen>
#include <QTimer>
#include <clocale>
#include <csignal>

#include <QQuick3D>

#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/qml_template.h"
#include "engine/ui/screen.h"

namespace vantoro {
namespace {

constexpr int LARGEST_FIRST_HEIGHT = 974;  // pixels
constexpr int SMALLEST_HEIGHT = 400;

// Of a type that a signal handler may write. The handler does no more than set it, and
// `RunUntilClosed` looks at it after each frame.
volatile std::sig_atomic_t interrupted = 0;

/// Ctrl-C ends the program as closing the window does. A second one ends it at once.
void QuitOnSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int received) {
            interrupted = 1;
            // Only the signal that came is reset: SIGTERM after SIGINT just sets the flag again,
            // while a second SIGINT ends the process.
            std::signal(received, SIG_DFL);
        });
    }
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isNote = type == QtDebugMsg || type == QtInfoMsg;
    const auto level = type == QtWarningMsg ? console::Level::Warning : console::Level::Error;
    console::Write({isNote ? console::Level::Message : level, message.toStdString()});
}

/// Qt can be started only once in a process, so its application outlives the engines.
void StartQt(bool headless) {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(WriteQtMessage);
    // The threaded loop would draw beside the next frame and bring an animation clock of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt reads the platform while the application is constructed, so this has to be set before.
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Qt refers to the count and the arguments for as long as the application lives, so they are
    // static as well.
    static char name[] = "vantoro";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    static const auto* application = new QGuiApplication(count, arguments);
    application->setQuitOnLastWindowClosed(true);
    std::setlocale(LC_NUMERIC, "C");  // Qt has just taken the user's locale, under which C libraries misread "1.5"
    if (!headless) QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());

    // Emoji are drawn in colour only when the families are in this order.
    QFont font;
    font.setFamilies({"Noto Sans CJK SC", "Noto Color Emoji"});
    QGuiApplication::setFont(font);
    ui::RegisterQmlTypes();
}

QSize PortraitSize(int height) {
    return {qRound(static_cast<float>(height) * screen::DESIGN_SIZE.x / screen::DESIGN_SIZE.y), height};
}

}  // namespace

/// Runs QML's own animations on game time.
class Display::AnimationClock final : public QAnimationDriver {
    void start() override {
        // Set before the base class starts, so that `elapsed` counts from this start and not from
        // an earlier one.
        _startedAt = Time::Now();
        QAnimationDriver::start();
    }
    // Qt counts milliseconds and the game seconds: started at 2.0, a clock at 2.25 gives 250.
    qint64 elapsed() const override { return qRound64((Time::Now() - _startedAt) * 1000); }

    double _startedAt = 0;
};

Display::Display() {
    const bool headless = Engine::Options().headless;
    StartQt(headless);
    _animationClock = std::make_unique<AnimationClock>();
    _animationClock->install();
    _qml = std::make_unique<QQmlEngine>();
    _qml->addImportPath("qrc:/ui");

    _window = std::make_unique<QQuickWindow>();
    if (!headless) {
        // One context for the window and for whoever asks the driver about itself: a second one would cost as much
        // again at every start.
        auto context = std::make_unique<QOpenGLContext>();
        if (context->create()) {
            _context = std::move(context);
            // The window only borrows the context, which `_context` keeps alive. It has to be
            // given before the window first draws; if creation failed, Qt is left to make its own.
            _window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(_context.get()));
        }
    }
    _window->setTitle("Vantoro");
    _window->setColor(QColor(0xF4, 0xF5, 0xFA));
    // Siblings of equal z are drawn in the order they were made, so the world has to come before
    // the canvas.
    _world = new QQuickItem(_window->contentItem());
    _canvas = new QQuickItem(_window->contentItem());
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    QObject::connect(_window.get(), &QWindow::widthChanged, _window.get(), [this] { FitToWindow(); });
    QObject::connect(_window.get(), &QWindow::heightChanged, _window.get(), [this] { FitToWindow(); });
    QObject::connect(_window.get(), &QWindow::windowStateChanged, _window.get(),
                     [](Qt::WindowState state) { Engine::Current().SetPaused(state == Qt::WindowMinimized); });
    QObject::connect(_window.get(), &QQuickWindow::frameSwapped, _window.get(), [this] { ++_framesShown; });

    // 92 percent of the free height: 1040 pixels give 956, while 1200 give 1104, which is cut to
    // 974.
    const int roomOnScreen = _window->screen()->availableSize().height() * 92 / 100;
    _window->setMinimumSize(PortraitSize(SMALLEST_HEIGHT));
    _window->resize(PortraitSize(headless ? static_cast<int>(screen::DESIGN_SIZE.y)
                                          : std::clamp(roomOnScreen, SMALLEST_HEIGHT, LARGEST_FIRST_HEIGHT)));
    FitToWindow();
    if (!headless) _window->show();
}

Display::~Display() {
    // The window goes first, while the context it draws with and the QML engine still exist. Its
    // connections, which use this object, end with it. Last, whatever was left to `deleteLater` is
    // deleted, without waiting for an event loop.
    _window.reset();
    _context.reset();
    _qml.reset();
    _animationClock->uninstall();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Display::FitToWindow() {
    // At least one pixel each way, so that the scale is never zero when it divides below.
    const QSizeF size = _window->size().expandedTo({1, 1});
    const qreal scale = size.height() / screen::DESIGN_SIZE.y;
    _world->setSize(size);
    _canvas->setScale(scale);
    // The canvas keeps the design's height and only its width follows the window. In a window
    // twice as high as the design the scale is 2, and the canvas is half as many units wide as the
    // window has pixels.
    _canvas->setSize(size / scale);
}

QImage Display::Grab() {
    ui::LayOut(*_canvas);
    return _window->grabWindow();
}

void Display::RunUntilClosed() {
    auto& engine = Engine::Current();
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const float seconds = static_cast<float>(sinceLastFrame.nsecsElapsed()) * 1e-9f;
        // Restarted before the frame runs, so the time the frame itself takes counts towards the
        // next one.
        sinceLastFrame.start();
        engine.Frame(seconds);
        if (engine.IsQuitRequested() || interrupted) QCoreApplication::exit();
        // Whole milliseconds, so 60 frames a second give 16. The rate must not be zero. The
        // interval is set only when it differs, because setting it restarts a running timer.
        const int interval = 1000 / engine.TargetFrameRate();
        if (timer.interval() != interval) timer.setInterval(interval);
    });
    timer.start(0);
    QuitOnSignals();
    _insideEventLoop = true;
    QGuiApplication::exec();
    _insideEventLoop = false;
}

void Display::ReadInput() {
    // Within the event loop the frame is itself run by an event, and handling others here would
    // nest them in the middle of it.
    if (_insideEventLoop) return;
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions alone, so without a loop they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Display::Animate() {
    if (_animationClock->isRunning()) _animationClock->advance();
}

}  // namespace vantoro
