#pragma once

#include <QQuickItem>

#include "engine/ui/texture.h"

namespace vantoro::ui {

/// Throws an `AssetError` for a damaged or oversized picture.
TexturePtr DecodeTexture(const std::string& path, const Bytes& bytes);

/// QML's `Picture`: a texture stretched over the item, drawn for the pixels it really covers. It can be painted in one
/// colour and masked to rounded corners, and needs no shader for either.
///
///     Picture { source: "ui/icons/star.svg"; tint: Theme.star; width: 60; height: 60 }
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER _source WRITE SetSource NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)

public:
    Picture();

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture);

Q_SIGNALS:
    void lookChanged();

private:
    void SetSource(const QString& path);
    void Redraw();
    QImage Paint() const;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QString _source;
    QColor _tint;
    qreal _radius = 0;
    TexturePtr _texture;
    bool _stale = true;
};

}  // namespace vantoro::ui
