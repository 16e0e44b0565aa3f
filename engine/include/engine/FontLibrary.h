// The font table: the family names the game asks for ("STHeitiTC-Medium", "Arial",
// "Arial-BoldMT", "黑体") and any unknown name resolve to the installed CJK font that
// fontconfig picks for lang zh; an unknown name is logged once. Faces load through FreeType.
#pragma once

#include "engine/TextLayout.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct FontFile {
    std::string path;  // empty when no font could be found
    int faceIndex = 0;
    bool operator<(const FontFile& o) const { return std::tie(path, faceIndex) < std::tie(o.path, o.faceIndex); }
};

// One face at one pixel size; measures glyphs and draws them into an alpha mask.
class FontFace : public GlyphMetrics {
public:
    virtual bool hasGlyph(char32_t codepoint) = 0;
    // Adds the glyph's coverage into `alpha` (width x height, top row first) with its pen
    // position at (penX, baseline) in pixels from the top left.
    virtual void drawGlyph(char32_t codepoint, float penX, float baseline, uint8_t* alpha, int width,
                           int height) = 0;
};

class FontLibrary {
public:
    static FontLibrary& getInstance();
    ~FontLibrary();

    FontFile resolve(std::string_view fontName);
    const FontFile& defaultCjkFont();
    // Null (and one log line) when the file cannot be opened.
    FontFace* face(const FontFile& file, float pixelSize);

private:
    FontLibrary();
    struct FreeType;
    std::unique_ptr<FreeType> m_freeType;
    FontFile m_cjk;
    bool m_cjkSearched = false;
    std::set<std::string, std::less<>> m_unknownLogged;
    std::map<std::pair<FontFile, int>, std::unique_ptr<FontFace>> m_faces;
};

}  // namespace engine
