#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testsupport;

namespace {
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.resources().write("ui/btn.png", pngBytes(40, 20));
        writeSheet(app.resources(), "sheets/units", 64, 64,
                   {{"knight.png", Rect(0, 0, 20, 30), false, Vec2(2, -1), Size(26, 34)},
                    {"archer.png", Rect(32, 0, 10, 16), true, {}, {}}});
        SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheets/units.plist");
    }
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
    }

    static void expectUv(const Vertex& v, float u, float w) {
        EXPECT_NEAR(v.uv.x, u, 1e-6f);
        EXPECT_NEAR(v.uv.y, w, 1e-6f);
    }

    HeadlessApp app;
    AutoreleasePool::Scope pool;  // released before the harness ends
};
}  // namespace

TEST_F(SpriteTest, FromFileKeepsItsNameAndSize) {
    Sprite* sprite = Sprite::create("ui/btn", true);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sourceName(), "ui/btn.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    LogCapture log;
    EXPECT_FALSE(Sprite::create("ui/none.png"));
    EXPECT_EQ(log.count("ui/none.png"), 1);
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nobody.png"));
    EXPECT_FALSE(Sprite::createWithSpriteFrameName("nobody.png"));
    EXPECT_EQ(log.count("nobody.png"), 1);
}

TEST_F(SpriteTest, TrimmedFrameUsesUntrimmedSizeAndOffset) {
    Sprite* knight = Sprite::createWithSpriteFrameName("knight.png");
    ASSERT_TRUE(knight);
    EXPECT_EQ(knight->getContentSize(), Size(26, 34));
    EXPECT_EQ(knight->sourceName(), "knight.png");
    Vertex q[4];
    knight->buildQuad(q, AffineTransform::identity());
    // Centred in 26x34 (3, 2), moved by the offset (2, -1).
    EXPECT_EQ(q[0].position, Vec2(5, 1));
    EXPECT_EQ(q[3].position, Vec2(25, 31));
    expectUv(q[0], 0, 30.f / 64);
    expectUv(q[3], 20.f / 64, 0);
}

TEST_F(SpriteTest, ALoadedSheetIsNotLoadedAgain) {
    auto& frames = SpriteFrameCache::getInstance();
    SpriteFrame* knight = frames.spriteFrameByName("knight.png");
    ASSERT_EQ(frames.frameCount(), 2u);
    frames.addSpriteFramesWithFile("sheets/units.plist");
    frames.addSpriteFramesWithFile("sheets/units.plist", "sheets/units.png");
    frames.addSpriteFramesWithFile("sheets/units.plist", TextureCache::getInstance().addImage("ui/btn.png"));
    EXPECT_EQ(frames.frameCount(), 2u);
    EXPECT_EQ(frames.spriteFrameByName("knight.png"), knight) << "frames in use keep their identity";
}

TEST_F(SpriteTest, RotatedFrameMapsCornersBack) {
    Sprite* archer = Sprite::createWithSpriteFrameName("archer.png");
    ASSERT_TRUE(archer);
    EXPECT_EQ(archer->getContentSize(), Size(10, 16));
    Vertex q[4];
    archer->buildQuad(q, AffineTransform::identity());
    // Stored turned clockwise in a 16x10 region at (32, 0): upright top left = region top right.
    expectUv(q[2], 48.f / 64, 0);         // top left
    expectUv(q[3], 48.f / 64, 10.f / 64);  // top right
    expectUv(q[0], 32.f / 64, 0);         // bottom left
    expectUv(q[1], 32.f / 64, 10.f / 64);  // bottom right
}

TEST_F(SpriteTest, FlipMirrorsTheImageOnly) {
    Sprite* sprite = Sprite::create("ui/btn.png");
    Vertex plain[4], flipped[4];
    sprite->buildQuad(plain, AffineTransform::identity());
    sprite->setFlipX(true);
    sprite->buildQuad(flipped, AffineTransform::identity());
    EXPECT_EQ(flipped[0].position, plain[0].position);
    EXPECT_EQ(flipped[0].uv, plain[1].uv);
    EXPECT_EQ(flipped[2].uv, plain[3].uv);
    sprite->setFlipX(false);
    sprite->setFlipY(true);
    sprite->buildQuad(flipped, AffineTransform::identity());
    EXPECT_EQ(flipped[0].uv, plain[2].uv);
}

