// Pixel checks on unit frames read from the generated sheets: sides by colour, roles by size,
// kinds by silhouette, and each act's motion visible from frame to frame.
#include "PackFiles.h"
#include "PngFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace artgen {
namespace {

using test::repositoryManifest;
using test::resourceRoot;

// Frames cut out of the generated sheets, cached per sheet.
class Frames {
public:
    // Finds the animation and the sheet that holds it, loads that sheet on first use, then copies
    // the frame's rectangle into a canvas of its own. Coordinates in the result count from the
    // frame's own corner, so they can be held against the manifest's anchor. An unknown animation
    // throws here, and an index the plist does not list throws from the map's `at`.
    Canvas frame(const std::string& animation, int index) {
        const Sheet* sheet = nullptr;
        // The lookup also fills in `sheet`, which is used only once the animation is known to
        // exist.
        const Animation* a = repositoryManifest().findAnimation(animation, &sheet);
        if (!a) throw std::runtime_error("no animation " + animation);
        // The first request for a sheet creates an empty entry, and the missing picture in it
        // marks the sheet as not loaded yet. Animations of one sheet share the entry, so its files
        // are read and decoded once.
        auto& loaded = m_sheets[sheet->base];
        if (!loaded.png) {
            loaded.png = readPng(resourceRoot() + sheet->pngFile());
            loaded.sheet = *test::parseSheet(test::readFile(resourceRoot() + sheet->plistFile()));
        }
        const engine::Rect& r = loaded.sheet.frames.at(a->frameName(index)).rect;
        const int x0 = static_cast<int>(r.origin.x), y0 = static_cast<int>(r.origin.y);
        Canvas out(static_cast<int>(r.size.width), static_cast<int>(r.size.height));
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) out.blend(x, y, loaded.png->pixel(x0 + x, y0 + y));
        return out;
    }

private:
    struct Loaded {
        std::optional<Canvas> png;
        test::SheetFrames sheet;
    };
    std::map<std::string, Loaded> m_sheets;
};

// One cache for the whole run, so later tests reuse the sheets that earlier ones loaded.
Frames& frames() {
    static Frames f;
    return f;
}

