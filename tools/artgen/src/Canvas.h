// An RGBA8 picture (straight alpha, rows top to bottom) with the few anti-aliased primitives
// the placeholder painters need. Every shape may go through a Transform.
#pragma once

#include "Colour.h"
#include "Transform.h"

#include <cstdint>
#include <span>
#include <vector>

namespace artgen {

class Canvas {
public:
    Canvas(int width, int height, Colour fill = kClear);
    // Takes rows of RGBA8 pixels as they are; the size must be width * height * 4.
    Canvas(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    Colour pixel(int x, int y) const;

    // Source-over blend of one pixel; coverage 0..1 scales the colour's alpha.
    void blend(int x, int y, Colour c, float coverage = 1.0f);

    void fillRect(float x, float y, float w, float h, Colour c, const Transform& t = {});
    void fillRoundRect(float x, float y, float w, float h, float radius, Colour c);
    void fillPolygon(std::span<const Point> points, Colour c, const Transform& t = {});
    void fillEllipse(Point centre, float rx, float ry, Colour c, const Transform& t = {});
    // A thick segment with round caps.
    void strokeLine(Point a, Point b, float width, Colour c, const Transform& t = {});
    void strokePolyline(std::span<const Point> points, float width, Colour c, const Transform& t = {});
    void strokeEllipse(Point centre, float rx, float ry, float width, Colour c, const Transform& t = {});
    void strokeRect(float x, float y, float w, float h, float width, Colour c);

    // Mixes every visible pixel towards a colour (hurt flashes, pressed buttons), alpha kept.
    void tint(Colour c, float amount);
    // Scales every pixel's alpha by a factor in 0..1.
    void fade(float factor);
    // Copies another canvas in at (x, y), replacing the pixels (sheet packing).
    void copyFrom(const Canvas& src, int x, int y);
    // Source-over composition of another canvas at (x, y).
    void drawCanvas(const Canvas& src, int x, int y);

private:
    // Even-odd scanline fill of one or more closed contours, 4 sub-scanlines per pixel.
    void fillContours(const std::vector<std::vector<Point>>& contours, Colour c);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_rgba;
};

// Points of an ellipse outline, with enough segments for a smooth edge at `detail` times that size.
std::vector<Point> ellipsePoints(Point centre, float rx, float ry, float detail = 1.0f);

}  // namespace artgen
