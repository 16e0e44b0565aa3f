// The icon symbol set, each drawn in a unit square (0..1 both ways, y down).
#include "Symbols.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen {

namespace {

// Paints each icon as a short stack of filled shapes, back to front, in one function per icon. A
// Pen hands that function the target canvas, the transform from the unit square to the caller's
// box, and the tint from which the dark and light shades derive. drawSymbol finds the function by
// name in a table, builds the Pen and calls it. Icons share no state, but order inside a function
// matters, because later shapes cover the edges and ends of earlier ones. A new icon needs both a
// function and a table entry.
struct Pen {
    Canvas& canvas;
    Transform t;
    Colour c;

    Colour dark() const { return c.shade(-0.45f); }
    Colour light() const { return c.shade(0.45f); }
    void poly(std::vector<Point> pts, Colour col) const { canvas.fillPolygon(pts, col, t); }
    void rect(float x, float y, float w, float h, Colour col) const { canvas.fillRect(x, y, w, h, col, t); }
    void disc(float x, float y, float r, Colour col) const { canvas.fillEllipse({x, y}, r, r, col, t); }
    void oval(float x, float y, float rx, float ry, Colour col) const { canvas.fillEllipse({x, y}, rx, ry, col, t); }
    // The width w is in unit-square terms like the coordinates, so 0.14 means 14% of the box side.
    void line(float x0, float y0, float x1, float y1, float w, Colour col) const { canvas.strokeLine({x0, y0}, {x1, y1}, w, col, t); }
    void ring(float x, float y, float r, float w, Colour col) const { canvas.strokeEllipse({x, y}, r, r, w, col, t); }
};

// Alternates outer and inner radius over points * 2 corners, starting at -pi/2, which is straight
// up because y grows down. With 5 points the corners are 36 degrees apart: i = 0 is the top tip, i
// = 1 the first notch.
std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = -kPi / 2 + kPi * i / points;
        const float r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

void coin(const Pen& p) {
    // The tinted disc is 0.06 smaller in radius, so this one stays visible as a rim of that width.
    p.disc(0.5f, 0.5f, 0.42f, p.dark());
    p.disc(0.5f, 0.5f, 0.36f, p.c);
    p.ring(0.5f, 0.5f, 0.26f, 0.05f, p.dark());
    p.rect(0.44f, 0.34f, 0.12f, 0.32f, p.light());
}
void goldbar(const Pen& p) {
    p.poly({{0.1f, 0.75f}, {0.25f, 0.45f}, {0.75f, 0.45f}, {0.9f, 0.75f}}, p.dark());
    p.poly({{0.16f, 0.71f}, {0.28f, 0.5f}, {0.72f, 0.5f}, {0.84f, 0.71f}}, p.c);
    // The upper bar stands exactly on the top edge of the lower one, y = 0.45, so moving either
    // means moving both.
    p.poly({{0.3f, 0.45f}, {0.4f, 0.22f}, {0.6f, 0.22f}, {0.7f, 0.45f}}, p.light());
}
void star(const Pen& p) {
    // The centre sits below 0.5 because a five-pointed star reaches less far down than up: the tip
    // is at 0.54 - 0.48 = 0.06, the lower points at 0.54 + 0.48 * cos 36° = 0.93, which leaves
    // nearly equal margins.
    p.poly(starPoints(0.5f, 0.54f, 0.48f, 0.2f, 5), p.dark());
    p.poly(starPoints(0.5f, 0.54f, 0.4f, 0.17f, 5), p.c);
}
void plus(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.dark());
    p.rect(0.4f, 0.18f, 0.2f, 0.64f, p.c);
    p.rect(0.18f, 0.4f, 0.64f, 0.2f, p.c);
}
void cross(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.c);
    p.line(0.3f, 0.3f, 0.7f, 0.7f, 0.13f, kWhite);
    p.line(0.7f, 0.3f, 0.3f, 0.7f, 0.13f, kWhite);
}
void check(const Pen& p) {
    // Both strokes share the end point (0.4, 0.78); keep it equal in the two calls or the tick
    // breaks apart.
    p.line(0.15f, 0.52f, 0.4f, 0.78f, 0.16f, p.c);
    p.line(0.4f, 0.78f, 0.86f, 0.22f, 0.16f, p.c);
}
void lock(const Pen& p) {
    // Must come before the body, which starts at y = 0.42 and hides the ring's lower half, leaving
    // an arch as the shackle.
    p.ring(0.5f, 0.38f, 0.2f, 0.09f, p.dark());
    p.rect(0.2f, 0.42f, 0.6f, 0.46f, p.c);
    p.disc(0.5f, 0.6f, 0.07f, p.dark());
    p.rect(0.47f, 0.6f, 0.06f, 0.16f, p.dark());
}
void heart(const Pen& p) {
    p.disc(0.33f, 0.38f, 0.2f, p.c);
    p.disc(0.67f, 0.38f, 0.2f, p.c);
    // The triangle's top edge, 0.14 to 0.86, nearly matches the outer edges of the two lobes, 0.13
    // and 0.87, so the outline runs on without a step.
    p.poly({{0.14f, 0.45f}, {0.86f, 0.45f}, {0.5f, 0.88f}}, p.c);
    p.disc(0.3f, 0.33f, 0.06f, p.light());
}
void gear(const Pen& p) {
    for (int i = 0; i < 8; ++i) {
        // Eight spokes, 45 degrees apart. They reach 0.42 while the hub drawn next covers up to
        // 0.3, so just the outer ends show as teeth.
        const float a = kPi * i / 4;
        p.line(0.5f, 0.5f, 0.5f + 0.42f * std::cos(a), 0.5f + 0.42f * std::sin(a), 0.14f, p.c);
    }
    p.disc(0.5f, 0.5f, 0.3f, p.c);
    p.disc(0.5f, 0.5f, 0.12f, p.dark());
}
void phone(const Pen& p) {
    p.line(0.25f, 0.25f, 0.75f, 0.75f, 0.14f, p.c);
    p.disc(0.25f, 0.25f, 0.14f, p.c);
    p.disc(0.75f, 0.75f, 0.14f, p.c);
}
void flag(const Pen& p) {
    p.rect(0.2f, 0.1f, 0.07f, 0.8f, p.dark());
    // Starts at x = 0.27, the right edge of the pole (0.2 + 0.07).
    p.poly({{0.27f, 0.12f}, {0.85f, 0.25f}, {0.27f, 0.5f}}, p.c);
}
void gift(const Pen& p) {
    p.rect(0.15f, 0.42f, 0.7f, 0.46f, p.c);
    // The lid ends at 0.44, overlapping the box that begins at 0.42, so no seam shows between
    // them.
    p.rect(0.1f, 0.3f, 0.8f, 0.14f, p.light());
    p.rect(0.45f, 0.3f, 0.1f, 0.58f, p.dark());
    p.oval(0.38f, 0.24f, 0.1f, 0.07f, p.dark());
    p.oval(0.62f, 0.24f, 0.1f, 0.07f, p.dark());
}
void calendar(const Pen& p) {
    p.rect(0.15f, 0.2f, 0.7f, 0.65f, kWhite);
    p.rect(0.15f, 0.2f, 0.7f, 0.18f, p.c);
    // The cells stay inside the sheet, which ends at 0.85 both ways: the last column spans 0.69 to
    // 0.79 and the last row 0.71 to 0.79.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) p.rect(0.21f + k * 0.16f, 0.45f + r * 0.13f, 0.1f, 0.08f, p.dark());
}
void sword(const Pen& p) {
    p.poly({{0.78f, 0.12f}, {0.88f, 0.22f}, {0.38f, 0.7f}, {0.3f, 0.62f}}, p.light());
    // The guard runs across the blade's lower end, and the grip then carries on along the blade's
    // line.
    p.line(0.22f, 0.56f, 0.44f, 0.78f, 0.08f, p.c);
    p.line(0.32f, 0.68f, 0.14f, 0.86f, 0.1f, p.dark());
}
void infinity(const Pen& p) {
    p.ring(0.3f, 0.5f, 0.17f, 0.09f, p.c);
    p.ring(0.7f, 0.5f, 0.17f, 0.09f, p.c);
}
void bolt(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.dark());
    p.poly({{0.56f, 0.1f}, {0.28f, 0.56f}, {0.48f, 0.56f}, {0.42f, 0.9f}, {0.72f, 0.42f}, {0.52f, 0.42f}}, p.light());
}
void medal(const Pen& p) {
    p.poly({{0.3f, 0.05f}, {0.45f, 0.05f}, {0.55f, 0.45f}, {0.4f, 0.45f}}, kWhite.shade(-0.3f));
    p.poly({{0.55f, 0.05f}, {0.7f, 0.05f}, {0.6f, 0.45f}, {0.45f, 0.45f}}, Colour{200, 40, 40, 255});
    // The disc's top, 0.64 - 0.3 = 0.34, lies above the ribbon ends at 0.45 and hides them. The
    // ribbons keep fixed colours; the tint affects the disc and its star.
    p.disc(0.5f, 0.64f, 0.3f, p.dark());
    p.disc(0.5f, 0.64f, 0.25f, p.c);
    p.poly(starPoints(0.5f, 0.65f, 0.17f, 0.07f, 5), p.light());
}
void box(const Pen& p) {
    p.rect(0.1f, 0.1f, 0.8f, 0.8f, p.dark());
    p.rect(0.18f, 0.18f, 0.64f, 0.64f, p.c.shade(0.6f));
}
void disc(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.dark());
    p.disc(0.5f, 0.5f, 0.4f, p.c);
}
void play(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.c);
    // The corners average x = 0.503, so the triangle's centre of mass sits on the disc's centre
    // although its box lies to the right.
    p.poly({{0.38f, 0.28f}, {0.75f, 0.5f}, {0.38f, 0.72f}}, kWhite);
}
void percent(const Pen& p) {
    p.ring(0.28f, 0.28f, 0.12f, 0.08f, p.c);
    p.ring(0.72f, 0.72f, 0.12f, 0.08f, p.c);
    p.line(0.78f, 0.18f, 0.22f, 0.82f, 0.09f, p.c);
}
void pause(const Pen& p) {
    // The backing has its own part-transparent dark colour, so the caller's tint reaches the two
    // bars alone.
    p.disc(0.5f, 0.5f, 0.45f, Colour{40, 40, 40, 200});
    p.rect(0.32f, 0.26f, 0.12f, 0.48f, p.c);
    p.rect(0.56f, 0.26f, 0.12f, 0.48f, p.c);
}
void skull(const Pen& p) {
    p.disc(0.5f, 0.42f, 0.32f, p.c);
    p.rect(0.32f, 0.55f, 0.36f, 0.28f, p.c);
    p.disc(0.38f, 0.42f, 0.09f, kBlack);
    p.disc(0.62f, 0.42f, 0.09f, kBlack);
    // The three slots end at 0.83, the bottom of the jaw (0.55 + 0.28), so they cut through its
    // edge and leave teeth between them.
    for (int k = 0; k < 3; ++k) p.rect(0.36f + k * 0.1f, 0.7f, 0.05f, 0.13f, kBlack);
}
void battery(const Pen& p) {
    p.rect(0.15f, 0.28f, 0.64f, 0.44f, p.dark());
    p.rect(0.79f, 0.4f, 0.07f, 0.2f, p.dark());
    // Cells start at 0.2, 0.39 and 0.58; the last ends at 0.73, within the case that ends at 0.79.
    for (int k = 0; k < 3; ++k) p.rect(0.2f + k * 0.19f, 0.33f, 0.15f, 0.34f, p.c);
}
void crate(const Pen& p) {
    p.rect(0.12f, 0.2f, 0.76f, 0.66f, p.c);
    p.line(0.16f, 0.24f, 0.84f, 0.82f, 0.07f, p.dark());
    p.line(0.84f, 0.24f, 0.16f, 0.82f, 0.07f, p.dark());
    // Drawn after the diagonals so that it covers their upper ends, which start at y = 0.24 inside
    // this bar.
    p.rect(0.12f, 0.2f, 0.76f, 0.08f, p.dark());
}
void tag(const Pen& p) {
    p.poly({{0.1f, 0.5f}, {0.35f, 0.15f}, {0.9f, 0.15f}, {0.9f, 0.85f}, {0.35f, 0.85f}}, p.c);
    // The hole is painted white, not cut out, so it stays white on any background.
    p.disc(0.33f, 0.5f, 0.07f, kWhite);
}
void warning(const Pen& p) {
    p.poly({{0.5f, 0.06f}, {0.95f, 0.88f}, {0.05f, 0.88f}}, p.c);
    // The inner triangle is a fixed yellow, so the tint shows as the border around it.
    p.poly({{0.5f, 0.2f}, {0.83f, 0.8f}, {0.17f, 0.8f}}, Colour{255, 220, 60, 255});
    p.rect(0.46f, 0.36f, 0.08f, 0.26f, kBlack);
    p.disc(0.5f, 0.71f, 0.05f, kBlack);
}
void share(const Pen& p) {
    p.disc(0.5f, 0.5f, 0.45f, p.c);
    p.disc(0.32f, 0.5f, 0.08f, kWhite);
    p.disc(0.68f, 0.3f, 0.08f, kWhite);
    p.disc(0.68f, 0.7f, 0.08f, kWhite);
    p.line(0.32f, 0.5f, 0.68f, 0.3f, 0.05f, kWhite);
    p.line(0.32f, 0.5f, 0.68f, 0.7f, 0.05f, kWhite);
}
void head(const Pen& p) {
    p.rect(0.22f, 0.62f, 0.56f, 0.32f, p.c);
    // Overlaps the shoulders, whose top is at 0.62 while this disc reaches 0.64. The face keeps a
    // fixed colour; shoulders and cap follow the tint.
    p.disc(0.5f, 0.42f, 0.22f, Colour{236, 196, 160, 255});
    p.poly({{0.26f, 0.36f}, {0.5f, 0.14f}, {0.74f, 0.36f}}, p.dark());
}
void rifle(const Pen& p) {
    p.line(0.1f, 0.62f, 0.9f, 0.38f, 0.08f, p.dark());
    p.poly({{0.08f, 0.6f}, {0.34f, 0.52f}, {0.36f, 0.68f}, {0.12f, 0.78f}}, p.c);
}
void shield(const Pen& p) {
    p.poly({{0.15f, 0.15f}, {0.85f, 0.15f}, {0.85f, 0.5f}, {0.5f, 0.9f}, {0.15f, 0.5f}}, p.dark());
    p.poly({{0.22f, 0.22f}, {0.78f, 0.22f}, {0.78f, 0.48f}, {0.5f, 0.8f}, {0.22f, 0.48f}}, p.c);
}
void bomb(const Pen& p) {
    p.disc(0.45f, 0.58f, 0.32f, p.dark());
    p.disc(0.36f, 0.5f, 0.08f, p.light());
    p.line(0.62f, 0.3f, 0.78f, 0.14f, 0.06f, Colour{160, 120, 60, 255});
    p.disc(0.8f, 0.12f, 0.07f, Colour{255, 160, 40, 255});
}
void horn(const Pen& p) {
    p.poly({{0.12f, 0.45f}, {0.6f, 0.4f}, {0.88f, 0.2f}, {0.88f, 0.8f}, {0.6f, 0.6f}, {0.12f, 0.55f}}, p.c);
    p.rect(0.3f, 0.55f, 0.06f, 0.18f, p.dark());
}
void fist(const Pen& p) {
    p.poly({{0.2f, 0.3f}, {0.78f, 0.3f}, {0.85f, 0.45f}, {0.78f, 0.75f}, {0.3f, 0.75f}, {0.2f, 0.6f}}, p.c);
    // Lines at x = 0.35, 0.5 and 0.65 split the upper part into four fingers.
    for (int k = 0; k < 3; ++k) p.line(0.35f + k * 0.15f, 0.32f, 0.35f + k * 0.15f, 0.5f, 0.03f, p.dark());
    p.rect(0.28f, 0.75f, 0.42f, 0.15f, p.dark());
}
void hammer(const Pen& p) {
    p.line(0.25f, 0.85f, 0.6f, 0.35f, 0.08f, Colour{140, 100, 60, 255});
    p.poly({{0.4f, 0.28f}, {0.62f, 0.08f}, {0.9f, 0.36f}, {0.7f, 0.56f}}, p.c);
}
void wall(const Pen& p) {
    p.rect(0.1f, 0.3f, 0.8f, 0.6f, p.c);
    // Four blocks at a step of 0.22: the last runs from 0.76 to 0.9, flush with the wall's right
    // edge, and each bottom meets the wall's top at 0.3.
    for (int k = 0; k < 4; ++k) p.rect(0.1f + k * 0.22f, 0.15f, 0.14f, 0.15f, p.c);
    for (int r = 0; r < 3; ++r) p.rect(0.1f, 0.48f + r * 0.14f, 0.8f, 0.02f, p.dark());
}
void tower(const Pen& p) {
    p.poly({{0.3f, 0.9f}, {0.38f, 0.35f}, {0.62f, 0.35f}, {0.7f, 0.9f}}, p.c);
    p.rect(0.25f, 0.2f, 0.5f, 0.17f, p.dark());
    p.poly({{0.22f, 0.2f}, {0.5f, 0.06f}, {0.78f, 0.2f}}, p.c);
}
void cannon(const Pen& p) {
    p.line(0.3f, 0.6f, 0.88f, 0.3f, 0.16f, p.dark());
    p.disc(0.35f, 0.72f, 0.16f, p.c);
    p.rect(0.1f, 0.8f, 0.5f, 0.1f, p.dark());
}
void trap(const Pen& p) {
    p.oval(0.5f, 0.72f, 0.4f, 0.14f, p.dark());
    // Each spike is 0.15 wide, the same as the step, so neighbours touch at the base. The bases
    // lie on y = 0.72, the middle line of the oval.
    for (int k = 0; k < 5; ++k) p.poly({{0.16f + k * 0.15f, 0.72f}, {0.235f + k * 0.15f, 0.35f}, {0.31f + k * 0.15f, 0.72f}}, p.c);
}
void burst(const Pen& p) {
    p.poly(starPoints(0.5f, 0.5f, 0.48f, 0.22f, 8), p.c);
    p.disc(0.5f, 0.5f, 0.16f, p.light());
}
void net(const Pen& p) {
    for (int k = 0; k < 5; ++k) {
        p.line(0.1f + k * 0.2f, 0.1f, 0.1f + k * 0.2f, 0.9f, 0.04f, p.c);
        p.line(0.1f, 0.1f + k * 0.2f, 0.9f, 0.1f + k * 0.2f, 0.04f, p.c);
    }
}
void fire(const Pen& p) {
    p.poly({{0.5f, 0.05f}, {0.82f, 0.55f}, {0.72f, 0.85f}, {0.28f, 0.85f}, {0.18f, 0.55f}}, p.c);
    p.poly({{0.5f, 0.35f}, {0.66f, 0.65f}, {0.6f, 0.82f}, {0.4f, 0.82f}, {0.34f, 0.65f}}, Colour{255, 220, 80, 255});
}
void roar(const Pen& p) {
    p.disc(0.3f, 0.5f, 0.14f, p.c);
    // The waves fade as they grow: radii 0.30, 0.46 and 0.62 with alpha 205, 155 and 105. The
    // alpha formula stays within a byte up to k = 5; beyond that the cast would wrap.
    for (int k = 1; k <= 3; ++k) p.ring(0.3f, 0.5f, 0.14f + k * 0.16f, 0.05f, p.c.withAlpha(static_cast<uint8_t>(255 - k * 50)));
}
void plane(const Pen& p) {
    p.oval(0.5f, 0.5f, 0.4f, 0.09f, p.c);
    p.poly({{0.45f, 0.48f}, {0.6f, 0.48f}, {0.4f, 0.1f}, {0.32f, 0.1f}}, p.dark());
    // Mirror image of the wing above about y = 0.5, so change both together.
    p.poly({{0.45f, 0.52f}, {0.6f, 0.52f}, {0.4f, 0.9f}, {0.32f, 0.9f}}, p.dark());
    p.poly({{0.1f, 0.5f}, {0.2f, 0.3f}, {0.25f, 0.5f}}, p.dark());
}
void drop(const Pen& p) {
    p.poly({{0.5f, 0.08f}, {0.78f, 0.55f}, {0.22f, 0.55f}}, p.c);
    // The disc spans x = 0.22 to 0.78, exactly the triangle's base, so the two merge into one
    // outline.
    p.disc(0.5f, 0.62f, 0.28f, p.c);
    p.disc(0.4f, 0.6f, 0.07f, p.light());
}
void turn(const Pen& p) {
    p.ring(0.5f, 0.5f, 0.3f, 0.1f, p.c);
    p.poly({{0.7f, 0.3f}, {0.95f, 0.42f}, {0.7f, 0.6f}}, p.c);
}
void arrowUp(const Pen& p) {
    p.poly({{0.5f, 0.05f}, {0.92f, 0.5f}, {0.65f, 0.5f}, {0.65f, 0.95f}, {0.35f, 0.95f}, {0.35f, 0.5f}, {0.08f, 0.5f}}, p.c);
}
void arrowDown(const Pen& p) {
    // The same corners as arrowUp with y replaced by 1 - y.
    p.poly({{0.5f, 0.95f}, {0.92f, 0.5f}, {0.65f, 0.5f}, {0.65f, 0.05f}, {0.35f, 0.05f}, {0.35f, 0.5f}, {0.08f, 0.5f}}, p.c);
}

