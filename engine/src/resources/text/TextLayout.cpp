/*
 * Breaks UTF-8 text into measured lines and works out the size of the box around them.
 * TextLayout::build() decodes the text, splits it into paragraphs and feeds them to a LineBreaker,
 * which appends finished lines straight to the layout. Widths come from the GlyphMetrics passed
 * in, so the same breaking rules serve both real faces and the fixed metrics defined here.
 */
#include "engine/TextLayout.h"

#include "engine/Utf8.h"

#include <cmath>

namespace engine {

float FixedGlyphMetrics::advance(char32_t codepoint) {
    return codepoint < 0x1100 ? std::round(m_size / 2) : m_size;
}

float FixedGlyphMetrics::lineHeight() const { return std::round(1.25f * m_size); }

// Tells LineBreaker which characters stand alone, so that a line may break before or after them.
// The second range includes CJK punctuation such as U+3002, which may therefore begin a line.
bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           c >= 0x20000;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound for the length.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (auto cp = utf8::next(text, pos)) {
            out.push_back(*cp);
        } else {
            // A sequence that cannot be decoded becomes the replacement character, and decoding
            // moves on by a byte so the loop always ends.
            out.push_back(0xFFFD);
            ++pos;
        }
    }
    return out;
}

namespace {
// One paragraph per "\n"; "\r\n" counts once and a lone "\r" vanishes.
std::vector<std::u32string> paragraphs(const std::u32string& text) {
    // Starts with one paragraph, so "a\n" yields "a" and an empty one, and the trailing newline
    // still produces a line.
    std::vector<std::u32string> out(1);
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') out.emplace_back();
        else out.back().push_back(c);
    }
    return out;
}

// Greedy line filling. Text arrives as units: one space, one CJK character, or a run of anything
// else. A maximum width of 0 or less turns wrapping off.
class LineBreaker {
public:
    LineBreaker(GlyphMetrics& metrics, float maxWidth, std::vector<TextLine>& lines)
        : m_metrics(metrics), m_maxWidth(maxWidth), m_lines(lines) {}

    void paragraph(const std::u32string& text) {
        // The move at the end of the previous paragraph leaves m_line in an unspecified state, so
        // it is reset before use.
        m_line = {};
        m_pendingSpaces = {};
        m_spaceWidth = 0;
        for (std::size_t i = 0; i < text.size();) {
            std::size_t end = i + 1;
            if (text[i] != U' ' && !isCjk(text[i]))
                while (end < text.size() && text[end] != U' ' && !isCjk(text[end])) ++end;
            unit(text.substr(i, end - i));
            i = end;
        }
        // Pushed even when empty, which gives a blank paragraph its line height. Spaces still
        // pending are dropped.
        m_lines.push_back(std::move(m_line));
    }

private:
    float width(const std::u32string& s) {
        float w = 0;
        for (char32_t c : s) w += m_metrics.advance(c);
        return w;
    }

    // With 10 per character and a maximum of 60, "ab cd efg" fills 50 with "ab cd"; adding a space
    // and "efg" would need 90, so "efg" starts a new line and the space is dropped.
    void unit(const std::u32string& u) {
        float w = width(u);
        if (u == U" ") {
            // Spaces count only once something follows them on the same line.
            m_pendingSpaces += u;
            m_spaceWidth += w;
            return;
        }
        bool wraps = m_maxWidth > 0;
        if (wraps && !m_line.glyphs.empty() && m_line.width + m_spaceWidth + w > m_maxWidth) newLine();
        // A run too wide even for an empty line is split by character: "abcde" at 10 each in 35
        // becomes "abc" and "de". The size test ends the recursion, so a single character wider
        // than the line is placed anyway.
        if (wraps && m_line.glyphs.empty() && w > m_maxWidth && u.size() > 1) {
            for (char32_t c : u) unit(std::u32string(1, c));
            return;
        }
        m_line.glyphs += m_pendingSpaces + u;
        m_line.width += m_spaceWidth + w;
        m_pendingSpaces.clear();
        m_spaceWidth = 0;
    }

    void newLine() {
        m_lines.push_back(std::move(m_line));
        m_line = {};
        m_pendingSpaces.clear();
        m_spaceWidth = 0;
    }

    GlyphMetrics& m_metrics;
    float m_maxWidth;
    std::vector<TextLine>& m_lines;
    TextLine m_line;
    std::u32string m_pendingSpaces;
    float m_spaceWidth = 0;
};
}  // namespace

TextLayout TextLayout::build(const FontDefinition& definition, GlyphMetrics& metrics) {
    TextLayout layout;
    layout.lineHeight = metrics.lineHeight();
    // paragraphs() returns one empty paragraph for empty text, so without this test an empty label
    // would be one line high instead of 0.
    if (!definition.text.empty()) {
        LineBreaker breaker(metrics, definition.dimensions.width, layout.lines);
        for (const auto& p : paragraphs(decodeUtf8(definition.text))) breaker.paragraph(p);
    }
    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    layout.measured = {std::ceil(widest), layout.lineHeight * float(layout.lines.size())};
    // The box follows the text unless a positive dimension fixes it. A fixed height does not
    // remove lines, so measured may be larger than box.
    layout.box = layout.measured;
    if (definition.dimensions.width > 0) layout.box.width = definition.dimensions.width;
    if (definition.dimensions.height > 0) layout.box.height = definition.dimensions.height;
    return layout;
}

}  // namespace engine
