// Interface pictures: buttons with captions, framed panels with a title band, icons with a
// symbol, bars, captions, backdrops and plain shapes.
#include "PicturePainter.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

// Draws the user interface pictures, sized in proportion to the requested width and height with
// limits where thin lines would vanish or grow too heavy. paintInterface chooses a painter by
// `look`, and the shape painter chooses again by `shape`; both throw on an unknown name. The
// painters share no state: each starts a fresh canvas, fills it from back to front and returns it.
// Buttons get their raised look from bevelledBox, which nests a dark rim, the fill and a lighter
// upper part.
void bevelledBox(Canvas& c, float x, float y, float w, float h, float radius, Colour fill) {
    // The rim is 6% of the shorter side but at least 2 pixels: a 200 by 50 box gets 3.
    const float border = std::max(2.0f, std::min(w, h) * 0.06f);
    c.fillRoundRect(x, y, w, h, radius, fill.shade(-0.5f));
    c.fillRoundRect(x + border, y + border, w - 2 * border, h - 2 * border, radius * 0.7f, fill);
    c.fillRoundRect(x + border, y + border, w - 2 * border, (h - 2 * border) * 0.45f, radius * 0.7f, fill.shade(0.18f));
}

Canvas button(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    const Colour fill = p.pressed ? p.colour.shade(-0.3f) : p.colour;
    // A pressed button shrinks by 2 pixels on each side, and its caption moves 1 pixel right and
    // down, as if pushed in.
    const float inset = p.pressed ? 2 : 0;
    bevelledBox(c, inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) * 0.3f, fill);
    text.drawCentred(c, p.text, w / 2 + inset / 2, h / 2 + inset / 2, std::min(h * 0.48f, w * 0.5f), w * 0.86f, kWhite);
    return c;
}

Canvas panel(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    // Sides beyond 80 pixels no longer count, so the corner radius stops at 12 however large the
    // panel is.
    const float radius = std::min({w, h, 80.0f}) * 0.15f;
    // Between 2 and 10 pixels: a shorter side of 100 gives 4, while 600 would give 24 and is held
    // at 10.
    const float border = std::clamp(std::min(w, h) * 0.04f, 2.0f, 10.0f);
    c.fillRoundRect(0, 0, w, h, radius, Colour{200, 160, 90, 255});
    c.fillRoundRect(border, border, w - 2 * border, h - 2 * border, radius * 0.6f, p.colour.withAlpha(235));
    if (p.text.empty()) return c;
    if (h < 100) {  // plates and title strips: the title is the whole content
        text.drawCentred(c, p.text, w / 2, h / 2, h * 0.55f, w * 0.85f, kWhite);
        return c;
    }
    // At height 300 the band is 42 pixels. It starts 0.15 bands below the border and ends at 1.15,
    // where the gold rule lies, so the title's centre at 0.65 is its middle.
    const float band = std::clamp(h * 0.14f, 30.0f, 64.0f);
    c.fillRect(border, border + band * 0.15f, w - 2 * border, band, p.colour.shade(-0.35f));
    c.fillRect(border, border + band * 1.15f, w - 2 * border, 2, Colour{200, 160, 90, 255});
    text.drawCentred(c, p.text, w / 2, border + band * 0.65f, band * 0.7f, w * 0.8f, Colour{255, 230, 150, 255});
    return c;
}

Canvas frame(const Picture& p, TextPainter&) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height, t = std::min(w, h) * 0.04f;
    c.strokeRect(0, 0, w, h, t, p.colour);
    // The open middle stays clear to its corners: what shows through it (a war's map) is whole.
    c.strokeRect(t, t, w - 2 * t, h - 2 * t, t * 0.3f, p.colour.shade(0.4f));
    return c;
}

Canvas bar(const Picture& p, TextPainter&) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    c.fillRoundRect(0, 0, w, h, h * 0.4f, p.colour);
    // Bars under 6 pixels stay flat, as a highlight of 30% of the height would be less than 2
    // pixels there.
    if (h >= 6) c.fillRoundRect(h * 0.2f, h * 0.12f, w - h * 0.4f, h * 0.3f, h * 0.15f, p.colour.shade(0.35f));
    return c;
}

Canvas caption(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    text.drawCentred(c, p.text, p.width / 2.0f, p.height / 2.0f, p.height * 0.72f, p.width * 0.94f, p.colour);
    return c;
}

