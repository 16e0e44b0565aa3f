/*
 * Steps a headless app frame by frame to check how the reload screen restores textures, shows its
 * percentage, blocks touches and reports the return to the foreground. Tests fill the texture
 * cache with in-memory images, call ReloadLayer::node() to put the screen on the running scene,
 * then step and compare the cache's reload cursor with the layer's finished state. The cache is a
 * singleton that outlives a test, so the fixture empties it before it runs a scene. The last test
 * works without the fixture because it needs a director that has no scene.
 */
#include "app/ReloadLayer.h"
#include "support/HeadlessApp.h"

#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the foreground calls the reload screen makes.
class ProbeApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationWillEnterForeground() override { ++foregroundCalls; }
    int foregroundCalls = 0;
};

class ReloadLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TextureCache::getInstance().removeAllTextures();  // left by earlier tests of the run
        app.director().runWithScene(engine::Scene::create());
    }

    // In-memory textures the cache can re-create.
    void makeTextures(int n) {
        // Four bytes for each pixel of a 4 by 4 image make 64 bytes, all 0xFF.
        const std::vector<uint8_t> pixels(4 * 4 * 4, 0xFF);
        for (int i = 0; i < n; ++i) {
            auto image = engine::RefPtr<engine::Image>::adopt(new engine::Image());
            // A failed ASSERT here returns from this helper only, so the calling test would carry
            // on with fewer textures.
            ASSERT_TRUE(image->initWithRawData(pixels.data(), 4, 4));
            // Names restart at "t0" on each call. The test that calls this again without
            // dropTextures() still expects the new textures to raise the reload count, from 19 to
            // 21.
            textures.emplace_back(engine::TextureCache::getInstance().addImage(image.get(), "t" + std::to_string(i)));
        }
    }
    // Releases the fixture's references as well as the cache's, so that a test looping over cases
    // starts each one with a reload count of its own textures only.
    void dropTextures() {
        textures.clear();
        engine::TextureCache::getInstance().removeAllTextures();
    }
    ReloadLayer* screen() const {
        return dynamic_cast<ReloadLayer*>(app.director().getRunningScene()->getChildByTag(ReloadLayer::kTag));
    }
    int screens() const {
        int n = 0;
        // The comparison yields a bool that adds 0 or 1, so this counts the children that carry
        // the screen's tag, whatever their type.
        for (const auto& child : app.director().getRunningScene()->getChildren()) n += child->getTag() == ReloadLayer::kTag;
        return n;
    }
    // Finds the percentage by place, not by tag: it is the first label in the lower half of the
    // window. A screen must be on the running scene when this is called.
    std::string percentShown() const {
        for (const auto& child : screen()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->getPosition().y < app.director().getWinSize().height / 2) return label->getString();
        }
        return "";
    }

    // Members are destroyed in reverse order, so the textures are released while the headless app
    // still exists.
    testsupport::HeadlessApp app;
    ProbeApplication application;
    std::vector<engine::RefPtr<engine::Texture2D>> textures;
};

// A full-window handler ahead of the game's modal boxes, counting the touches it is offered.
class TouchProbe : public engine::Layer {
public:
    void registerWithTouchDispatcher() override {
        // If began stays 0 while the reload screen is up, the screen takes touches even ahead of
        // this priority.
        engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, -130, true);
    }
    bool ccTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

}  // namespace

