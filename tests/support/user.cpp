/*
 * Acts as a user at the window: it finds what is visible by walking the item tree, and sends Qt
 * events for the finger, wheel and keys. Questions lay the canvas out and look at it as it stands,
 * while each gesture or key runs frames so that its effect has happened when the call returns.
 * Points are in screen coordinates, with y running upwards, and are turned over just before they
 * reach Qt.
 */
#include "support/user.h"

#include <QGuiApplication>
#include <cctype>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/pointer.h"
#include "engine/ui/internal/touchable.h"
#include "engine/ui/screen.h"

namespace vantoro {
namespace {

// Lists items in drawing order, parents before children. An invisible, fully transparent or
// zero-scaled item hides its whole subtree. One that merely lies outside the view is left out, but
// its children are still visited, since they may reach into it.
void CollectOnScreen(QQuickItem& item, QRectF view, std::vector<QQuickItem*>& found) {
    if (!item.isVisible() || item.opacity() == 0 || item.scale() == 0) return;
    const QRectF bounds = item.mapRectToScene(item.boundingRect());
    if (view.intersects(bounds)) found.push_back(&item);
    // `view` is a copy, so the clip narrows it for this item's descendants and not for its
    // siblings.
    if (item.clip()) view &= bounds;
    for (auto* child : ui::ChildrenAsDrawn(item)) CollectOnScreen(*child, view, found);
}

std::vector<QQuickItem*> OnScreen() {
    auto& display = Engine::Use<Display>();
    // Lays out first, so that changes made since the last frame count in the bounds.
    ui::LayOut(display.Canvas());
    std::vector<QQuickItem*> found;
    CollectOnScreen(display.Canvas(), QRectF({}, display.Window().size()), found);
    return found;
}

std::string TextOf(QQuickItem* item) {
    // A label's outline, drawn as a text of its own, is no more text that a user reads.
    if (!item->inherits("QQuickText") || item->objectName() == "outline") return "";
    return ui::Node::HandleOf(item).As<ui::Text>().GetText();
}

QQuickItem* Topmost(const std::string& name) {
    const auto items = OnScreen();
    // Searches backwards, because what is drawn last lies on top.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](QQuickItem* item) {
        return item->objectName().toStdString() == name || TextOf(item) == name;
    });
    return found == items.rend() ? nullptr : *found;
}

// On a screen 1000 high, y = 300 becomes 700.
QPointF InWindow(Vec2 screenPoint) {
    return {screenPoint.x, screen::Size().y - screenPoint.y};
}

void SendToWindow(QEvent&& event) {
    QCoreApplication::sendEvent(&Engine::Use<Display>().Window(), &event);
}

void SendMouse(QEvent::Type type, Vec2 screenPoint, bool stamped) {
    // Qt wants the button that changed apart from those held down: a move changes none but holds
    // the left, and a release changes the left and holds none.
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, InWindow(screenPoint), InWindow(screenPoint), button, held, Qt::NoModifier);
    // As the platform does, on the real clock, which the frames of a test make.
    event.setTimestamp(stamped ? static_cast<quint64>(std::llround(Time::Real() * 1000)) : 0);
    SendToWindow(std::move(event));
}

/// Straight to the editor: without a window manager no window is active, and Qt would drop the event.
void SendToEditor(QEvent&& event) {
    const auto* box = Engine::Use<ui::Pointer>().Focused();
    if (!box) throw std::runtime_error("no field has the focus");
    QCoreApplication::sendEvent(box->Editor(), &event);
}

}  // namespace

ui::Item User::Find(const std::string& name) const {
    if (auto* item = Topmost(name)) return ui::Node::HandleOf(item);
    throw std::runtime_error("\"" + name + "\" is not on screen");
}

bool User::Sees(const std::string& name) const {
    return Topmost(name);
}

