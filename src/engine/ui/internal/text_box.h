#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/internal/touchable.h"

namespace vantoro::ui {

/// QML's `TextBox`: a `TextInput` or `TextEdit` inside it does the editing and talks to the input method, and this
/// limits and validates what comes of it.
class TextBox : public Touchable {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor READ Editor WRITE SetEditor)
    Q_PROPERTY(int limit MEMBER _limit)
    Q_PROPERTY(QString placeholder MEMBER _placeholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool editing MEMBER _editing NOTIFY editingChanged)

public:
    QQuickItem* Editor() const { return _editor; }
    void SetEditor(QQuickItem* editor);
    const QString& Text() const { return _accepted; }
    void SetText(const QString& text);
    void Select(int anchor, int focus);
    /// For `Pointer`, which knows the one box that has the focus.
    void SetEditing(bool editing);

    InputField::Validator validator;
    Signal<const std::string&> changed;
    Signal<const std::string&> endedEdit;
    Signal<> selected;
    Signal<KeyboardStatus> keyboardStatusChanged;

Q_SIGNALS:
    void placeholderChanged();
    void editingChanged();

private Q_SLOTS:
    void OnEdited();

private:
    void Press(Vec2 point) override;
    void Click() override;
    bool WantsDrag(Vec2 direction) const override { return _editing || Touchable::WantsDrag(direction); }
    void Drag(Vec2 point) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Accepts `head` and `tail` with as much of `added` between them as is allowed; the caret goes after that.
    void Accept(QString head, const QString& added, const QString& tail);
    int PlaceAt(Vec2 point) const;

    QPointer<QQuickItem> _editor;
    int _limit = 0;
    QString _placeholder;
    bool _editing = false;
    QString _accepted;
    bool _correcting = false;
    int _pressedPlace = 0;
};

}  // namespace vantoro::ui