Canvas backdrop(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height, p.colour);
    const float w = p.width, h = p.height;
    const int bands = 6;
    // Six bands go from 0.12 lighter to 0.18 darker. The extra pixel of height makes neighbours
    // overlap, so fractional band edges leave no seam.
    for (int i = 0; i < bands; ++i)
        c.fillRect(0, h * i / bands, w, h / bands + 1, p.colour.shade(0.12f - 0.06f * i));
    // Stripes lean right by the full height, so they must start at -h: that first one reaches the
    // top edge at x 0, and starting at 0 would leave the upper left corner bare.
    for (float x = -h; x < w; x += 96) c.strokeLine({x, h}, {x + h, 0}, 10, p.colour.shade(0.2f).withAlpha(60));
    if (!p.text.empty()) text.drawCentred(c, p.text, w / 2, h / 2, h * 0.12f, w * 0.8f, kWhite.withAlpha(200));
    return c;
}

Canvas icon(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    const Colour colour = p.pressed ? p.colour.shade(-0.3f) : p.colour;
    // Without a caption the symbol takes the largest centred square.
    if (p.text.empty()) {
        const float side = std::min(w, h);
        drawSymbol(c, p.symbol, (w - side) / 2, (h - side) / 2, side, colour);
        return c;
    }
    // The symbol may use 70% of the height, which leaves a strip for the name. In a 100 by 100
    // icon it covers 0 to 70 with the name centred at 84, or 30 to 100 with the name at 16.
    const float side = std::min(w, h * 0.7f);
    drawSymbol(c, p.symbol, (w - side) / 2, p.nameOnTop ? h - side : 0, side, colour);
    text.drawCentred(c, p.text, w / 2, h * (p.nameOnTop ? 0.16f : 0.84f), h * 0.26f, w * 0.95f, kWhite);
    return c;
}

Canvas shape(const Picture& p, TextPainter&) {
    const float w = p.width, h = p.height;
    const std::string& s = p.shape;
    Canvas c(p.width, p.height);
    if (s == "solid") {
        c = Canvas(p.width, p.height, p.colour);
    } else if (s == "soft_disc" || s == "vignette") {
        const bool inward = s == "vignette";
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // Distances are measured from pixel centres and scaled by the half sides, so d is
                // 1 at the middle of each edge, about 1.41 in the corners, and the disc becomes an
                // ellipse in an oblong picture.
                const float dx = (x + 0.5f - w / 2) / (w / 2), dy = (y + 0.5f - h / 2) / (h / 2);
                const float d = std::sqrt(dx * dx + dy * dy);
                // Four flat steps rather than a smooth ramp: the picture loads as RGBA4444.
                const float level = std::clamp(inward ? (d - 0.45f) / 0.55f : 1 - d, 0.0f, 1.0f);
                // Rounding up gives even a faint level a quarter step: 0.4 becomes 0.5, while 0
                // stays clear. A vignette is therefore untouched up to d 0.45 and full from d 1.
                const float stepped = std::ceil(level * 4) / 4;
                c.blend(x, y, p.colour, stepped);
            }
    } else if (s == "arrow_up") {
        c.fillPolygon(std::vector<Point>{{w / 2, 0}, {w, h * 0.45f}, {w * 0.68f, h * 0.45f}, {w * 0.68f, h},
                                         {w * 0.32f, h}, {w * 0.32f, h * 0.45f}, {0, h * 0.45f}}, p.colour);
    } else if (s == "arrow_right") {
        c.fillPolygon(std::vector<Point>{{w, h / 2}, {w * 0.6f, 0}, {w * 0.6f, h * 0.3f}, {0, h * 0.3f},
                                         {0, h * 0.7f}, {w * 0.6f, h * 0.7f}, {w * 0.6f, h}}, p.colour);
    } else if (s == "bolt_right") {
        c.fillPolygon(std::vector<Point>{{w, h / 2}, {w * 0.55f, 0}, {w * 0.62f, h * 0.35f}, {0, h * 0.42f},
                                         {0, h * 0.58f}, {w * 0.62f, h * 0.65f}, {w * 0.55f, h}}, p.colour);
        c.fillEllipse({w * 0.8f, h / 2}, w * 0.12f, h * 0.22f, p.colour.shade(0.6f));
    } else if (s == "ellipse" || s == "disc") {
        c.fillEllipse({w / 2, h / 2}, w / 2, h / 2, p.colour);
        if (s == "disc") c.strokeEllipse({w / 2, h / 2}, w / 2 - 6, h / 2 - 6, 6, p.colour.shade(0.4f));
    } else if (s == "outline") {
        c.fillRoundRect(0, 0, w, h, std::min(w, h) * 0.12f, p.colour.shade(-0.6f).withAlpha(110));
        c.strokeRect(0, 0, w, h, std::max(2.0f, std::min(w, h) * 0.05f), p.colour);
    } else if (s == "hills") {
        std::vector<Point> pts{{0, h}};
        // The ridge stays between 15% and 75% of the height. Its waves are measured in pixels, so
        // a wider picture shows more hills rather than stretched ones.
        for (int x = 0; x <= p.width; x += 8) pts.push_back({float(x), h * (0.45f + 0.2f * std::sin(x / 97.0f) + 0.1f * std::sin(x / 31.0f))});
        pts.push_back({w, h});
        c.fillPolygon(pts, p.colour);
    } else if (s == "rays") {
        for (int i = 0; i < 16; ++i) {
            // Beams are 22.5 degrees apart and a quarter of that wide. Their outer points use the
            // full width and height as radii, which puts them beyond the picture's edges.
            const float a0 = 2 * kPi * i / 16, a1 = a0 + kPi / 32;
            const Point o{w / 2, h / 2};
            c.fillPolygon(std::vector<Point>{o, {o.x + w * std::cos(a0), o.y + h * std::sin(a0)}, {o.x + w * std::cos(a1), o.y + h * std::sin(a1)}}, p.colour);
        }
    } else if (s == "lock_mask") {
        c = Canvas(p.width, p.height, p.colour);
        const float side = std::min(w, h) * 0.4f;
        drawSymbol(c, "lock", (w - side) / 2, (h - side) / 2, side, Colour{200, 200, 200, 255});
    } else if (s == "pointer") {
        // The triangle goes first so that the disc hides its base and just the tip sticks out.
        c.fillPolygon(std::vector<Point>{{w / 2, 0}, {w * 0.68f, h * 0.45f}, {w * 0.32f, h * 0.45f}}, p.colour.shade(-0.3f));
        c.fillEllipse({w / 2, h / 2}, w * 0.3f, h * 0.3f, p.colour);
        c.fillEllipse({w / 2, h / 2}, w * 0.12f, h * 0.12f, p.colour.shade(-0.4f));
    } else {
        throw std::invalid_argument("unknown shape \"" + s + "\" for " + p.name);
    }
    return c;
}

