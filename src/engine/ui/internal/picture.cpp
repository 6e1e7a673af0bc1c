/*
 * Decodes PNG and SVG bytes into textures and draws them as scene graph image nodes, sized in
 * physical pixels. A change of look, of size or of the window's height marks the item stale and
 * schedules an update. The next updatePaintNode then replaces the node with one made from Paint,
 * which scales, tints and rounds the picture on the CPU; without the mark the old node is kept.
 */
#include "engine/ui/internal/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/io/built_in.h"
#include "engine/ui/internal/display.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/screen.h"

namespace vantoro::ui {
namespace {

constexpr int LONGEST_SIDE = 4096;  // pixels
/// Below this many pixels a picture is drawn twice as fine, so that it stays sharp between pixels and while it scales.
constexpr int SMALL_SIDE = 256;

class EncodedTexture final : public Texture {
public:
    EncodedTexture(const Bytes& bytes, const char* format)
        : _bytes(QByteArray::fromStdString(bytes)), _format(format) {}

    /// Null when the file is damaged. The last size is kept: the rows of a list all ask for the same.
    QImage Draw(QSize size) const {
        // A fresh texture holds a null image of size 0 by 0, which no caller matches, since Paint
        // asks for at least 1 by 1.
        if (_drawn.size() == size) return _drawn;
        QBuffer buffer;
        buffer.setData(_bytes);
        QImageReader reader(&buffer, _format);
        reader.setAutoDetectImageFormat(false);
        // The size comes from the header, so an oversized picture is refused before its pixels are
        // decoded.
        if (reader.size().width() > LONGEST_SIDE || reader.size().height() > LONGEST_SIDE) return {};
        // An SVG is rasterised straight at the wanted size and stays sharp; a PNG is read at its
        // own size and resampled below.
        if (_format == "svg") reader.setScaledSize(size);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return _drawn = image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

private:
    QByteArray _bytes;
    QByteArray _format;
    mutable QImage _drawn;
};

}  // namespace

TexturePtr DecodeTexture(const std::string& path, const Bytes& bytes) {
    auto texture = std::make_shared<EncodedTexture>(bytes, path.ends_with(".svg") ? "svg" : "png");
    // Even at one pixel the file has to be decoded, so damage shows at load and not at the first
    // frame.
    if (texture->Draw({1, 1}).isNull()) throw AssetError(path, "is not a picture that can be read");
    return texture;
}

Picture::Picture() {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::Redraw);
    connect(this, &QQuickItem::widthChanged, this, &Picture::Redraw);
    connect(this, &QQuickItem::heightChanged, this, &Picture::Redraw);
    connect(&Engine::Use<Display>().Window(), &QWindow::heightChanged, this, &Picture::Redraw);
}

void Picture::SetSource(const QString& path) {
    _source = path;
    SetTexture(path.isEmpty() ? nullptr : builtin::Load<Texture>(FromQt(path)));
    if (!_texture && !path.isEmpty()) qmlWarning(this) << "there is no picture " << path;
}

void Picture::SetTexture(TexturePtr texture) {
    // Compares pointers: setting the same texture again emits nothing and causes no redraw.
    if (std::exchange(_texture, texture) != texture) Q_EMIT lookChanged();
}

void Picture::Redraw() {
    _stale = true;
    update();
}

QImage Picture::Paint() const {
    qreal scale = screen::PixelsPerUnit() * window()->effectiveDevicePixelRatio();
    // At scale 1.5 a side of 60 units covers 90 pixels, so the scale becomes 3 and the picture is
    // drawn 180 pixels wide. The corner radius below uses the same scale.
    if (std::max(width(), height()) * scale < SMALL_SIDE) scale *= 2;
    const QSize pixels = (size() * scale).toSize().expandedTo({1, 1}).boundedTo({LONGEST_SIDE, LONGEST_SIDE});
    QImage image = static_cast<const EncodedTexture&>(*_texture).Draw(pixels);
    if (_tint.isValid()) {
        // The image shares its pixels with the texture's cache; painting detaches it, so the tint
        // never reaches other items with that texture.
        QPainter painter(&image);
        // Keeps the picture's alpha and replaces its colour; a tint of alpha 0.5 halves the alpha.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), _tint);
    }
    if (_radius <= 0) return image;

    QImage masked(pixels, image.format());
    masked.fill(Qt::transparent);
    QPainter painter(&masked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(masked.rect(), _radius * scale, _radius * scale);
    return masked;
}

// Qt owns the node returned here, and an old one that is not returned must be deleted.
QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (old && !_stale) return old;
    _stale = false;
    delete old;
    if (!_texture || size().isEmpty()) return nullptr;
    auto* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(Paint(), QQuickWindow::TextureCanUseAtlas));
    // Each redraw makes a new texture, which would leak if the node did not delete it.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    node->setSourceRect(QRectF({}, node->texture()->textureSize()));
    return node;
}

}  // namespace vantoro::ui
