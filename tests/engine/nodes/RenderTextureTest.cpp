#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace testsupport;

TEST(RenderTexture, SizesBelowOneGiveNull) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    LogCapture log;
    EXPECT_FALSE(RenderTexture::create(0, 0));
    EXPECT_FALSE(RenderTexture::create(10, 0));
    RenderTexture* rt = RenderTexture::create(30, 20);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(30, 20));
}

TEST(RenderTexture, ReadsBackAndSavesPlainNamesOnly) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    RenderTexture* rt = RenderTexture::create(30, 20);
    rt->beginWithClear(1, 0, 0, 1);
    rt->drawNode(Node::create());
    rt->end();
    Image* image = rt->newImage();
    EXPECT_EQ(image->width(), 30);
    EXPECT_EQ(image->height(), 20);
    RefPtr<Texture2D> cached = TextureCache::getInstance().addImage(image, "snapshot");
    EXPECT_EQ(TextureCache::getInstance().textureForKey("snapshot"), cached.get());

    LogCapture log;
    for (const char* bad : {"../a.png", "/tmp/a.png", "sub/a.png", ""}) EXPECT_FALSE(rt->saveToFile(bad)) << bad;
    EXPECT_TRUE(rt->saveToFile("shot.png"));
    EXPECT_TRUE(std::filesystem::exists(app.writable().path() + "shot.png"));
    TextureCache::getInstance().removeAllTextures();
}

TEST(ClippingNode, PushesItsWorldRectAndClipsTouches) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    Scene* scene = Scene::create();
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 100, 50));
    clip->setPosition({200, 100});
    Node* inside = Node::create();
    clip->addChild(inside);
    scene->addChild(clip);
    app.director().runWithScene(scene);
    EXPECT_TRUE(inside->clipRectContains({250, 120}));
    EXPECT_FALSE(inside->clipRectContains({350, 120}));
    EXPECT_EQ(clip->worldClipRect(), Rect(200, 100, 100, 50));
    app.step();
    EXPECT_EQ(app.renderer().scissorsPushed(), std::vector<Rect>{Rect(200, 100, 100, 50)});
    EXPECT_EQ(app.renderer().scissorDepth(), 0);
}

TEST(Scale9Sprite, CornersKeepTheirSizeWhenStretched) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    app.resources().write("panel.png", pngBytes(30, 30));
    Scale9Sprite* panel = Scale9Sprite::create("panel.png", Rect(10, 10, 10, 10));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getOriginalSize(), Size(30, 30));
    panel->setPreferredSize({200, 100});
    Scene* scene = Scene::create();
    scene->addChild(panel);
    app.director().runWithScene(scene);
    app.step();
    EXPECT_EQ(app.renderer().stats().quads, 9);
    EXPECT_EQ(app.renderer().stats().drawCalls, 1);
    TextureCache::getInstance().removeAllTextures();
}

TEST(Draw, PrimitivesReachTheRendererInWorldUnits) {
    HeadlessApp app;
    AutoreleasePool::Scope pool;
    Draw draw(app.renderer(), AffineTransform{1, 0, 0, 1, 10, 20});
    app.renderer().beginFrame({});
    draw.solidRect({0, 0}, {5, 5}, {1, 0, 0, 1});
    draw.rect({0, 0}, {5, 5}, {1, 0, 0, 1}, 2);
    draw.line({0, 0}, {5, 5}, {1, 0, 0, 1});
    draw.fullWindow(app.director().getWinSize(), {0, 0, 0, 0.5f});
    draw.poly({{0, 0}}, {1, 1, 1, 1});  // one point: nothing to draw
    app.renderer().endFrame();
    EXPECT_EQ(app.renderer().trianglesDrawn(), 2);
    EXPECT_EQ(app.renderer().linesDrawn(), 2);
}