struct Box {
    // Starts inside out, so the first pixel found sets all four edges. If none is found, right
    // stays below left and the width and height come out negative.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    // Both edges belong to the box: columns 10 to 19 make a width of 10.
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// Pixels at half coverage or less are left out, so soft edges and faint shadows do not widen the
// box.
Box opaqueBox(const Canvas& c) {
    Box b;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (c.pixel(x, y).a > 128) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

struct Average {
    double r = 0, g = 0, b = 0, luma = 0;
};

// Averages the pixels that are at least about half opaque, from `fromRow` down, so the clear
// surroundings do not dilute the figure's colour. With no such pixel every field stays 0.
Average average(const Canvas& c, int fromRow = 0) {
    Average a;
    int n = 0;
    for (int y = fromRow; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Colour p = c.pixel(x, y);
            if (p.a < 128) continue;
            a.r += p.r;
            a.g += p.g;
            a.b += p.b;
            a.luma += p.luma();
            ++n;
        }
    if (n) a = {a.r / n, a.g / n, a.b / n, a.luma / n};
    return a;
}

// Share of pixels whose coverage or colour differs clearly, over the region from `fromRow` down.
double difference(const Canvas& a, const Canvas& b, int fromRow = 0) {
    int differ = 0, total = 0;
    // Canvases of different sizes are compared only where they overlap, counted from the top left
    // corner.
    for (int y = fromRow; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const Colour p = a.pixel(x, y), q = b.pixel(x, y);
            ++total;
            const bool coverage = (p.a > 128) != (q.a > 128);
            // Colour matters only where both pixels are solid, as a clear pixel's colour is not
            // seen. The distances in brightness, red and blue are added up, so several small
            // shifts can pass 60 together.
            const bool colour = p.a > 128 && q.a > 128 && std::abs(p.luma() - q.luma()) + std::abs(p.r - q.r) + std::abs(p.b - q.b) > 60;
            differ += coverage || colour;
        }
    // Clear pixels count in the total, so even a plain change of pose gives a small share; that is
    // why the thresholds below are fractions of a percent.
    return total ? static_cast<double>(differ) / total : 0;
}

TEST(SilhouetteTest, PlayerUnitsAreBlueAndEnemiesRed) {
    for (const char* player : {"p101_idle", "p102_idle", "p001_idle", "p104_idle"}) {
        const Average a = average(frames().frame(player, 0));
        // A lead of 20 in the average is asked for, so a grey or evenly mixed figure fails on
        // either side.
        EXPECT_GT(a.b, a.r + 20) << player;
    }
    for (const char* enemy : {"p201_idle", "p202_idle", "p224_idle", "p211_idle"}) {
        const Average a = average(frames().frame(enemy, 0));
        EXPECT_GT(a.r, a.b + 20) << enemy;
    }
}

TEST(SilhouetteTest, HeroesStandTallerThanSoldiersAndBossesTallerStill) {
    const int soldier = opaqueBox(frames().frame("p101_idle", 0)).height();
    const int hero = opaqueBox(frames().frame("p001_idle", 0)).height();
    const int boss = opaqueBox(frames().frame("p224_idle", 0)).height();
    // With a soldier 100 pixels high the hero must exceed 110, and a hero of 115 needs a boss
    // above 138.
    EXPECT_GT(hero, soldier * 1.1);
    EXPECT_GT(boss, hero * 1.2);
}

TEST(SilhouetteTest, FeetStandOnTheAnchor) {
    for (const char* name : {"p101_idle", "p001_idle", "p224_idle", "p214_idle", "p207_idle", "p120_idle", "p121_idle"}) {
        const Animation* a = repositoryManifest().findAnimation(name);
        const Box box = opaqueBox(frames().frame(name, 0));
        // For an anchor at row 148 the lowest solid pixel may lie from row 140 to 156. The next
        // two checks make sure the figure spans the anchor and does not stand beside it.
        EXPECT_NEAR(box.bottom, a->anchorY, 8) << name;
        EXPECT_GT(box.right, a->anchorX) << name;
        EXPECT_LT(box.left, a->anchorX) << name;
    }
}

TEST(SilhouetteTest, KindsOfTheSameSizeLookDifferent) {
    const char* kinds[] = {"p101_idle", "p102_idle", "p103_idle", "p104_idle", "p105_idle", "p106_idle", "p107_idle",
                           "p201_idle", "p204_idle", "p205_idle", "p209_idle", "p210_idle", "p211_idle", "p213_idle",
                           "p214_idle", "p215_idle", "p150_idle", "p151_idle", "p157_idle", "p156_idle"};
    std::vector<Canvas> idle;
    for (const char* k : kinds) idle.push_back(frames().frame(k, 0));
    // Each pair is compared once, 190 for the 20 kinds. In frames of 160 x 160 a pair must differ
    // in at least 103 pixels.
    for (size_t i = 0; i < idle.size(); ++i)
        for (size_t j = i + 1; j < idle.size(); ++j)
            EXPECT_GT(difference(idle[i], idle[j]), 0.004) << kinds[i] << " vs " << kinds[j];
}

TEST(SilhouetteTest, EachActMovesFromFrameToFrame) {
    struct Case {
        const char* animation;
        int a, b;
        double fromHeight;  // compare only below this share of the frame (legs for running)
    } cases[] = {{"p101_run", 0, 2, 0.6}, {"p001_run", 1, 5, 0.6}, {"p204_run", 0, 2, 0.6}, {"p101_attack", 0, 3, 0},
                 {"p102_attack", 0, 3, 0}, {"p001_attack", 1, 3, 0}, {"p101_idle", 0, 2, 0}, {"p214_attack", 0, 3, 0},
                 {"p157_tiaowu", 0, 5, 0}, {"p001_skill", 0, 4, 0}, {"e028_shouji", 0, 3, 0}, {"e003_bomb", 1, 4, 0}};
    for (const Case& c : cases) {
        const Canvas a = frames().frame(c.animation, c.a), b = frames().frame(c.animation, c.b);
        // The share is taken over the compared rows alone. For a run in a frame 160 pixels high
        // those are rows 96 to 159, so movement of the arms or head cannot stand in for the legs.
        EXPECT_GT(difference(a, b, static_cast<int>(a.height() * c.fromHeight)), 0.003) << c.animation;
    }
}

TEST(SilhouetteTest, HurtFlashesAndDeathFalls) {
    // The first hurt frame is the bright flash, held against the same unit at rest; the second,
    // checked next, has turned red.
    EXPECT_GT(average(frames().frame("p101_hurt", 0)).luma, average(frames().frame("p101_idle", 0)).luma + 40);
    const Average red = average(frames().frame("p201_hurt", 1));
    EXPECT_GT(red.r, red.g + 60);
    const Box standing = opaqueBox(frames().frame("p001_fall", 0));
    const Box lying = opaqueBox(frames().frame("p001_fall", 5));
    // The fall is judged by proportion: taller than wide in the first frame, wider than tall in
    // frame 5.
    EXPECT_GT(standing.height(), standing.width());
    EXPECT_GT(lying.width(), lying.height());
    EXPECT_GT(lying.left, 0) << "the fallen figure stays inside the frame";
}

}  // namespace
}  // namespace artgen
