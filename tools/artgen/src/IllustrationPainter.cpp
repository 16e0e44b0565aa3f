// Illustrations: story portraits (a bust facing the way the story needs), town buildings by
// upgrade stage, and comic pages laid out as framed panels with a caption.
#include "PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace artgen {

namespace {

// Draws portraits, town buildings and comic pages from plain polygons, ellipses and rectangles,
// with proportions taken from the picture's size. paintIllustration picks the painter by the
// `look` string and rejects names it does not know. The bust routine is shared: a portrait is one
// large bust, and a comic panel places one or two small ones on a two-tone background. Later
// shapes cover earlier ones, so captions are drawn last.
constexpr Colour kSkin{236, 196, 160, 255};

// A head-and-shoulders silhouette; `facing` +1 right, -1 left, 0 frontal.
void bust(Canvas& c, float cx, float bottom, float size, Colour cloth, float facing) {
    // The bust fills a box of `size` by `size` standing on `bottom`. For size 100 the head's
    // radius is 20 and its centre 78 up, and the headwear, reaching 1.1 radii above that centre,
    // ends at exactly 100.
    const float headR = size * 0.2f;
    const float headY = bottom - size * 0.78f;
    c.fillPolygon(std::vector<Point>{{cx - size * 0.5f, bottom}, {cx - size * 0.42f, bottom - size * 0.42f},
                                     {cx - size * 0.15f, bottom - size * 0.52f}, {cx + size * 0.15f, bottom - size * 0.52f},
                                     {cx + size * 0.42f, bottom - size * 0.42f}, {cx + size * 0.5f, bottom}},
                  cloth);
    c.fillPolygon(std::vector<Point>{{cx - size * 0.12f, bottom - size * 0.52f}, {cx, bottom - size * 0.36f},
                                     {cx + size * 0.12f, bottom - size * 0.52f}},
                  cloth.shade(0.5f));
    // The neck overlaps both neighbours: its lower end runs over the collar, and the head drawn
    // next hides its upper end.
    c.fillRect(cx - headR * 0.45f, headY + headR * 0.6f, headR * 0.9f, size * 0.16f, kSkin.shade(-0.1f));
    // Turning is suggested by shifts: the head moves a quarter radius toward the facing side and
    // the headwear lags slightly behind it.
    const float hx = cx + facing * headR * 0.25f;
    c.fillEllipse({hx, headY}, headR * 0.9f, headR, kSkin);
    c.fillEllipse({hx - facing * headR * 0.1f, headY - headR * 0.55f}, headR * 0.95f, headR * 0.55f, cloth.shade(-0.55f));
    // An exact comparison works because the callers pass the literals 1, -1 and 0.
    if (facing == 0) {
        c.fillEllipse({hx - headR * 0.35f, headY}, headR * 0.1f, headR * 0.12f, kBlack);
        c.fillEllipse({hx + headR * 0.35f, headY}, headR * 0.1f, headR * 0.12f, kBlack);
    } else {
        c.fillEllipse({hx + facing * headR * 0.45f, headY}, headR * 0.1f, headR * 0.12f, kBlack);
        // The nose starts inside the head's edge at 0.9 radii and its tip sticks out to 1.08, so
        // no gap shows between them.
        c.fillPolygon(std::vector<Point>{{hx + facing * headR * 0.85f, headY + headR * 0.05f},
                                         {hx + facing * headR * 1.08f, headY + headR * 0.3f},
                                         {hx + facing * headR * 0.85f, headY + headR * 0.35f}},
                      kSkin);
    }
}

Canvas portrait(const Picture& p) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    const float facing = p.facing == "right" ? 1.0f : p.facing == "left" ? -1.0f : 0.0f;
    // Needed because the line above turns an unknown word into 0, which would pass for a frontal
    // portrait.
    if (p.facing != "right" && p.facing != "left" && p.facing != "front")
        throw std::invalid_argument("portrait " + p.name + " needs facing left, right or front");
    // The story mirrors a portrait to face the other side; the speaker's name is its own label.
    if (!p.text.empty()) throw std::invalid_argument("portrait " + p.name + " carries no name: the story writes it");
    // The shoulders are exactly as wide as the size given, so they take at most 95% of the
    // picture's width.
    bust(c, w / 2, h * 0.88f, std::min(w * 0.95f, h * 0.95f), p.colour, facing);
    return c;
}