TEST_F(ReloadLayerTest, ReloadFinishesWhateverHappensToTheScreensDrawing) {
    enum class Event { NoRenderer, Paused, SceneReplaced, ReplacedAndPaused };
    // The reload never waits for a draw: it ends within a few frames of the budget in each case.
    for (const Event event : {Event::NoRenderer, Event::Paused, Event::SceneReplaced, Event::ReplacedAndPaused}) {
        SCOPED_TRACE(static_cast<int>(event));
        dropTextures();
        makeTextures(19);
        // The held reference keeps the layer valid after its scene is replaced or the screen is
        // removed, so isFinished() and getParent() can still be asked.
        engine::RefPtr<ReloadLayer> layer(ReloadLayer::node());
        ASSERT_TRUE(layer);
        // One application serves all four cases, so its call count grows from case to case and
        // only the difference tells anything.
        const int callsBefore = application.foregroundCalls;
        // With 19 textures the budget is 19 / 20 + 1 = 1 a frame, so three frames leave 16 to go
        // and the event strikes in the middle of the reload.
        app.step(3);
        if (event == Event::NoRenderer) app.director().setRenderer(nullptr);
        if (event == Event::Paused || event == Event::ReplacedAndPaused) app.director().pause();
        if (event == Event::SceneReplaced || event == Event::ReplacedAndPaused) {
            app.director().replaceScene(engine::Scene::create());
        }
        EXPECT_TRUE(app.runUntil([&] { return layer->isFinished(); }, 30));
        EXPECT_GE(engine::TextureCache::getInstance().reloadCursor(), 19);
        EXPECT_EQ(application.foregroundCalls, callsBefore + 1);
        EXPECT_EQ(layer->getParent(), app.director().getRunningScene()) << "the screen covers the scene on stage";
        // Both are restored before the step: the screen's removal waits for the scheduler, which a
        // paused director holds back, and the next case needs a normal start.
        app.director().setRenderer(&app.renderer());
        app.director().resume();
        app.step();
        EXPECT_EQ(screens(), 0);
    }
}

TEST_F(ReloadLayerTest, TheScreenSwallowsTouchesUntilItIsDone) {
    auto* probe = engine::createAutoreleased<TouchProbe>();
    probe->setTouchEnabled(true);
    app.director().getRunningScene()->addChild(probe);
    makeTextures(19);
    ReloadLayer::node();
    app.tap({512, 384});
    EXPECT_EQ(probe->began, 0) << "a tap through the reload screen";
    // 19 textures finish on frame 20 and the screen leaves one tick later, so these 20 steps count
    // on the first tap having advanced the app as well.
    app.step(20);
    ASSERT_EQ(screens(), 0);
    app.tap({512, 384});
    EXPECT_EQ(probe->began, 1);
}

TEST_F(ReloadLayerTest, TexturesCreatedDuringTheReloadAreReloadedToo) {
    makeTextures(19);
    engine::RefPtr<ReloadLayer> layer(ReloadLayer::node());
    app.step(5);
    // Made while the host had no renderer attached: nothing to draw them with yet.
    app.director().setRenderer(nullptr);
    // These become textures[19] and textures[20]. Without a renderer their name stays 0, and they
    // join the pending reload, which raises its count to 21.
    makeTextures(2);
    app.director().setRenderer(&app.renderer());
    makeTextures(1);
    ASSERT_EQ(textures[19]->name(), 0u);
    // Twenty frames have now passed, at one texture each, and the 21st is still to do. The budget
    // was fixed when the screen opened: worked out again from 21 textures it would be 2 a frame,
    // and the reload would already be over.
    app.step(15);
    EXPECT_FALSE(layer->isFinished());
    app.step(2);
    EXPECT_TRUE(layer->isFinished()) << "two more textures, two more frames";
    const auto& cache = engine::TextureCache::getInstance();
    EXPECT_EQ(cache.reloadCount(), 21) << "the one made on the renderer needs no reload";
    EXPECT_EQ(cache.reloadCursor(), 21);
    EXPECT_NE(textures[19]->name(), 0u);
    EXPECT_NE(textures[20]->name(), 0u);
}

