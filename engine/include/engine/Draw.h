// Primitives for a node's draw(): rectangles, lines and polygons in the node's own space, and a
// fill of the whole window. Colours have straight alpha.
#pragma once

#include "engine/Renderer.h"

#include <vector>

namespace engine {

class Draw {
public:
    Draw(Renderer& renderer, const AffineTransform& nodeToWorld) : m_renderer(renderer), m_toWorld(nodeToWorld) {}

    // The rectangle between two opposite corners.
    void solidRect(Vec2 origin, Vec2 destination, Color4F color);
    void rect(Vec2 origin, Vec2 destination, Color4F color, float lineWidth = 1);
    void line(Vec2 from, Vec2 to, Color4F color, float lineWidth = 1);
    void poly(const std::vector<Vec2>& points, Color4F color, bool closed = true, float lineWidth = 1);
    // A convex polygon, filled.
    void solidPoly(const std::vector<Vec2>& points, Color4F color);
    // The whole design area (window coordinates, whatever the node's transform).
    void fullWindow(Size designSize, Color4F color);

private:
    std::vector<Vec2> toWorld(const std::vector<Vec2>& points) const;

    Renderer& m_renderer;
    AffineTransform m_toWorld;
};

}  // namespace engine
