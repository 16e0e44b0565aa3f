/*
 * Maps any font name to one CJK font found through fontconfig and opens it with FreeType at a
 * given pixel size. Callers go from resolve(), which yields a font file, to face(), which yields a
 * cached object that measures and draws glyphs. The single FontLibrary instance owns the FreeType
 * library handle, the opened faces, the search result and the set of names already warned about.
 * The faces depend on the library handle, so they have to be destroyed before it.
 */
#include "engine/FontLibrary.h"

#include "engine/Log.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <tuple>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {
// Families the game names; each is drawn with the CJK font, which covers Latin as well.
constexpr std::array<std::string_view, 4> kKnownFamilies = {"STHeitiTC-Medium", "Arial", "Arial-BoldMT", "黑体"};

// Wraps one FT_Face at one fixed pixel size and owns it. advance() and drawGlyph() both load into
// the face's single glyph slot, so a loaded glyph is valid only until the next load.
class FreeTypeFace final : public FontFace {
public:
    FreeTypeFace(FT_Face face, int pixelSize) : m_face(face) {
        // Width 0 tells FreeType to use the height for both. The size must be set before the
        // metrics below are read, because they are scaled to it.
        FT_Set_Pixel_Sizes(m_face, 0, FT_UInt(pixelSize));
        // FreeType gives these metrics in 1/64 pixel: a height of 1800 is 28.125 pixels and rounds
        // to 28. Whole values keep successive baselines on whole pixels.
        m_lineHeight = std::round(float(m_face->size->metrics.height) / 64);
        m_ascender = std::round(float(m_face->size->metrics.ascender) / 64);
    }
    ~FreeTypeFace() override { FT_Done_Face(m_face); }

    float advance(char32_t c) override {
        if (auto it = m_advances.find(c); it != m_advances.end()) return it->second;
        float a = 0;
        // A glyph that fails to load gets width 0, and that result is cached too, so the failure
        // costs one load and the text goes on without it.
        if (FT_Load_Char(m_face, c, FT_LOAD_DEFAULT) == 0) a = float(m_face->glyph->advance.x) / 64;
        m_advances.emplace(c, a);
        return a;
    }
    float lineHeight() const override { return m_lineHeight; }
    float ascender() const override { return m_ascender; }
    // Index 0 is FreeType's answer for a character the face does not map.
    bool hasGlyph(char32_t c) override { return FT_Get_Char_Index(m_face, c) != 0; }

    // Adds one glyph's coverage to an 8-bit buffer of width * height bytes whose rows run
    // downwards. Pixels outside the buffer are skipped one by one, so a glyph may hang over any
    // edge.
    void drawGlyph(char32_t c, float penX, float baseline, uint8_t* alpha, int width, int height) override {
        if (FT_Load_Char(m_face, c, FT_LOAD_RENDER) != 0) return;
        const FT_Bitmap& bitmap = m_face->glyph->bitmap;
        int x0 = int(std::lround(penX)) + m_face->glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while rows grow downwards, hence the
        // subtraction: baseline 20 with bitmap_top 15 starts at row 5.
        int y0 = int(std::lround(baseline)) - m_face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            int y = y0 + int(row);
            if (y < 0 || y >= height) continue;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                int x = x0 + int(col);
                if (x < 0 || x >= width) continue;
                uint8_t& out = alpha[std::size_t(y) * width + x];
                // Neighbouring glyphs may overlap, so coverage is summed and capped: 200 + 100
                // gives 255, where plain 8-bit arithmetic would wrap to 44.
                out = uint8_t(std::min(255, out + bitmap.buffer[row * bitmap.pitch + col]));
            }
        }
    }

private:
    FT_Face m_face;
    float m_lineHeight = 0;
    float m_ascender = 0;
    std::unordered_map<char32_t, float> m_advances;
};
}  // namespace

struct FontLibrary::FreeType {
    FT_Library library = nullptr;
};

FontLibrary& FontLibrary::getInstance() {
    static FontLibrary instance;
    return instance;
}

