// FreeType + fontconfig implementation of TextPainter.
#include "TextPainter.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

// Finds a font file that covers Chinese, keeps it open as one FreeType face, and paints single
// lines of text with it. draw decodes the UTF-8, shrinks the size until the line fits, then paints
// offset copies for the outline and the fill on top. The face's pixel size and glyph slot are
// state shared by every call, so draw holds the mutex throughout; measure and drawRun take no lock
// and rely on that.
std::string findCjkFont() {
    // A private configuration, released below, so the lookup leaves nothing behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh-cn"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(config, pattern, FcTrue, nullptr, &result);
    std::string file;
    for (int i = 0; fonts && i < fonts->nfont && file.empty(); ++i) {
        FcCharSet* charset = nullptr;
        FcChar8* path = nullptr;
        // A font sorted near the top may still lack the character, so its charset is tested too.
        // The path belongs to the pattern and must be copied before the font set is destroyed.
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, U'中') &&
            FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (file.empty()) throw std::runtime_error("no CJK font found through fontconfig (install fonts-wqy-microhei)");
    return file;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of bytes that follow. For "中", E4 B8 AD: extra = 2, cp
        // starts as 4, becomes 0x138, then 0x4E2D.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

struct TextPainter::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library that owns it. The null checks cover a constructor that
    // threw halfway.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

TextPainter::TextPainter() : m_fontFile(findCjkFont()), m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->library) != 0 || FT_New_Face(m_face->library, m_fontFile.c_str(), 0, &m_face->face) != 0)
        throw std::runtime_error("FreeType cannot open " + m_fontFile);
}

// Defined here because unique_ptr needs the complete Face to delete it, and the header only
// declares it.
TextPainter::~TextPainter() = default;

float TextPainter::measure(std::u32string_view text, int pixelSize) {
    FT_Set_Pixel_Sizes(m_face->face, 0, pixelSize);
    float width = 0;
    for (char32_t cp : text) {
        // Advances are in 1/64 pixel. A glyph that fails to load adds nothing, and drawRun skips
        // it too, so both agree on the width.
        if (FT_Load_Char(m_face->face, cp, FT_LOAD_DEFAULT) == 0) width += m_face->face->glyph->advance.x / 64.0f;
    }
    return width;
}

void TextPainter::drawRun(Canvas& canvas, std::u32string_view text, int pixelSize, float left, float baseline, Colour colour) {
    FT_Set_Pixel_Sizes(m_face->face, 0, pixelSize);
    float pen = left;
    for (char32_t cp : text) {
        if (FT_Load_Char(m_face->face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = m_face->face->glyph;
        const int x0 = static_cast<int>(std::lround(pen)) + g->bitmap_left;
        // bitmap_top counts upwards from the baseline while image y grows down, hence the minus.
        const int y0 = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                // Rows are pitch bytes apart, which can exceed the width.
                const unsigned char v = g->bitmap.buffer[row * g->bitmap.pitch + col];
                if (v) canvas.blend(x0 + static_cast<int>(col), y0 + static_cast<int>(row), colour, v / 255.0f);
            }
        pen += g->advance.x / 64.0f;
    }
}

void TextPainter::draw(Canvas& canvas, std::string_view utf8, float x, float cy, float anchorX, float pixelSize,
                       float maxWidth, Colour colour, bool outline) {
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty()) return;
    std::lock_guard lock(m_mutex);
    int size = std::max(6, static_cast<int>(pixelSize));
    float width = measure(text, size);
    // Scales in proportion: 40 pixels with a width of 200 and a limit of 100 gives 20. The floor
    // of 6 ends the loop for text that cannot fit.
    while (width > maxWidth && size > 6) {
        size = std::max(6, static_cast<int>(size * maxWidth / width));
        width = measure(text, size);
        if (width > maxWidth) --size;
    }
    const float ascender = m_face->face->size->metrics.ascender / 64.0f;
    const float descender = m_face->face->size->metrics.descender / 64.0f;
    const float left = x - width * anchorX;
    // The descender is negative: with 20 and -5 around cy = 100 the baseline is 107.5, so the line
    // spans 87.5 to 112.5.
    const float baseline = cy + (ascender + descender) / 2;
    if (outline) {
        const Colour dark = colour.luma() > 110 ? Colour{20, 20, 20, colour.a} : Colour{240, 240, 240, colour.a};
        // At least 1, since r is also the loop step and 0 would never advance. The steps -r, 0 and
        // r give eight copies around the fill.
        const int r = std::max(1, size / 14);
        for (int dy = -r; dy <= r; dy += r)
            for (int dx = -r; dx <= r; dx += r)
                if (dx || dy) drawRun(canvas, text, size, left + dx, baseline + dy, dark);
    }
    drawRun(canvas, text, size, left, baseline, colour);
}

}  // namespace artgen