TEST_F(ReloadLayerTest, FramesUntilFinishedFollowTheBudget) {
    struct Case {
        int textures;
        int finishFrame;
    };
    // count / 20 + 1 textures a frame; the frame whose shown step finds nothing left finishes.
    for (const Case c : {Case{0, 1}, Case{19, 20}, Case{45, 16}}) {
        SCOPED_TRACE(testing::Message() << c.textures << " textures");
        dropTextures();
        makeTextures(c.textures);
        ReloadLayer* layer = ReloadLayer::node();
        ASSERT_NE(layer, nullptr);
        const int callsBefore = application.foregroundCalls;
        int frame = 0;
        // The cap of 100 frames turns a reload that never ends into a failed expectation instead
        // of a hang.
        while (!layer->isFinished() && frame < 100) {
            app.step();
            ++frame;
        }
        EXPECT_EQ(frame, c.finishFrame);
        EXPECT_EQ(engine::TextureCache::getInstance().reloadCursor(), c.textures);
        EXPECT_FALSE(layer->isVisible()) << "the finish texts are never drawn";
        EXPECT_EQ(application.foregroundCalls, callsBefore + 1);
        app.step();
        EXPECT_EQ(screens(), 0) << "removed on the next tick";
    }
}

TEST_F(ReloadLayerTest, CoversTheSceneAndShowsThePercentage) {
    makeTextures(45);
    ReloadLayer* layer = ReloadLayer::node();
    ASSERT_EQ(screen(), layer);
    EXPECT_EQ(layer->getZOrder(), ReloadLayer::kZOrder);
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_EQ(percentShown(), "0 %");
    app.step();
    EXPECT_EQ(engine::TextureCache::getInstance().reloadCursor(), 3);
    // 3 of 45 is 6.67 percent, and the fraction is cut off, not rounded.
    EXPECT_EQ(percentShown(), "6 %");
    // Frame 15 reloads the last three textures, so the label reads full while the layer is
    // unfinished. Only the next frame, which finds nothing left, ends it.
    app.step(14);
    EXPECT_EQ(percentShown(), "100 %");
    EXPECT_FALSE(layer->isFinished());
}

// With a count of zero there is no ratio to take, so the screen opens at the full percentage
// instead of "0 %".
TEST_F(ReloadLayerTest, NoTexturesReadsAHundredPercent) {
    ReloadLayer::node();
    EXPECT_EQ(percentShown(), "100 %");
}

TEST_F(ReloadLayerTest, ASecondLossLeavesOneScreenRestartedFromZero) {
    makeTextures(45);
    ReloadLayer::node();
    app.step(4);
    // Four frames at three textures each.
    ASSERT_EQ(engine::TextureCache::getInstance().reloadCursor(), 12);
    // The second call has to leave a single screen at once, before any step, and set the cursor
    // back to zero. The later step checks that no second screen turns up with the next tick.
    ReloadLayer::node();
    EXPECT_EQ(screens(), 1);
    EXPECT_EQ(engine::TextureCache::getInstance().reloadCursor(), 0);
    app.step();
    EXPECT_EQ(screens(), 1);
}

TEST_F(ReloadLayerTest, ScreenKeepsReloadingWhileTheDirectorIsPaused) {
    makeTextures(19);
    ReloadLayer* layer = ReloadLayer::node();
    app.director().pause();
    // The frame count is the same as without a pause, 19 textures and one finishing frame, so the
    // reload itself does not depend on the scheduler that pause() stops.
    app.step(20);
    EXPECT_TRUE(layer->isFinished());
    EXPECT_EQ(application.foregroundCalls, 1);
    app.step();
    EXPECT_EQ(screens(), 1) << "the removal waits for the scheduler";
    app.director().resume();
    app.step();
    EXPECT_EQ(screens(), 0);
}

// Uses no fixture, because its SetUp would start a scene. A cursor that is not below the count
// means that no reload was left pending when node() returned null.
TEST(ReloadLayerWithoutScene, NoRunningSceneMeansNoScreenAndNoPendingReload) {
    testsupport::HeadlessApp app;
    ASSERT_EQ(app.director().getRunningScene(), nullptr);
    EXPECT_EQ(ReloadLayer::node(), nullptr);
    const auto& textures = engine::TextureCache::getInstance();
    EXPECT_FALSE(textures.reloadCursor() < textures.reloadCount());
}
