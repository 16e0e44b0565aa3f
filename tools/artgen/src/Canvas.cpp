// Scanline rasteriser and blending for Canvas.
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace artgen {

namespace {

// Turns shapes into alpha coverage and blends them into a straight-alpha RGBA8 buffer. The public
// shape calls build outlines in floating point, apply the transform to the points, and end in
// fillContours, which measures how much of each pixel lies inside and passes that to blend. blend
// clips to the picture, so shapes may hang over any edge. This constant sets how many sample rows
// each pixel row gets; more rows give smoother near-horizontal edges and cost more time.
constexpr int kSubScanlines = 4;

}  // namespace

// Aims at one segment per 3 pixels of the larger radius's circumference, held between 12 and 160
// points. With rx = ry = 10 and detail 1 the circumference is about 62.8, which gives 20 points.
std::vector<Point> ellipsePoints(Point centre, float rx, float ry, float detail) {
    const float perimeter = 2 * kPi * std::max(rx, ry) * detail;
    const int n = std::clamp(static_cast<int>(perimeter / 3), 12, 160);
    std::vector<Point> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * i / n;
        pts.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return pts;
}

Canvas::Canvas(int width, int height, Colour fill)
    : m_width(width), m_height(height), m_rgba(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < m_rgba.size(); i += 4) {
        m_rgba[i] = fill.r;
        m_rgba[i + 1] = fill.g;
        m_rgba[i + 2] = fill.b;
        m_rgba[i + 3] = fill.a;
    }
}

Canvas::Canvas(int width, int height, std::vector<uint8_t> rgba)
    : m_width(width), m_height(height), m_rgba(std::move(rgba)) {
    // Keeps the buffer in step with the dimensions, which the index arithmetic elsewhere relies
    // on. A short buffer is padded with zeros, that is, transparent pixels.
    m_rgba.resize(static_cast<size_t>(width) * height * 4);
}

// Does no bounds check, unlike blend: x and y must lie inside the picture.
Colour Canvas::pixel(int x, int y) const {
    const uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::blend(int x, int y, Colour c, float coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_rgba[(static_cast<size_t>(y) * m_width + x) * 4];
    // An empty destination has no colour worth mixing, so at full coverage even a translucent
    // source is stored as it is.
    if (coverage >= 1.0f && (c.a == 255 || p[3] == 0)) {  // the common case: nothing to mix
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = c.a;
        return;
    }
    const float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0) return;
    const float da = p[3] / 255.0f;
    // Colour is weighted by alpha and divided by the resulting alpha, which returns it to straight
    // form. Opaque white at coverage 0.5 over opaque black: sa = 0.5, da = 1, oa = 1, so each
    // channel becomes 127.5 + 0.5 = 128 and alpha stays 255.
    const float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::clamp((s * sa + d * da * (1 - sa)) / oa + 0.5f, 0.0f, 255.0f));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::clamp(oa * 255.0f + 0.5f, 0.0f, 255.0f));
}

void Canvas::fillContours(const std::vector<std::vector<Point>>& contours, Colour c) {
    // The limits start inverted, so contours without points give y0 > y1 and return below.
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& contour : contours)
        for (const Point& p : contour) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(maxY)));
    if (y0 > y1) return;
    // The spare cells matter: a crossing clamped to m_width makes ib equal m_width, one past the
    // last pixel. The final loop leaves that cell out.
    std::vector<float> coverage(m_width + 2);
    std::vector<float> crossings;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        int spanMin = m_width, spanMax = -1;
        for (int s = 0; s < kSubScanlines; ++s) {
            // Samples the middle of each quarter row: y + 0.125, 0.375, 0.625 and 0.875.
            const float sy = y + (s + 0.5f) / kSubScanlines;
            crossings.clear();
            for (const auto& contour : contours) {
                const size_t n = contour.size();
                for (size_t i = 0; i < n; ++i) {
                    const Point a = contour[i], b = contour[(i + 1) % n];
                    // One end is inclusive and the other exclusive, so a vertex lying exactly on
                    // the sample row isn't counted twice where an edge passes through it.
                    // Horizontal edges match neither case, which also keeps b.y - a.y from being
                    // zero.
                    if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                        crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
                }
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings are taken in pairs, entering and leaving. A contour inside another
            // therefore cuts a hole, which strokeEllipse and strokeRect use to draw outlines.
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const float xa = std::clamp(crossings[i], 0.0f, static_cast<float>(m_width));
                const float xb = std::clamp(crossings[i + 1], 0.0f, static_cast<float>(m_width));
                if (xb <= xa) continue;
                const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                spanMin = std::min(spanMin, ia);
                spanMax = std::max(spanMax, ib);
                if (ia == ib) {
                    coverage[ia] += xb - xa;
                    continue;
                }
                // The end pixels get their covered fraction and those between get 1. A span from
                // 2.25 to 4.5 adds 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel 4.
                coverage[ia] += ia + 1 - xa;
                for (int x = ia + 1; x < ib; ++x) coverage[x] += 1.0f;
                coverage[ib] += xb - ib;
            }
        }
        for (int x = std::max(0, spanMin); x <= std::min(m_width - 1, spanMax); ++x)
            if (coverage[x] > 0) blend(x, y, c, coverage[x] / kSubScanlines);
    }
}

