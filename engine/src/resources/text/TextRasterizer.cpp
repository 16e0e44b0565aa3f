/*
 * Lays text out and, on request, draws it into an image the size of its box. The glyphs are first
 * gathered as coverage in a one-byte buffer, then expanded to four channels. Without pixels or
 * without a usable face, the fixed metrics supply the layout and the image stays null.
 */
#include "resources/text/TextRasterizer.h"

#include "engine/FontLibrary.h"

#include <cmath>

namespace engine {

namespace {
// Free space of 15 gives 0, 7 or 15. It is negative when the text is larger than the box: -5
// centred gives -3, and the overhang is cut by drawGlyph().
float alignOffset(float free, int mode) { return mode == 0 ? 0 : mode == 1 ? std::floor(free / 2) : free; }
}  // namespace

RasterizedText rasterizeText(const FontDefinition& definition, bool withPixels) {
    RasterizedText out;
    FontLibrary& fonts = FontLibrary::getInstance();
    FontFace* face = withPixels ? fonts.face(fonts.resolve(definition.fontName), definition.fontSize) : nullptr;
    if (!face) {
        // Called for its effect only: an unknown font name is reported even when nothing is drawn.
        if (!withPixels) fonts.resolve(definition.fontName);
        FixedGlyphMetrics fixed(definition.fontSize);
        out.layout = TextLayout::build(definition, fixed);
        return out;
    }
    out.layout = TextLayout::build(definition, *face);
    int width = int(std::ceil(out.layout.box.width));
    int height = int(std::ceil(out.layout.box.height));
    // The layout is still returned for a box that is empty or beyond the image limit; callers must
    // expect a null image.
    if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide) return out;

    std::vector<uint8_t> alpha(std::size_t(width) * height, 0);
    const TextLayout& layout = out.layout;
    float top = alignOffset(float(height) - layout.measured.height, int(definition.vAlign));
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        float pen = alignOffset(float(width) - line.width, int(definition.hAlign));
        float baseline = top + float(i) * layout.lineHeight + face->ascender();
        for (char32_t c : line.glyphs) {
            face->drawGlyph(c, pen, baseline, alpha.data(), width, height);
            pen += face->advance(c);
        }
    }
    std::vector<uint8_t> rgba(alpha.size() * 4);
    // White premultiplied by alpha has the same value in all four channels: coverage 128 becomes
    // 128, 128, 128, 128.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        for (int c = 0; c < 4; ++c) rgba[i * 4 + c] = alpha[i];
    out.image = RefPtr<Image>::adopt(new Image());
    out.image->initWithRawData(rgba.data(), width, height, true);
    return out;
}

}  // namespace engine
