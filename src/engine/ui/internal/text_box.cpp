/*
 * Keeps an editor's text within a limit and a validator. Each edit is compared with the last
 * accepted text to find what was added, `Accept` filters that part, and the result is written back
 * to the editor if it differs. Presses set the caret and drags select while editing; the finishing
 * keys are caught before the editor sees them.
 */
#include "engine/ui/internal/text_box.h"

#include <QScopedValueRollback>

#include "engine/core/console.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/pointer.h"

namespace vantoro::ui {

void TextBox::SetEditor(QQuickItem* editor) {
    _editor = editor;
    editor->installEventFilter(this);
    // Connected by name, which works for both kinds of editor.
    connect(editor, SIGNAL(textChanged()), this, SLOT(OnEdited()));
}

void TextBox::SetText(const QString& text) {
    // The whole text counts as added, so the limit and the validator apply to it too.
    if (text != _accepted) Accept({}, text, {});
}

void TextBox::OnEdited() {
    const QString text = _editor->property("text").toString();
    if (_correcting || text == _accepted) return;
    // What was added lies between the part that stayed at the start and the part that stayed at the end.
    const qsizetype shorter = std::min(text.size(), _accepted.size());
    // From "abcd" to "abXcd", head and tail are both 2 and "X" was added. Keeping their sum within
    // the shorter text stops them from overlapping: "aa" to "aaa" gives head 2, tail 0.
    qsizetype head = 0, tail = 0;
    while (head < shorter && text[head] == _accepted[head]) ++head;
    // Two characters can share one half of a surrogate pair; stepping back keeps the pair whole.
    if (head > 0 && text[head - 1].isHighSurrogate()) --head;
    while (head + tail < shorter && text[text.size() - 1 - tail] == _accepted[_accepted.size() - 1 - tail]) ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate()) --tail;
    console::Guard("an input field",
                   [&] { Accept(text.left(head), text.mid(head, text.size() - head - tail), text.right(tail)); });
}

void TextBox::Accept(QString head, const QString& added, const QString& tail) {
    for (const char32_t character : added.toUcs4()) {
        QString units = QString::fromUcs4(&character, 1);
        // Counts UTF-16 units: with limit 5, "XYZ" between "ab" and "cd" yields "abXcd".
        if (_limit > 0 && head.size() + units.size() + tail.size() > _limit) break;
        for (int index = static_cast<int>(head.size()); QChar & unit : units) {
            if (validator) unit = validator(FromQt(head + tail), index++, unit.unicode());
        }
        // The validator rejects a unit by returning null, which drops the whole character.
        if (!units.contains(QChar::Null)) head += units;
    }
    const QString text = head + tail;
    if (_editor->property("text") != text) {
        // Writing the text makes the editor report an edit, which `OnEdited` must ignore.
        const QScopedValueRollback correcting(_correcting, true);
        _editor->setProperty("text", text);
        _editor->setProperty("cursorPosition", head.size());
    }
    // Stored before listeners run, so that they read the new text.
    if (std::exchange(_accepted, text) != text) changed(FromQt(text));
}

void TextBox::Select(int anchor, int focus) {
    const auto within = [this](int place) { return std::clamp(place, 0, static_cast<int>(_accepted.size())); };
    QMetaObject::invokeMethod(_editor, "select", Q_ARG(int, within(anchor)), Q_ARG(int, within(focus)));
}

void TextBox::SetEditing(bool editing) {
    _editing = editing;
    editing ? _editor->forceActiveFocus() : _editor->setFocus(false);
    Q_EMIT editingChanged();
    if (!editing) return endedEdit(FromQt(_accepted));
    selected();
    keyboardStatusChanged(KeyboardStatus::Visible);
}

int TextBox::PlaceAt(Vec2 point) const {
    const QPointF inEditor = mapToItem(_editor, {point.x, height() - point.y});
    auto editor = qmlEngine(this)->toScriptValue(_editor.data());
    // `TextInput` and `TextEdit` declare `positionAt` differently; a script call fits both.
    return editor.property("positionAt").callWithInstance(editor, {inEditor.x(), inEditor.y()}).toInt();
}

void TextBox::Press(Vec2 point) {
    if (_editor) _pressedPlace = PlaceAt(point);
    Touchable::Press(point);
}

void TextBox::Click() {
    if (!_editor) return;
    Select(_pressedPlace, _pressedPlace);
    Engine::Use<Pointer>().Focus(this);
    Touchable::Click();
}

void TextBox::Drag(Vec2 point) {
    if (_editing) Select(_pressedPlace, PlaceAt(point));
    Touchable::Drag(point);
}

bool TextBox::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // In a `TextEdit`, Return goes through to the editor.
    const bool done = (key == Qt::Key_Return || key == Qt::Key_Enter) && _editor->inherits("QQuickTextInput");
    if (!done && key != Qt::Key_Escape) return false;
    console::Guard("an input field", [&] {
        keyboardStatusChanged(done ? KeyboardStatus::Done : KeyboardStatus::Canceled);
        if (_editing) ClearFocus();
    });
    return true;
}

}  // namespace vantoro::ui