using SymbolFn = void (*)(const Pen&);

// Built once, on the first call. The transparent std::less<> lets find take a string_view without
// making a std::string for each lookup.
const std::map<std::string, SymbolFn, std::less<>>& symbols() {
    static const std::map<std::string, SymbolFn, std::less<>> table{
        {"coin", coin}, {"goldbar", goldbar}, {"star", star}, {"plus", plus}, {"cross", cross}, {"check", check},
        {"lock", lock}, {"heart", heart}, {"gear", gear}, {"phone", phone}, {"flag", flag}, {"gift", gift},
        {"calendar", calendar}, {"sword", sword}, {"infinity", infinity}, {"bolt", bolt}, {"medal", medal},
        {"box", box}, {"disc", disc}, {"play", play}, {"percent", percent}, {"pause", pause}, {"skull", skull},
        {"battery", battery}, {"crate", crate}, {"tag", tag}, {"warning", warning}, {"share", share},
        {"head", head}, {"rifle", rifle}, {"shield", shield}, {"bomb", bomb}, {"horn", horn}, {"fist", fist},
        {"hammer", hammer}, {"wall", wall}, {"tower", tower}, {"cannon", cannon}, {"trap", trap},
        {"burst", burst}, {"net", net}, {"fire", fire}, {"roar", roar}, {"plane", plane}, {"drop", drop},
        {"turn", turn}, {"arrow_up", arrowUp}, {"arrow_down", arrowDown}};
    return table;
}

}  // namespace

void drawSymbol(Canvas& canvas, std::string_view symbol, float x, float y, float size, Colour colour) {
    const auto it = symbols().find(symbol);
    // Checked before anything is painted, so an unknown name leaves the canvas as it was.
    if (it == symbols().end()) throw std::invalid_argument("unknown symbol \"" + std::string(symbol) + "\"");
    // Scales first, then moves: with x = 10, y = 20 and size 32, the unit point (0.5, 0.5) lands
    // on (26, 36). In the other order the offset itself would be multiplied by the size.
    it->second(Pen{canvas, Transform::translate(x, y).then(Transform::scaling(size, size)), colour});
}

}  // namespace artgen