TEST_F(SpriteTest, ColourAndOpacityArePremultipliedIntoVertices) {
    Sprite* sprite = Sprite::create("ui/btn.png");
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(128);
    Vertex q[4];
    sprite->buildQuad(q, AffineTransform::identity());
    EXPECT_EQ(q[0].color, (Color4B{128, 64, 0, 128}));
}

TEST_F(SpriteTest, ReinitFromAFrameResetsFlipAnchorPositionAndSize) {
    Sprite* sprite = Sprite::create("ui/btn.png");
    sprite->setFlipX(true);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({5, 5});
    sprite->setScale(2);
    ASSERT_TRUE(sprite->initWithSpriteFrameName("knight.png"));
    EXPECT_FALSE(sprite->isFlipX());
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getPosition(), Vec2());
    EXPECT_EQ(sprite->getContentSize(), Size(26, 34));
    EXPECT_EQ(sprite->getScale(), 2);
}

TEST_F(SpriteTest, DisplayFrameAndAnimationHook) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("knight.png");
    SpriteFrame* archer = SpriteFrameCache::getInstance().spriteFrameByName("archer.png");
    sprite->displayAnimationFrame(archer);
    EXPECT_TRUE(sprite->isFrameDisplayed(archer));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 16));
}

TEST_F(SpriteTest, PurgeKeepsTexturesOfLiveSprites) {
    RefPtr<Sprite> sprite = Sprite::create("ui/btn.png");
    Texture2D* texture = sprite->getTexture();
    auto& textures = TextureCache::getInstance();
    auto& frames = SpriteFrameCache::getInstance();
    RefPtr<SpriteFrame> knight = frames.spriteFrameByName("knight.png");
    app.step();  // autoreleased, unused objects go at the frame's end
    Director::getInstance()->purgeCachedData();
    EXPECT_EQ(textures.addImage("ui/btn.png"), texture);
    EXPECT_TRUE(frames.hasSpriteFrame("knight.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("archer.png"));
    // The sheet lost frames, so it loads again.
    frames.addSpriteFramesWithFile("sheets/units.plist");
    EXPECT_TRUE(frames.hasSpriteFrame("archer.png"));
    textures.removeAllTextures();
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_GT(app.renderer().textureSize(texture->name()).width, 0);
}

TEST_F(SpriteTest, BatchNodeTakesOnlySpritesOfItsTexture) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheets/units.png");
    ASSERT_TRUE(batch);
    LogCapture log;
    batch->addChild(Sprite::createWithSpriteFrameName("knight.png"));
    batch->addChild(Sprite::create("ui/btn.png"));
    batch->addChild(Node::create());
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(log.count("SpriteBatchNode"), 2);
}

TEST_F(SpriteTest, ReloadAfterALostContextRecreatesEveryTexture) {
    RefPtr<Sprite> sprite = Sprite::create("ui/btn.png");
    RefPtr<Sprite> knight = Sprite::createWithSpriteFrameName("knight.png");
    app.renderer().contextLost();
    EXPECT_EQ(app.renderer().textureSize(sprite->getTexture()->name()), Size());
    auto& cache = TextureCache::getInstance();
    cache.initReload();
    int count = cache.reloadCount();
    EXPECT_EQ(count, int(Texture2D::liveTextures().size()));
    EXPECT_GE(count, 2);
    int calls = 0;
    while (cache.reloadOneByOne()) EXPECT_EQ(cache.reloadCursor(), ++calls);
    EXPECT_EQ(calls, count);
    EXPECT_EQ(app.renderer().textureSize(sprite->getTexture()->name()), Size(40, 20));
    EXPECT_EQ(app.renderer().textureSize(knight->getTexture()->name()), Size(64, 64));
}
