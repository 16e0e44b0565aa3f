// The mask operations' output sizes, texture names, pixel format and the caller's render texture.
#include "WidgetFixture.h"

#include "engine/Clock.h"
#include "engine/Texture2D.h"
#include "view/widget/CMaskSprite.h"
#include "view/widget/ViewScaleTool.h"

using namespace engine;
using widgettest::WidgetFixture;

class MaskSpriteTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        app.resources().write("base.png", testsupport::pngBytes(200, 100, {0, 0, 0, 150}));
        app.resources().write("hole.png", testsupport::pngBytes(40, 40));
    }
    Sprite* base() const { return Sprite::create("base", true); }
    Sprite* hole() const { return Sprite::create("hole", true); }
};

TEST_F(MaskSpriteTest, EachPictureGetsTheNextNameAndStaysCached) {
    const int first = CMaskSprite::nextTextureNumber();
    Sprite* a = CMaskSprite::maskSpriteBlending(base(), hole(), 10, 10);
    Sprite* b = CMaskSprite::maskSpriteWithSprite(base(), hole(), -10, 0);
    ASSERT_TRUE(a && b);
    const std::string nameA = "masksprite_" + std::to_string(first) + ".png";
    const std::string nameB = "masksprite_" + std::to_string(first + 1) + ".png";
    EXPECT_EQ(TextureCache::getInstance().textureForKey(nameA), a->getTexture());
    EXPECT_EQ(TextureCache::getInstance().textureForKey(nameB), b->getTexture());
    EXPECT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGBA4444);
}

TEST_F(MaskSpriteTest, TheOutputTakesTheBasesScaledSize) {
    Sprite* scaled = base();
    scaled->setScale(0.5f);
    Sprite* out = CMaskSprite::maskSpriteWithSprite(scaled, hole(), 0, 0);
    EXPECT_EQ(out->getContentSize(), Size(100, 50));
    EXPECT_EQ(scaled->getBlendFunc(), BlendFunc::premultiplied()) << "blend functions are restored";
}

TEST_F(MaskSpriteTest, TheCallersRenderTextureIsOnlyRead) {
    RefPtr<RenderTexture> texture(CMaskSprite::maskSpriteWithSprite_RT1(base(), hole(), 0, 0));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getContentSize(), Size(200, 100));
    const unsigned references = texture->referenceCount();
    Sprite* stretched = hole();
    stretched->setScale(2);
    Sprite* out = CMaskSprite::maskSpriteWithSprite_RT2(texture.get(), stretched, 5, 5);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->getContentSize(), Size(200, 100));
    EXPECT_EQ(texture->referenceCount(), references);
    EXPECT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGBA4444);
    app.step(2);  // the pool drains: ASan sees no double release
    EXPECT_GE(texture->referenceCount(), 1u);
}

TEST_F(MaskSpriteTest, TheMillisecondClockIsTheWallClockWrappedToThirtyTwoBits) {
    struct Case {
        int64_t wallMs;
        int32_t before;
        int32_t after;  // one second later
    } cases[] = {
        {1767225600000, 1994041344, 1994042344},
        {2147483000, 2147483000, -2147483296},  // wraps past the largest int32
        {4294967000, -296, 704},                 // and past 2^32
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallMs);
        Clock::getInstance().useVirtualWallClock(c.wallMs);
        EXPECT_EQ(millisecondNow(), c.before);
        app.advance(1);
        EXPECT_EQ(millisecondNow(), c.after);
    }
}

TEST_F(MaskSpriteTest, ViewScalingFitsTheWindowAndLeavesAnEmptySpriteAlone) {
    struct Case {
        const char* name;
        void (*scale)(Sprite*);
        float expected;  // for the 200 x 100 base on the 1024 x 768 window
    } cases[] = {
        {"by height", &ViewScaleTool::FullScreenByHeight, 768.0f / 100},
        {"by width", &ViewScaleTool::FullScreenByWidth, 1024.0f / 200},
        {"to 50 units high", [](Sprite* s) { ViewScaleTool::SetScaleByHeight(s, 50); }, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = base();
        c.scale(sprite);
        EXPECT_FLOAT_EQ(sprite->getScale(), c.expected);
        Sprite* empty = Sprite::create();
        ASSERT_EQ(empty->getContentSize(), Size(0, 0));
        c.scale(empty);
        EXPECT_FLOAT_EQ(empty->getScale(), 1.0f);
    }
}
