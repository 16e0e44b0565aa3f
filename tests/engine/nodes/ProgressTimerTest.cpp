#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include "support/HeadlessApp.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

TEST(ProgressTimer, BarRectFollowsMidpointAndRate) {
    struct Case { Vec2 midpoint, rate; float percentage; Rect expected; };
    const Case cases[] = {
        {{0, 1}, {1, 0}, 37, {0, 0, 0.37f, 1}},
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {{0, 0}, {0, 1}, 60, {0, 0, 1, 0.6f}},
        {{0.5f, 0.5f}, {1, 1}, 100, {0, 0, 1, 1}},
        {{0, 0}, {1, 0}, 140, {0, 0, 1, 1}},
        {{0, 0}, {1, 0}, -5, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        Rect r = ProgressTimer::barRect(c.midpoint, c.rate, c.percentage);
        EXPECT_NEAR(r.minX(), c.expected.minX(), 1e-5f) << c.percentage;
        EXPECT_NEAR(r.maxX(), c.expected.maxX(), 1e-5f) << c.percentage;
        EXPECT_NEAR(r.minY(), c.expected.minY(), 1e-5f) << c.percentage;
        EXPECT_NEAR(r.maxY(), c.expected.maxY(), 1e-5f) << c.percentage;
    }
}

TEST(ProgressTimer, PercentageIsClampedAndDrivenByProgressTo) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    app.resources().write("bar.png", pngBytes(100, 10));
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getContentSize(), Size(100, 10));
    bar->setPercentage(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-1);
    EXPECT_EQ(bar->getPercentage(), 0);
    Scene* scene = Scene::create();
    scene->addChild(bar);
    app.director().runWithScene(scene);
    bar->runAction(ProgressTo::create(0.5f, 37));
    app.advance(1);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 37);
    EXPECT_EQ(app.renderer().stats().quads, 1);
    TextureCache::getInstance().removeAllTextures();
}
