#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace vantoro::ui {

/// QML's `Follow`: keeps the item it is declared in at the place of `source`, as `x: source.x; y: source.y` would,
/// but without running script. The labels over a crowd move every frame, and each binding would cost a call into
/// the script engine for each of them.
class Follow : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource)

public:
    QQuickItem* Source() const { return _source; }
    void SetSource(QQuickItem* source);

    void classBegin() override {}
    void componentComplete() override { Move(); }

private:
    void Move() const;

    QPointer<QQuickItem> _source;
    QMetaObject::Connection _x, _y;
};

}  // namespace vantoro::ui
