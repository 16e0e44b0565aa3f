/*
 * Shows text as one textured quad. The setters change one field of `m_definition` and then
 * `rebuild` renders a new texture, so content size and texture follow the definition; a series of
 * setter calls renders the text each time.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"
#include "nodes/CreateWith.h"

namespace engine {

Label* Label::create(std::string_view text, std::string_view fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, TextHAlignment::Center);
}

Label* Label::create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                     TextHAlignment hAlign, TextVAlignment vAlign) {
    FontDefinition definition{std::string(text), std::string(fontName), fontSize, dimensions, hAlign, vAlign};
    return createWith<Label>([&](Label& label) { return label.initWithDefinition(std::move(definition)); });
}

bool Label::initWithDefinition(FontDefinition definition) {
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    m_definition = std::move(definition);
    rebuild();
    return true;
}

void Label::rebuild() {
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    texture->initWithString(m_definition);
    setContentSize(texture->contentSize());
    // A texture without pixels is dropped, which makes `draw` a no-op; the content size has been
    // set from it all the same.
    m_texture = texture->pixelsWide() > 0 ? texture : nullptr;
}

void Label::setString(std::string_view text) {
    // Unchanged text is skipped only if its texture exists or there is nothing to show, so setting
    // the same string again retries a rendering that gave no pixels.
    if (text == m_definition.text && (m_texture || text.empty())) return;
    m_definition.text = std::string(text);
    rebuild();
}

void Label::setFontName(std::string_view fontName) {
    m_definition.fontName = std::string(fontName);
    rebuild();
}

void Label::setFontSize(float size) {
    m_definition.fontSize = size;
    rebuild();
}

void Label::setDimensions(Size dimensions) {
    m_definition.dimensions = dimensions;
    rebuild();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    m_definition.hAlign = alignment;
    rebuild();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    m_definition.vAlign = alignment;
    rebuild();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_texture) return;
    const Color4B color = premultipliedColor(getDisplayedColor(), getDisplayedOpacity());
    // The texture covers the box rounded up to whole pixels, from the top left.
    float w = float(m_texture->pixelsWide()), h = float(m_texture->pixelsHigh());
    float top = getContentSize().height;
    // Hung from the top edge: a box 20.5 high with a texture of 21 pixels runs from -0.5 to 20.5,
    // keeping one texel per unit. Texture row 0 is at the top, hence v = 0 there.
    const Vertex quad[4] = {{nodeToWorld.apply({0, top - h}), {0, 1}, color},
                            {nodeToWorld.apply({w, top - h}), {1, 1}, color},
                            {nodeToWorld.apply({0, top}), {0, 0}, color},
                            {nodeToWorld.apply({w, top}), {1, 0}, color}};
    renderer.drawQuad(m_texture->name(), quad, BlendFunc::premultiplied());
}

}  // namespace engine
