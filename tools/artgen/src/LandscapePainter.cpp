// Landscapes: battlefield layers (far strips = sky and far hills, tiles = near hills and the lane
// ground, close = foreground tufts and fences), darker with a moon for night, and the town map.
// Layers of one map are drawn from one panorama in world x, so neighbouring tiles join.
#include "PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace artgen {

namespace {

// Paints each landscape layer back to front, so a later fill hides whatever it overlaps.
// paintLandscape picks a painter by look; the three map painters turn the tile number into a world
// offset, worldLeft, as (tile - 1) times this width, so tile 2 starts at world x 682. Hills and
// objects are computed from world x and a stateless hash, never from a running random generator,
// so the tiles can be painted in any order. All the painters share fillBelow for hill outlines,
// while the map layers also share palette for scene and night colours.
constexpr int kTileWidth = 682;

struct Palette {
    Colour sky, skyLow, far, mid, ground, lane, grass, detail;
};

// Scenes count from 1 and are clamped to the four rows, so scene 0 gets the village plain colours
// and scene 7 those of the ruined town.
Palette palette(int scene, bool night) {
    static const Palette day[4] = {
        {{142, 200, 240, 255}, {196, 226, 246, 255}, {112, 148, 170, 255}, {96, 150, 72, 255},
         {120, 160, 70, 255}, {170, 146, 100, 255}, {70, 124, 50, 255}, {150, 90, 60, 255}},   // village plain
        {{150, 206, 232, 255}, {206, 232, 240, 255}, {90, 138, 122, 255}, {58, 106, 74, 255},
         {96, 140, 80, 255}, {150, 130, 90, 255}, {42, 96, 60, 255}, {40, 80, 50, 255}},       // river forest
        {{210, 196, 160, 255}, {236, 222, 190, 255}, {138, 122, 106, 255}, {122, 106, 74, 255},
         {150, 128, 90, 255}, {180, 150, 110, 255}, {96, 80, 60, 255}, {110, 100, 96, 255}},   // mountain pass
        {{154, 160, 176, 255}, {200, 204, 212, 255}, {106, 106, 122, 255}, {90, 90, 98, 255},
         {130, 130, 130, 255}, {160, 156, 150, 255}, {74, 74, 82, 255}, {120, 70, 60, 255}},   // ruined town
    };
    // This has to be a copy: the night branch edits the colours in place, and the static table
    // must stay in daylight for the next picture.
    Palette p = day[std::clamp(scene, 1, 4) - 1];
    if (night) {
        const Colour blue{20, 30, 70, 255};
        // These six keep a trace of their scene colour at night, since they are mixed towards blue
        // and then darkened. The two sky colours are replaced outright, so every scene has the
        // same night sky.
        for (Colour* c : {&p.far, &p.mid, &p.ground, &p.lane, &p.grass, &p.detail}) *c = c->mix(blue, 0.55f).shade(-0.25f);
        p.sky = Colour{18, 24, 52, 255};
        p.skyLow = Colour{40, 50, 90, 255};
    }
    return p;
}

// Repeatable scatter numbers. Unsigned arithmetic wraps by definition, so negative slots cast to
// uint32_t work too, and equal inputs give equal results in every run. Changing any constant here
// moves every star, house and tuft.
uint32_t hash(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Height profile of a hill line at world x: smooth sums of sines, seeded by the scene.
float ridge(float x, int scene, float scale) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, so the result stays within -1 to 1 and a caller's
    // amplitude is the true limit. The scene only shifts the phases; a smaller scale shortens the
    // waves.
    const float s = static_cast<float>(scene);
    return std::sin(x / (173.0f * scale) + s) * 0.5f + std::sin(x / (71.0f * scale) + 2 * s) * 0.3f +
           std::sin(x / (29.0f * scale) + 3 * s) * 0.2f;
}

// Builds a closed polygon: bottom left, the ridge from left to right, bottom right. With y growing
// downwards, the outline stays between top - amplitude and top + amplitude.
void fillBelow(Canvas& c, int worldLeft, float top, float amplitude, int scene, float scale, Colour colour, float bottom) {
    std::vector<Point> pts{{0, bottom}};
    // Stepping by 4 would miss the right edge when the width is no multiple of 4, so the last step
    // is cut short: 680 is followed by 682. That final point has the same world x as the first
    // point of the next tile, which makes the hill lines meet.
    for (int x = 0;; x = std::min(x + 4, c.width())) {
        pts.push_back({float(x), top + amplitude * ridge(float(worldLeft + x), scene, scale)});
        if (x == c.width()) break;
    }
    pts.push_back({float(c.width()), bottom});
    c.fillPolygon(pts, colour);
}

void scenery(Canvas& c, int worldLeft, float groundY, int scene, const Palette& p, bool night) {
    // One slot beyond each side is visited because an object can reach out of its own slot. A
    // house may start 59 into its slot and be over 76 wide, so one that crosses a seam has to be
    // drawn by both tiles.
    for (int slot = worldLeft / 120 - 1; slot <= (worldLeft + c.width()) / 120 + 1; ++slot) {
        const uint32_t h = hash(static_cast<uint32_t>(slot), static_cast<uint32_t>(scene));
        // About a third of the slots stay empty, which breaks up the even spacing of 120.
        if (h % 3 == 0) continue;
        // Position and size come from different bits of the hash, so they vary separately: the
        // offset runs from 0 to 59 and the size from 30 to 59.
        const float x = slot * 120.0f + (h >> 8) % 60 - worldLeft;
        const float size = 30 + (h >> 16) % 30;
        switch (scene) {
        case 1:  // houses with tiled roofs
            c.fillRect(x, groundY - size, size * 1.3f, size, p.detail.mix(p.ground, 0.4f));
            c.fillPolygon(std::vector<Point>{{x - 6, groundY - size}, {x + size * 0.65f, groundY - size * 1.6f},
                                             {x + size * 1.3f + 6, groundY - size}},
                          p.detail.shade(-0.3f));
            c.fillRect(x + size * 0.5f, groundY - size * 0.6f, size * 0.3f, size * 0.3f,
                       night ? Colour{250, 210, 110, 255} : p.detail.shade(-0.5f));
            break;
        case 2:  // pines
            c.fillRect(x + size * 0.4f, groundY - size * 0.5f, size * 0.2f, size * 0.5f, p.detail.shade(-0.4f));
            c.fillPolygon(std::vector<Point>{{x, groundY - size * 0.4f}, {x + size * 0.5f, groundY - size * 2.2f},
                                             {x + size, groundY - size * 0.4f}},
                          p.detail);
            break;
        case 3:  // boulders
            c.fillEllipse({x + size * 0.5f, groundY - size * 0.3f}, size * 0.8f, size * 0.5f, p.detail);
            c.fillEllipse({x + size * 0.3f, groundY - size * 0.5f}, size * 0.3f, size * 0.15f, p.detail.shade(0.2f));
            break;
        default:  // broken walls
            c.fillRect(x, groundY - size * 1.4f, size * 0.9f, size * 1.4f, p.detail.mix(p.mid, 0.5f));
            // Painting a notch in the sky colour over the wall's top edge makes it look broken, so
            // this has to follow the wall rectangle.
            c.fillPolygon(std::vector<Point>{{x - 1, groundY - size * 1.4f - 1}, {x + size * 0.5f, groundY - size * 1.0f},
                                             {x + size * 0.9f + 1, groundY - size * 1.6f}},
                          p.sky);
            c.fillRect(x + size * 0.2f, groundY - size, size * 0.2f, size * 0.3f, night ? Colour{230, 150, 60, 255} : kBlack);
            break;
        }
    }
}

Canvas farStrip(const Picture& pic) {
    const Palette p = palette(pic.scene, pic.night);
    Canvas c(pic.width, pic.height, p.sky);
    const float h = pic.height;
    c.fillRect(0, h * 0.35f, c.width(), h * 0.65f, p.skyLow);
    const int worldLeft = (pic.tile - 1) * kTileWidth;
    if (pic.night) {
        for (int i = 0; i < 40; ++i) {
            // The tile is part of the seed, so each tile has its own stars. The factor 7 keeps
            // scenes 1 to 4 apart: scene 3 gives 10 on tile 1 and 17 on tile 2.
            const uint32_t r = hash(static_cast<uint32_t>(i), static_cast<uint32_t>(pic.tile * 7 + pic.scene));
            c.fillEllipse({float(r % pic.width), float((r >> 10) % static_cast<uint32_t>(h * 0.5f))}, 1.5f, 1.5f, kWhite);
        }
        // Only tile 1 gets the moon, and below likewise the sun, so the joined panorama shows just
        // one.
        if (pic.tile == 1) c.fillEllipse({520, h * 0.22f}, 22, 22, Colour{245, 240, 210, 255});
    } else if (pic.tile == 1) {
        c.fillEllipse({520, h * 0.22f}, 26, 26, Colour{255, 236, 150, 255});
    }
    // Painted after the sky, so these hills hide any star behind them. The different scene
    // offsets, 5 and 9, keep the two ridges from running parallel, and scale 0.4 gives the
    // mountain pass steeper, tighter peaks.
    fillBelow(c, worldLeft, h * 0.55f, h * 0.18f, pic.scene + 5, pic.scene == 3 ? 0.4f : 1.0f, p.far.shade(0.15f), h);
    fillBelow(c, worldLeft, h * 0.75f, h * 0.12f, pic.scene + 9, 0.7f, p.far, h);
    return c;
}

Canvas groundTile(const Picture& pic) {
    const Palette p = palette(pic.scene, pic.night);
    Canvas c(pic.width, pic.height);
    const float h = pic.height;
    const int worldLeft = (pic.tile - 1) * kTileWidth;
    // Transparent above the near hills so the far strip (drawn behind, 200 px tall) shows.
    fillBelow(c, worldLeft, h * 0.34f, h * 0.03f, pic.scene, 1.3f, p.mid, h);
    // The lane band is measured in pixels from the bottom edge, not as a share of the height, so
    // it stays put when the picture height changes.
    const float laneTop = h - 240, laneBottom = h - 133;
    // Reaches from h - 264 to h - 109. The lane and grass painted later cover all but the top 18
    // pixels, which remain as a verge where the scenery stands.
    c.fillRect(0, laneTop - 24, c.width(), laneBottom - laneTop + 48, p.ground);
    scenery(c, worldLeft, laneTop - 18, pic.scene, p, pic.night);
    c.fillRect(0, laneTop - 6, c.width(), laneBottom - laneTop + 12, p.lane);
    for (int lane = 0; lane < 5; ++lane) {
        // Five rows, 26.75 apart, from h - 133 up to h - 240.
        const float y = h - (133 + lane * (240 - 133) / 4.0f);
        // Dashes start at world multiples of 40. On tile 2, 682 % 40 is 2, so the first one is at
        // x = 38, which is world x 720.
        for (int x = (worldLeft % 40 == 0 ? 0 : 40 - worldLeft % 40); x < c.width(); x += 40)
            c.fillRect(float(x), y, 18, 2, p.lane.shade(-0.12f));
    }
    c.fillRect(0, laneBottom + 6, c.width(), h - laneBottom - 6, p.grass);
    return c;
}

Canvas foreground(const Picture& pic) {
    const Palette p = palette(pic.scene, pic.night);
    Canvas c(pic.width, pic.height);
    const float h = pic.height;
    const int worldLeft = (pic.tile - 1) * kTileWidth;
    for (int slot = worldLeft / 90 - 1; slot <= (worldLeft + c.width()) / 90 + 1; ++slot) {
        // The seed differs from the one scenery uses, so the foreground does not repeat the rhythm
        // of the objects behind it. No slot is left empty here.
        const uint32_t r = hash(static_cast<uint32_t>(slot), static_cast<uint32_t>(pic.scene * 31 + 3));
        const float x = slot * 90.0f + (r >> 4) % 50 - worldLeft;
        const float size = 24 + (r >> 12) % 40;
        switch (r % 4) {
        case 0:  // grass tuft
            // Blade roots are 7 apart but tips 10 apart, so the tuft fans out: the blade for k = 2
            // leans from x + 14 to x + 20.
            for (int k = -2; k <= 2; ++k)
                c.fillPolygon(std::vector<Point>{{x + k * 7 - 5, h}, {x + k * 10, h - size}, {x + k * 7 + 5, h}}, p.grass.shade(-0.25f));
            break;
        case 1:  // fence post and rail
            c.fillRect(x, h - size * 1.6f, 10, size * 1.6f, p.detail.shade(-0.35f));
            c.fillRect(x - 30, h - size * 1.2f, 70, 7, p.detail.shade(-0.25f));
            break;
        case 2:  // rock
            c.fillEllipse({x, h - 6}, size * 0.7f, size * 0.45f, p.far.shade(-0.3f));
            break;
        default:  // sandbags
            for (int k = 0; k < 3; ++k) c.fillEllipse({x + k * 22.0f, h - 10}, 13, 9, p.lane.shade(-0.15f));
            c.fillEllipse({x + 11, h - 24}, 13, 9, p.lane.shade(-0.05f));
            break;
        }
    }
    return c;
}

// The town is a single picture, so its hills start at world x 0. Plots, gate and pond have fixed x
// positions up to 1110 and heights counted from the bottom edge.
Canvas town(const Picture& pic) {
    const float w = pic.width, h = pic.height;
    Canvas c(pic.width, pic.height, Colour{150, 200, 236, 255});
    fillBelow(c, 0, h * 0.2f, h * 0.04f, 7, 1.5f, Colour{110, 146, 170, 255}, h);
    fillBelow(c, 0, h * 0.28f, h * 0.03f, 2, 1.0f, pic.colour.shade(-0.15f), h);
    // The nearer hills dip no lower than 0.31 of the height, so starting the flat ground at 0.34
    // leaves no gap below them.
    c.fillRect(0, h * 0.34f, w, h * 0.66f, pic.colour);
    // Paths from the gate to the four building plots.
    const Colour path{190, 166, 120, 255};
    const Point gate{657, h - 188};
    for (const Point plot : {Point{408, h - 283}, Point{1110, h - 265}, Point{653, h - 520}, Point{920, h - 310}})
        c.strokeLine(gate, plot, 34, path);
    c.fillRect(0, h - 120, w, 40, path);
    c.fillEllipse({180, h - 300}, 120, 40, Colour{90, 150, 210, 255});
    return c;
}

}  // namespace

// An unknown look throws with the picture's name, so a typing error stops the run instead of
// producing an empty image.
Canvas paintLandscape(const Picture& p, TextPainter&) {
    if (p.look == "map_far") return farStrip(p);
    if (p.look == "map_tile") return groundTile(p);
    if (p.look == "map_close") return foreground(p);
    if (p.look == "town_map") return town(p);
    throw std::invalid_argument("unknown look \"" + p.look + "\" for " + p.name);
}

}  // namespace artgen