std::vector<User::Control> User::Controls() const {
    auto& canvas = Engine::Use<Display>().Canvas();
    std::vector<Control> controls;
    for (auto* item : OnScreen()) {
        auto* control = qobject_cast<ui::Touchable*>(item);
        if (!control) continue;
        const Vec2 centre = ui::ToScreen(*item, ui::SizeOf(*item) / 2.0f);
        // A control whose centre is covered by another is left out, since a tap there would not
        // reach it.
        if (ui::HitTest(canvas, centre) == control) controls.push_back({item->objectName().toStdString(), centre});
    }
    return controls;
}

std::vector<std::string> User::Texts() const {
    std::vector<std::string> texts;
    for (auto* item : OnScreen()) {
        if (auto text = TextOf(item); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

Vec2 User::CentreOf(const std::string& name) const {
    const auto& item = ui::Quick(Find(name));
    return ui::ToScreen(item, ui::SizeOf(item) / 2.0f);
}

Vec3 User::ColorAt(Vec2 screenPoint) const {
    const QColor color = Engine::Use<Display>().Grab().pixelColor(InWindow(screenPoint).toPoint());
    return {color.red(), color.green(), color.blue()};
}

void User::Press(Vec2 screenPoint) {
    // Remembers the point, because Release lifts the finger wherever it last was.
    SendMouse(QEvent::MouseButtonPress, _finger = screenPoint, stampsTouches);
    _runFrame();
}

void User::MoveTo(Vec2 screenPoint) {
    SendMouse(QEvent::MouseMove, _finger = screenPoint, stampsTouches);
    _runFrame();
}

void User::Release() {
    SendMouse(QEvent::MouseButtonRelease, _finger, stampsTouches);
    _runFrame();
}

void User::TapAt(Vec2 screenPoint) {
    Press(screenPoint);
    Release();
}

void User::Drag(Vec2 from, Vec2 by) {
    Slide(from, by, 20);
}

// Lifts the finger right after the last move, where Drag first rests it for 20 frames.
void User::Flick(Vec2 from, Vec2 by) {
    Slide(from, by, 0);
}

void User::Slide(Vec2 from, Vec2 by, int restingFrames) {
    constexpr float STEPS = 8;
    Press(from);
    // Eight equal moves, a frame each: a slide by 80 goes 10 at a time. The last factor is 8/8, so
    // it ends exactly at `from + by`.
    for (float step = 1; step <= STEPS; ++step) MoveTo(from + by * (step / STEPS));
    while (restingFrames-- > 0) _runFrame();
    Release();
}

void User::TurnWheel(Vec2 screenPoint, int notchesDown) {
    const QPointF point = InWindow(screenPoint);
    // Qt counts 120 to a notch and takes negative y as down, so 2 notches send -240.
    SendToWindow(
        QWheelEvent(point, point, {}, {0, -120 * notchesDown}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    _runFrame();
}

void User::Type(const std::string& text) {
    // Committed as an input method would, so the text arrives whole and needs no key for each
    // character.
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    SendToEditor(std::move(event));
    _runFrame();
}

void User::Hit(Key key) {
    // Indexed by the value of `Key`, so the order here must follow the enum's.
    constexpr Qt::Key KEYS[] = {Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Escape};
    SendToEditor(QKeyEvent(QEvent::KeyPress, KEYS[static_cast<int>(key)], Qt::NoModifier));
    _runFrame();
}

void User::PressKey(char key, bool isAutoRepeat) {
    // Qt's codes for letters are those of the capitals, so 'w' is sent as 87 while the text stays
    // "w". The cast is needed because toupper is undefined for negative values.
    const auto code = std::toupper(static_cast<unsigned char>(key));
    const QString text{QChar(key)};
    SendToWindow(QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, text, isAutoRepeat));
    // Released before the frame runs, so no frame passes with the key down.
    SendToWindow(QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, text, isAutoRepeat));
    _runFrame();
}

}  // namespace vantoro