Canvas building(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height);
    const float w = p.width, h = p.height;
    // Stages outside 1 to 3 are drawn as the nearest one. From stage 1 to 3 the walls grow from
    // 60% to 80% of the width and from 33% to 49% of the height.
    const int stage = std::clamp(p.stage, 1, 3);
    const float base = h * 0.82f;
    const float bodyW = w * (0.5f + 0.1f * stage), bodyH = h * (0.25f + 0.08f * stage);
    const float left = (w - bodyW) / 2;
    c.fillRect(left - 8, base, bodyW + 16, h * 0.05f, Colour{110, 100, 90, 255});
    c.fillRect(left, base - bodyH, bodyW, bodyH, p.colour);
    for (int k = 0; k < stage + 1; ++k) {
        // Windows sit in the middle of equal slices; the 10 is half their fixed width. At stage 1
        // with walls 120 wide, two windows start 20 and 80 pixels from the left wall.
        const float wx = left + bodyW * (k + 0.5f) / (stage + 1) - 10;
        c.fillRect(wx, base - bodyH * 0.75f, 20, bodyH * 0.3f, Colour{250, 220, 130, 255});
    }
    // The door's top meets the windows' lower edge at 0.45 of the wall height, so the middle one
    // of stage 2's three windows sits right above it.
    c.fillRect(w / 2 - 16, base - bodyH * 0.45f, 32, bodyH * 0.45f, p.colour.shade(-0.5f));
    // Curved eaves, one tier per stage.
    for (int tier = 0; tier < stage; ++tier) {
        const float top = base - bodyH - tier * h * 0.12f;
        // Higher tiers are narrower. The lowest spans 1.24 wall widths, which at stage 3 is 0.992
        // of the picture and just fits.
        const float half = bodyW * (0.62f - 0.1f * tier);
        c.fillPolygon(std::vector<Point>{{w / 2 - half, top + 6}, {w / 2 - half * 0.7f, top - h * 0.1f},
                                         {w / 2 + half * 0.7f, top - h * 0.1f}, {w / 2 + half, top + 6},
                                         {w / 2, top - 2}},
                      p.colour.shade(-0.4f));
    }
    if (stage >= 2) {
        c.fillRect(left + bodyW - 6, base - bodyH - h * 0.3f, 4, h * 0.3f, Colour{90, 60, 30, 255});
        c.fillPolygon(std::vector<Point>{{left + bodyW - 2, base - bodyH - h * 0.3f}, {left + bodyW + 30, base - bodyH - h * 0.26f},
                                         {left + bodyW - 2, base - bodyH - h * 0.2f}},
                      Colour{210, 40, 40, 255});
    }
    text.drawCentred(c, p.text, w / 2, h * 0.93f, h * 0.11f, w * 0.8f, kWhite);
    return c;
}

struct Panel {
    float x, y, w, h;
};

// The black rectangle comes first and the inset fills leave 5 pixels of it as the frame. The sky
// gets a little darker from panel to panel.
void comicPanel(Canvas& c, const Panel& r, Colour tone, int index) {
    c.fillRect(r.x, r.y, r.w, r.h, kBlack);
    const float b = 5;
    c.fillRect(r.x + b, r.y + b, r.w - 2 * b, r.h * 0.6f, tone.shade(0.55f - 0.1f * index));
    // The floor starts one border down, so two borders come off its height to end it at the
    // frame's inner edge.
    c.fillRect(r.x + b, r.y + b + r.h * 0.6f, r.w - 2 * b, r.h * 0.4f - 2 * b, tone.shade(-0.1f));
    // Panels alternate between one and two figures. A pair stands at 33% and 67% of the width,
    // facing each other, the second in lighter cloth.
    const int figures = 1 + index % 2;
    for (int k = 0; k < figures; ++k) {
        const float fx = r.x + r.w * (figures == 1 ? 0.5f : 0.33f + 0.34f * k);
        bust(c, fx, r.y + r.h - b, std::min(r.w * 0.45f, r.h * 0.7f), tone.shade(-0.35f + 0.3f * k), k == 0 ? 1.0f : -1.0f);
    }
}

Canvas comic(const Picture& p, TextPainter& text) {
    Canvas c(p.width, p.height, Colour{245, 238, 220, 255});
    const float w = p.width, h = p.height, m = 12;
    std::vector<Panel> panels;
    // Wide pages get two panels side by side, moderately wide ones a strip above two panels,
    // square or tall ones two stacked. Taking 1.5 margins off each half leaves equal gaps: at
    // width 480 the panels cover 12 to 234 and 246 to 468.
    if (w > h * 1.5f) {
        panels = {{m, m, w / 2 - 1.5f * m, h - 2 * m}, {w / 2 + m / 2, m, w / 2 - 1.5f * m, h - 2 * m}};
    } else if (w > h) {
        panels = {{m, m, w - 2 * m, h / 2 - 1.5f * m}, {m, h / 2 + m / 2, w / 2 - 1.5f * m, h / 2 - 1.5f * m},
                  {w / 2 + m / 2, h / 2 + m / 2, w / 2 - 1.5f * m, h / 2 - 1.5f * m}};
    } else {
        panels = {{m, m, w - 2 * m, h / 2 - 1.5f * m}, {m, h / 2 + m / 2, w - 2 * m, h / 2 - 1.5f * m}};
    }
    for (size_t i = 0; i < panels.size(); ++i) comicPanel(c, panels[i], p.colour, static_cast<int>(i));
    // The caption band takes 12% of the height, at most 60 pixels, and lies over the top of the
    // first panel.
    const float band = std::min(h * 0.12f, 60.0f);
    c.fillRoundRect(w * 0.1f, m * 2, w * 0.8f, band, band * 0.3f, Colour{255, 255, 255, 230});
    text.drawCentred(c, p.text, w / 2, m * 2 + band / 2, band * 0.6f, w * 0.75f, kBlack, false);
    return c;
}

}  // namespace

Canvas paintIllustration(const Picture& p, TextPainter& text) {
    if (p.look == "portrait") return portrait(p);
    if (p.look == "building") return building(p, text);
    if (p.look == "comic") return comic(p, text);
    throw std::invalid_argument("unknown look \"" + p.look + "\" for " + p.name);
}

}  // namespace artgen
