// Battlefield layers as the field stacks them: far strips opaque, tiles clear above the near
// hills so the strips show, foregrounds clear over the lanes, night darker, tiles joining.
#include "PackFiles.h"
#include "PngFile.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Loads finished map layers by scene, day or night, and layer name, and reduces them to numbers
// that can be held against a threshold. A layer that cannot be read throws, which fails the
// running test before anything is measured. Brightness and the share of clear pixels are taken
// over whole layers or bands of rows; the joining test instead walks two touching edge columns row
// by row.
Canvas load(const std::string& name) {
    auto png = readPng(test::resourceRoot() + name + ".png");
    if (!png) throw std::runtime_error("missing " + name);
    return std::move(*png);
}

// Only pixels more than half opaque count, so clear areas do not sway the mean. A layer without
// such pixels gives 0.
double luma(const Canvas& c) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y).a > 128) {
                sum += c.pixel(x, y).luma();
                ++n;
            }
    return n ? sum / n : 0;
}

// Row `toRow` itself is left out. The band must lie inside the canvas and hold at least one row,
// as the pixel total is the divisor.
double clearShare(const Canvas& c, int fromRow, int toRow) {
    int clear = 0, total = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < c.width(); ++x, ++total) clear += c.pixel(x, y).a < 16;
    return static_cast<double>(clear) / total;
}

std::string set(int scene, bool night) { return "map/scene0" + std::to_string(scene) + (night ? "_night/" : "/"); }

// A day layer averaging 120 needs a night layer below 90.
TEST(LandscapeTest, NightSetsAreDarker) {
    for (int scene = 1; scene <= 4; ++scene)
        for (const char* layer : {"1", "3", "B1", "B2", "close2"})
            EXPECT_LT(luma(load(set(scene, true) + layer)), luma(load(set(scene, false) + layer)) * 0.75) << scene << layer;
}

TEST(LandscapeTest, LayersLeaveRoomForTheOnesBehind) {
    for (int scene = 1; scene <= 4; ++scene) {
        const Canvas tile = load(set(scene, false) + "2");
        const Canvas strip = load(set(scene, false) + "B2");
        const Canvas close = load(set(scene, false) + "close2");
        EXPECT_GT(clearShare(tile, 0, 140), 0.99) << "the far strip shows above the tile, scene " << scene;
        EXPECT_LT(clearShare(tile, 260, tile.height()), 0.01) << "the ground is solid, scene " << scene;
        EXPECT_LT(clearShare(strip, 0, strip.height()), 0.01) << "the far strip is opaque, scene " << scene;
        // Lanes lie 133-240 px above the tile's bottom; the foreground keeps clear of them.
        EXPECT_GT(clearShare(close, close.height() - 240, close.height() - 133), 0.9) << scene;
        EXPECT_LT(clearShare(close, close.height() - 20, close.height()), 0.95) << "the foreground has something in it";
    }
}

TEST(LandscapeTest, NeighbouringTilesJoin) {
    for (int t = 1; t < 5; ++t) {
        const Canvas left = load(set(1, false) + std::to_string(t));
        const Canvas right = load(set(1, false) + std::to_string(t + 1));
        int differ = 0;
        for (int y = 0; y < left.height(); ++y) {
            const Colour a = left.pixel(left.width() - 1, y), b = right.pixel(0, y);
            // A row counts once, whether its brightness jumps by more than 40 or solid ground
            // meets clear sky.
            differ += std::abs(a.luma() - b.luma()) > 40 || (a.a > 128) != (b.a > 128);
        }
        // The division is in whole numbers: a tile 320 pixels high allows at most 15 differing
        // rows.
        EXPECT_LT(differ, left.height() / 20) << "tiles " << t << " and " << t + 1;
    }
}

}  // namespace
}  // namespace artgen
