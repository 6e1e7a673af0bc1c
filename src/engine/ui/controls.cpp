/*
 * Carries out the calls of the typed UI handles on the Qt item behind each of them. The `Fits`
 * methods test the class of that item, and calls through `Quick` with a class count on the same
 * one. Methods that change something are const because the change is made to the item, not to the
 * handle.
 */
#include "engine/ui/controls.h"

#include <QFont>
#include <QTextDocumentFragment>

#include "engine/render/internal/renderer.h"
#include "engine/ui/internal/node.h"
#include "engine/ui/internal/picture.h"
#include "engine/ui/internal/touchable.h"

namespace vantoro::ui {

bool Text::Fits() const {
    return Quick(*this).inherits("QQuickText");
}

std::string Text::GetText() const {
    const auto text = Quick(*this).property("text").toString();
    // Spans are stored as markup, so "A & B" is held with its ampersand escaped; the fragment
    // turns it back into what is seen.
    const bool isPlain = Get<int>("textFormat") == Qt::PlainText;
    return FromQt(isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText());
}

void Text::SetText(std::string_view text) const {
    Set("textFormat", Qt::PlainText);
    Set("text", std::string(text));
}

void Text::SetSpans(const std::vector<Span>& spans) const {
    QString html;
    for (const auto& [text, color] : spans) {
        const auto style = color ? "color:" + ToQt(*color).name(QColor::HexArgb) : QString();
        // Escaping comes first, or the line breaks put in afterwards would be escaped too and
        // shown as letters.
        html += "<span style='white-space:pre-wrap;" + style + "'>" + ToQt(text).toHtmlEscaped().replace('\n', "<br>") +
                "</span>";
    }
    Set("text", "");  // the earlier, literal text must not be read as markup in between
    Set("textFormat", Qt::RichText);
    Set("text", FromQt(html));
}

void Text::SetFontSize(int size) const {
    auto font = Quick(*this).property("font").value<QFont>();
    // Qt accepts only pixel sizes above zero. The rest of the font is written back as it was read.
    font.setPixelSize(std::max(1, size));
    Quick(*this).setProperty("font", font);
}

bool Image::Fits() const {
    return qobject_cast<Picture*>(&Quick(*this));
}
TexturePtr Image::GetTexture() const {
    return Quick<Picture>(*this).GetTexture();
}
void Image::SetTexture(TexturePtr texture) const {
    Quick<Picture>(*this).SetTexture(std::move(texture));
}

void Preview::Show(Camera& camera) const {
    Engine::Use<Renderer>().Attach(camera, Quick(*this));
}

bool Button::Fits() const {
    return qobject_cast<Touchable*>(&Quick(*this));
}
PointerEvents& Button::Events() const {
    return Quick<Touchable>(*this).events;
}

bool Toggle::Fits() const {
    return qobject_cast<ToggleItem*>(&Quick(*this));
}
void Toggle::SetOn(bool on) const {
    Quick<ToggleItem>(*this).Switch(on);
}
void Toggle::SetGroup(const Item& group) const {
    Quick<ToggleItem>(*this).SetGroup(&Quick(group));
}
Signal<bool>& Toggle::Changed() const {
    return Quick<ToggleItem>(*this).changed;
}

}  // namespace vantoro::ui