FontLibrary::FontLibrary() : m_freeType(std::make_unique<FreeType>()) {
    if (FT_Init_FreeType(&m_freeType->library) != 0) {
        Log::error("FontLibrary: FreeType failed to start");
        // A null library is the mark of failed startup: face() then opens nothing and the
        // destructor skips FT_Done_FreeType.
        m_freeType->library = nullptr;
    }
}

FontLibrary::~FontLibrary() {
    // FT_Done_FreeType also frees the faces still open in the library, so a FreeTypeFace destroyed
    // after it would release its face a second time.
    m_faces.clear();
    if (m_freeType->library) FT_Done_FreeType(m_freeType->library);
}

const FontFile& FontLibrary::defaultCjkFont() {
    if (m_cjkSearched) return m_cjk;
    // Set before the search, so a search that finds nothing is not repeated; later calls return
    // the empty path.
    m_cjkSearched = true;
    // Every face that covers Chinese; the proportional one of the first file wins, so the choice is
    // stable across runs (a plain match prefers the default sans family, which lacks CJK).
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=zh"));
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_SPACING, nullptr);
    if (FcFontSet* set = FcFontList(config, pattern, fields)) {
        // Tuples compare left to right and false sorts before true: a font not marked monospaced
        // wins, then the lowest path, then the lowest face index. So {false, "/b", 0} beats {true,
        // "/a", 0}.
        std::tuple<bool, std::string, int> best{true, "", 0};
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            // These defaults stand when the pattern lacks the field, so a font without spacing
            // information counts as proportional.
            int index = 0, spacing = FC_PROPORTIONAL;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            FcPatternGetInteger(set->fonts[i], FC_SPACING, 0, &spacing);
            std::tuple<bool, std::string, int> candidate{spacing == FC_MONO, reinterpret_cast<const char*>(file), index};
            // The empty-path test takes the first candidate unconditionally. Without it a set of
            // only monospaced fonts would never replace the start value, since "" sorts before any
            // real path.
            if (std::get<1>(best).empty() || candidate < best) best = candidate;
        }
        // The path is already a std::string copy here; the string fontconfig returned belongs to
        // the set and dies with it below.
        m_cjk.path = std::get<1>(best);
        m_cjk.faceIndex = std::get<2>(best);
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (m_cjk.path.empty()) Log::error("FontLibrary: fontconfig found no font for lang zh");
    else Log::debug("FontLibrary: CJK font %s", m_cjk.path.c_str());
    return m_cjk;
}

// Returns the same CJK font for every name; the name only decides whether a warning is logged. An
// empty name counts as known, and emplace() reports an insertion once per name, so each unknown
// name is logged a single time.
FontFile FontLibrary::resolve(std::string_view fontName) {
    bool known = fontName.empty();
    for (auto family : kKnownFamilies) known = known || family == fontName;
    if (!known && m_unknownLogged.emplace(fontName).second)
        Log::warn("FontLibrary: font %.*s is not installed; using the CJK font", int(fontName.size()),
                  fontName.data());
    return defaultCjkFont();
}

// The returned pointer is owned by m_faces and may be null. Sizes are rounded before the lookup,
// so 23.6 and 24.2 share the face for 24, and anything that rounds below 1 uses 1.
FontFace* FontLibrary::face(const FontFile& file, float pixelSize) {
    int size = std::max(1, int(std::lround(pixelSize)));
    auto key = std::make_pair(file, size);
    if (auto it = m_faces.find(key); it != m_faces.end()) return it->second.get();
    FT_Face face = nullptr;
    if (!m_freeType->library || file.path.empty() ||
        FT_New_Face(m_freeType->library, file.path.c_str(), file.faceIndex, &face) != 0) {
        Log::warn("FontLibrary: cannot open font %s", file.path.c_str());
        // The failure is stored as a null entry, so asking again for this file and size returns
        // null without another attempt or warning.
        return m_faces.emplace(key, nullptr).first->second.get();
    }
    return m_faces.emplace(key, std::make_unique<FreeTypeFace>(face, size)).first->second.get();
}

}  // namespace engine