Canvas wheel(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height, r = std::min(w, h) / 2;
    const Point o{w / 2, h / 2};
    // At least 1, so that a wheel without sectors avoids a division by zero and is painted as one
    // plain disc.
    const int n = std::max<int>(1, static_cast<int>(p.sectors.size()));
    for (int i = 0; i < n; ++i) {
        // Sector i is centred on i * 360/n degrees clockwise from the top.
        std::vector<Point> pts{o};
        for (int k = 0; k <= 12; ++k) {
            // Starting from -pi/2, the top when y runs down, sector i spans i - 0.5 to i + 0.5
            // steps. With four sectors, sector 0 covers 45 degrees to either side of the top.
            const float a = -kPi / 2 + 2 * kPi * (i - 0.5f + k / 12.0f) / n;
            pts.push_back({o.x + r * std::cos(a), o.y + r * std::sin(a)});
        }
        // Shades alternate by index, so an even number of sectors keeps neighbours distinct all
        // the way round.
        c.fillPolygon(pts, i % 2 ? p.colour : p.colour.shade(0.45f));
    }
    // The rim covers the ragged outer ends of the sectors, and the labels follow so that nothing
    // is painted over them.
    c.strokeEllipse(o, r - 4, r - 4, 8, Colour{255, 210, 60, 255});
    // Counts the real sectors rather than n, which is 1 for an empty list and would read a label
    // that does not exist.
    for (int i = 0; i < static_cast<int>(p.sectors.size()); ++i) {
        const float a = -kPi / 2 + 2 * kPi * i / n;
        text.drawCentred(c, p.sectors[i], o.x + r * 0.64f * std::cos(a), o.y + r * 0.64f * std::sin(a), r * 0.14f, r * 0.5f, kWhite);
    }
    return c;
}

}  // namespace

// The painters take the same arguments so that they can be called alike; frame, bar and shape
// ignore the text painter.
Canvas paintInterface(const Picture& p, TextPainter& text) {
    if (p.look == "button") return button(p, text);
    if (p.look == "panel") return panel(p, text);
    if (p.look == "frame") return frame(p, text);
    if (p.look == "bar") return bar(p, text);
    if (p.look == "text") return caption(p, text);
    if (p.look == "backdrop") return backdrop(p, text);
    if (p.look == "icon") return icon(p, text);
    if (p.look == "shape") return shape(p, text);
    if (p.look == "wheel") return wheel(p, text);
    throw std::invalid_argument("unknown look \"" + p.look + "\" for " + p.name);
}

}  // namespace artgen
