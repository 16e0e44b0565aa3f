// Shared drawing state of one unit frame: the canvas, the unit-to-pixel transform and the
// figure's colours. Units: feet at (0, 0), x forward, y down, a soldier 100 units tall.
#pragma once

#include "Canvas.h"
#include "Manifest.h"
#include "Pose.h"

#include <cmath>
#include <vector>

namespace artgen {

struct FigureFrame {
    Canvas& canvas;
    Transform units;  // figure units -> pixels
    const Figure& figure;
    const Pose& pose;
    bool large;  // boss-sized frame

    Colour body() const { return figure.colour; }
    Colour back() const { return figure.colour.shade(-0.3f); }
    Colour dark() const { return figure.colour.shade(-0.55f); }

    void poly(const std::vector<Point>& pts, Colour c) const { canvas.fillPolygon(pts, c, units); }
    void rect(float x, float y, float w, float h, Colour c) const { canvas.fillRect(x, y, w, h, c, units); }
    void disc(Point p, float r, Colour c) const { canvas.fillEllipse(p, r, r, c, units); }
    void oval(Point p, float rx, float ry, Colour c) const { canvas.fillEllipse(p, rx, ry, c, units); }
    void line(Point a, Point b, float w, Colour c) const { canvas.strokeLine(a, b, w, c, units); }
    void ring(Point p, float r, float w, Colour c) const { canvas.strokeEllipse(p, r, r, w, c, units); }
    void flash(Point p, float r) const;
    void wheel(Point centre, float r) const;
};

// Direction of a limb at `angle` from hanging down, positive forward.
inline Point limbDirection(float angle) { return {std::sin(angle), std::cos(angle)}; }

void drawHuman(const FigureFrame& f);
void drawMount(const FigureFrame& f);      // horse, rider (motorbike)
void drawVehicle(const FigureFrame& f);    // car, tank
void drawStructure(const FigureFrame& f);  // bunker, watchtower, wall, sentry, cannon_tower, trap, post

}  // namespace artgen