void Canvas::fillPolygon(std::span<const Point> points, Colour c, const Transform& t) {
    if (points.size() < 3) return;
    std::vector<Point> pts;
    pts.reserve(points.size());
    for (const Point& p : points) pts.push_back(t.apply(p));
    fillContours({pts}, c);
}

void Canvas::fillRect(float x, float y, float w, float h, Colour c, const Transform& t) {
    const Point pts[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    fillPolygon(pts, c, t);
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float radius, Colour c) {
    // Limited to half the shorter side, so that corner arcs can't overlap.
    radius = std::min({radius, w / 2, h / 2});
    std::vector<Point> pts;
    const Point corners[] = {{x + w - radius, y + radius}, {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius}, {x + radius, y + radius}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 6; ++i) {
            // Each corner sweeps a quarter turn in 7 points, starting at -90 degrees for the top
            // right one. As y grows downwards, the corners follow on clockwise and the 28 points
            // form one closed outline.
            const float a = kPi / 2 * (k - 1) + kPi / 2 * i / 6;
            pts.push_back({corners[k].x + radius * std::cos(a), corners[k].y + radius * std::sin(a)});
        }
    fillPolygon(pts, c);
}

void Canvas::fillEllipse(Point centre, float rx, float ry, Colour c, const Transform& t) {
    // The transform's scale goes in as detail, so an enlarged ellipse gets more points instead of
    // visible corners.
    fillPolygon(ellipsePoints(centre, rx, ry, t.scale()), c, t);
}

void Canvas::strokeLine(Point a, Point b, float width, Colour c, const Transform& t) {
    const Point d = b - a;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float r = width / 2;
    if (len > 0.001f) {
        // Perpendicular to the segment and half the width long. From (0,0) to (10,0) at width 4 it
        // is (0,2), so the quad spans y from -2 to 2. A segment of almost no length skips this
        // division, and an opaque one still leaves a dot from its caps.
        const Point n{-d.y / len * r, d.x / len * r};
        const Point quad[] = {a + n, b + n, b - n, a - n};
        fillPolygon(quad, c, t);
    }
    // Caps drawn as their own discs would double-blend translucent colours; keep caps for opaque strokes.
    if (c.a == 255) {
        fillEllipse(a, r, r, c, t);
        fillEllipse(b, r, r, c, t);
    }
}

void Canvas::strokePolyline(std::span<const Point> points, float width, Colour c, const Transform& t) {
    // Segments are drawn one by one; with opaque colours their round caps also fill the joints.
    for (size_t i = 0; i + 1 < points.size(); ++i) strokeLine(points[i], points[i + 1], width, c, t);
}

void Canvas::strokeEllipse(Point centre, float rx, float ry, float width, Colour c, const Transform& t) {
    auto outer = ellipsePoints(centre, rx + width / 2, ry + width / 2, t.scale());
    // A stroke wider than the shape shrinks the inner outline to a point, which leaves a filled
    // ellipse.
    auto inner = ellipsePoints(centre, std::max(0.0f, rx - width / 2), std::max(0.0f, ry - width / 2), t.scale());
    for (Point& p : outer) p = t.apply(p);
    for (Point& p : inner) p = t.apply(p);
    fillContours({outer, inner}, c);
}

void Canvas::strokeRect(float x, float y, float w, float h, float width, Colour c) {
    const std::vector<Point> outer{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The border lies wholly inside the given rectangle, whereas strokeEllipse centres its stroke
    // on the outline.
    const std::vector<Point> inner{{x + width, y + width}, {x + w - width, y + width},
                                   {x + w - width, y + h - width}, {x + width, y + h - width}};
    fillContours({outer, inner}, c);
}

void Canvas::tint(Colour c, float amount) {
    for (size_t i = 0; i < m_rgba.size(); i += 4) {
        if (m_rgba[i + 3] == 0) continue;
        const Colour mixed = Colour{m_rgba[i], m_rgba[i + 1], m_rgba[i + 2], 255}.mix(c.withAlpha(255), amount);
        m_rgba[i] = mixed.r;
        m_rgba[i + 1] = mixed.g;
        m_rgba[i + 2] = mixed.b;
    }
}

void Canvas::fade(float factor) {
    for (size_t i = 3; i < m_rgba.size(); i += 4)
        m_rgba[i] = static_cast<uint8_t>(std::clamp(m_rgba[i] * factor + 0.5f, 0.0f, 255.0f));
}

void Canvas::copyFrom(const Canvas& src, int x, int y) {
    for (int row = 0; row < src.height(); ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= m_height) continue;
        for (int col = 0; col < src.width(); ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= m_width) continue;
            const uint8_t* s = &src.m_rgba[(static_cast<size_t>(row) * src.m_width + col) * 4];
            std::copy(s, s + 4, &m_rgba[(static_cast<size_t>(ty) * m_width + tx) * 4]);
        }
    }
}

void Canvas::drawCanvas(const Canvas& src, int x, int y) {
    for (int row = 0; row < src.height(); ++row)
        for (int col = 0; col < src.width(); ++col) blend(x + col, y + row, src.pixel(col, row));
}

}  // namespace artgen
