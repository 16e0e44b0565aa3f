// A text label drawn with a TTF font through FreeType (fixed metrics headless). Anchor (0.5, 0.5);
// the size is valid as soon as setString returns: the dimensions if given (height 0 = fit the
// text), else the measured box. The colour tints the white text.
#pragma once

#include "engine/FontDefinition.h"
#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <string>
#include <string_view>

namespace engine {

class Label : public Node {
public:
    // Centred text, no wrapping.
    static Label* create(std::string_view text, std::string_view fontName, float fontSize);
    static Label* create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                         TextHAlignment hAlign, TextVAlignment vAlign = TextVAlignment::Top);
    bool initWithDefinition(FontDefinition definition);

    void setString(std::string_view text);
    const std::string& getString() const { return m_definition.text; }
    void setFontName(std::string_view fontName);
    const std::string& getFontName() const { return m_definition.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_definition.fontSize; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_definition.dimensions; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    const FontDefinition& getDefinition() const { return m_definition; }

    Texture2D* getTexture() const { return m_texture.get(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void rebuild();

    FontDefinition m_definition;
    RefPtr<Texture2D> m_texture;
};

}  // namespace engine
