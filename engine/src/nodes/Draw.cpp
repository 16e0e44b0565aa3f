/*
 * Turns shapes in local coordinates into world-space triangles and lines for the renderer.
 * `fullWindow` is the exception, as its corners skip `m_toWorld`.
 */
#include "engine/Draw.h"

namespace engine {

std::vector<Vec2> Draw::toWorld(const std::vector<Vec2>& points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(m_toWorld.apply(p));
    return out;
}

void Draw::solidPoly(const std::vector<Vec2>& points, Color4F color) {
    std::vector<Vec2> world = toWorld(points), triangles;
    // A fan around point 0: four points give triangles 0-1-2 and 0-2-3, fewer than three give
    // none. The fan matches the outline for convex polygons; a concave one may spill outside.
    for (std::size_t i = 1; i + 1 < world.size(); ++i) triangles.insert(triangles.end(), {world[0], world[i], world[i + 1]});
    if (!triangles.empty()) m_renderer.drawTriangles(triangles, color);
}

void Draw::solidRect(Vec2 o, Vec2 d, Color4F color) { solidPoly({o, {d.x, o.y}, d, {o.x, d.y}}, color); }

void Draw::rect(Vec2 o, Vec2 d, Color4F color, float lineWidth) {
    poly({o, {d.x, o.y}, d, {o.x, d.y}}, color, true, lineWidth);
}

void Draw::line(Vec2 from, Vec2 to, Color4F color, float lineWidth) { poly({from, to}, color, false, lineWidth); }

void Draw::poly(const std::vector<Vec2>& points, Color4F color, bool closed, float lineWidth) {
    // A single point makes no line and is not drawn.
    if (points.size() >= 2) m_renderer.drawLines(toWorld(points), color, lineWidth, closed);
}

void Draw::fullWindow(Size design, Color4F color) {
    m_renderer.drawTriangles({{0, 0}, {design.width, 0}, {design.width, design.height}, {0, 0},
                              {design.width, design.height}, {0, design.height}},
                             color);
}

}  // namespace engine
