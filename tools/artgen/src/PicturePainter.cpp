// Routes a picture to the painter of its look, then paints its contents over it.
#include "PicturePainter.h"
#include "Symbols.h"

#include <algorithm>

namespace artgen {

namespace {

Canvas paintLook(const Picture& picture, TextPainter& text) {
    const std::string& look = picture.look;
    if (look == "portrait" || look == "building" || look == "comic") return paintIllustration(picture, text);
    if (look.starts_with("map_") || look == "town_map") return paintLandscape(picture, text);
    return paintInterface(picture, text);
}

// A line may run from its point to the picture's edge on the side its anchor leaves open.
float roomFor(const Content& c, float width) {
    const float margin = 4;
    if (c.anchorX <= 0) return width - c.x - margin;
    if (c.anchorX >= 1) return c.x - margin;
    return 2 * std::min(c.x, width - c.x) - 2 * margin;
}

}  // namespace

Canvas paintPicture(const Picture& picture, TextPainter& text) {
    Canvas canvas = paintLook(picture, text);
    const float width = float(picture.width), height = float(picture.height);
    for (const Content& c : picture.contents) {
        const float top = height - c.y;  // the canvas counts rows from the top
        if (!c.symbol.empty()) drawSymbol(canvas, c.symbol, c.x - c.size / 2, top - c.size / 2, c.size, c.colour);
        else text.draw(canvas, c.text, c.x, top, c.anchorX, c.size, roomFor(c, width), c.colour);
    }
    return canvas;
}

}  // namespace artgen
