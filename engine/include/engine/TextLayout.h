// Line breaking and measuring of label text. "\n" and "\r\n" are one break, a lone "\r" is
// dropped; lines wrap at spaces and between CJK characters, and a word wider than the box
// breaks between its letters.
#pragma once

#include "engine/FontDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Advances and line height of one font at one size, in pixels.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float advance(char32_t codepoint) = 0;
    virtual float lineHeight() const = 0;
    virtual float ascender() const = 0;
};

// Headless metrics: advance round(size / 2) below U+1100, else size; line height round(1.25 size).
class FixedGlyphMetrics final : public GlyphMetrics {
public:
    explicit FixedGlyphMetrics(float size) : m_size(size) {}
    float advance(char32_t codepoint) override;
    float lineHeight() const override;
    float ascender() const override { return m_size; }

private:
    float m_size;
};

struct TextLine {
    std::u32string glyphs;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Size measured;  // widest line x line count x line height
    Size box;       // the dimensions where given, else the measured size

    static TextLayout build(const FontDefinition& definition, GlyphMetrics& metrics);
};

// Invalid sequences decode as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
bool isCjk(char32_t codepoint);

}  // namespace engine
