/*
 * Draws small scenes through the GLES2 renderer in a real window and compares draw counts or
 * read-back pixels with expected values. Quads are queued between beginFrame and endFrame, and
 * pixel() sees only what the latest endFrame read back. Positions run with y up from the bottom,
 * while samples count rows down from the top, so a quad at y 0 touches the window's bottom edge.
 */
#include "GLTestWindow.h"

#include "engine/Image.h"
#include "engine/TextureCache.h"

using namespace engine;
using screenshots::GLTest;

namespace {
using RGBA = std::array<uint8_t, 4>;
constexpr RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// 2x2: red, green on top; blue, white below.
TextureId quadrantTexture(Renderer& renderer) {
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return renderer.createTexture(2, 2, PixelFormat::RGBA8888, pixels);
}
}  // namespace

using GLES2RendererTest = GLTest;

// The counters must restart with each frame, because all cases share one renderer and compare
// exact totals. A, B, A has to stay at three draws: merging the two A quads would change the
// painting order.
TEST_F(GLES2RendererTest, BatchesConsecutiveQuadsByTextureAndBlend) {
    TextureId a = quadrantTexture(*renderer), b = quadrantTexture(*renderer);
    Vertex v[4];
    quad(v, Rect(0, 0, 10, 10));
    struct Case { const char* what; std::vector<std::pair<TextureId, BlendFunc>> quads; int draws; };
    const BlendFunc pre = BlendFunc::premultiplied(), straight = BlendFunc::straightAlpha();
    std::vector<std::pair<TextureId, BlendFunc>> hundred(100, {a, pre});
    const Case cases[] = {
        {"100 of one texture", hundred, 1},
        {"A, B, A", {{a, pre}, {b, pre}, {a, pre}}, 3},
        {"blend change", {{a, pre}, {a, straight}, {a, straight}}, 2},
        {"untextured run", {{0, pre}, {0, pre}, {a, pre}}, 2},
    };
    for (const Case& c : cases) {
        beginFrame();
        for (auto [texture, blend] : c.quads) renderer->drawQuad(texture, v, blend);
        endFrame();
        EXPECT_EQ(renderer->stats().drawCalls, c.draws) << c.what;
        EXPECT_EQ(renderer->stats().quads, int(c.quads.size())) << c.what;
    }
}

TEST_F(GLES2RendererTest, TexturedQuadShowsTheImageUpright) {
    TextureId texture = quadrantTexture(*renderer);
    Vertex v[4];
    // Covers the left half of the window. The samples sit near the quad's corners, away from its
    // middle where filtering could mix neighbouring texels; x 150 lies outside it.
    quad(v, Rect(0, 0, 100, 100));
    beginFrame();
    renderer->drawQuad(texture, v, BlendFunc::premultiplied());
    endFrame();
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(90, 10), kGreen);
    EXPECT_EQ(pixel(10, 90), kBlue);
    EXPECT_EQ(pixel(150, 50), kBlack);
}

TEST_F(GLES2RendererTest, FormatsUploadWithTheirLayout) {
    // 0xF00F holds the nibbles R 15, G 0, B 0, A 15, and 15 widens to 255. 0x07E0 sets just the
    // six green bits; the format has no alpha, so the texel must read as opaque.
    const uint16_t red4444 = 0xF00F, green565 = 0x07E0;
    TextureId low = renderer->createTexture(1, 1, PixelFormat::RGBA4444, &red4444);
    TextureId rgb = renderer->createTexture(1, 1, PixelFormat::RGB565, &green565);
    Vertex left[4], right[4];
    quad(left, Rect(0, 0, 50, 100));
    quad(right, Rect(50, 0, 50, 100));
    beginFrame();
    renderer->drawQuad(low, left, BlendFunc::premultiplied());
    renderer->drawQuad(rgb, right, BlendFunc::premultiplied());
    endFrame();
    EXPECT_EQ(pixel(25, 50), kRed);
    EXPECT_EQ(pixel(75, 50), kGreen);
}

TEST_F(GLES2RendererTest, OpacityScalesPremultipliedColour) {
    Vertex v[4];
    // Texture 0 draws the plain vertex colour. Half-opaque red is already premultiplied, so over
    // black it stays 128; multiplying by alpha once more would give about 64.
    quad(v, Rect(0, 0, 200, 100), Color4B{128, 0, 0, 128});
    beginFrame();
    renderer->drawQuad(0, v, BlendFunc::premultiplied());
    endFrame();
    EXPECT_NEAR(pixel(100, 50)[0], 128, 2);
}

TEST_F(GLES2RendererTest, NestedScissorsIntersectInWindowPixels) {
    // Design 100x50 on a 200x100 window: scale 2.
    Vertex v[4];
    quad(v, Rect(0, 0, 100, 50), Color4B{0, 0, 255, 255});
    beginFrame({100, 50});
    renderer->pushScissor(Rect(10, 10, 40, 30));
    renderer->pushScissor(Rect(30, 0, 60, 20));
    renderer->drawQuad(0, v, BlendFunc::premultiplied());
    renderer->popScissor();
    renderer->popScissor();
    endFrame();
    // Intersection (30,10)-(50,20) in design units = x 60..100, y from top 60..80 in pixels.
    EXPECT_EQ(pixel(61, 79), kBlue);
    EXPECT_EQ(pixel(99, 61), kBlue);
    // These four samples lie just outside one edge each. If the inner scissor replaced the outer
    // one instead of intersecting it, the clip would reach x 180 and y 100, and the samples at x
    // 102 and y 82 would turn blue.
    EXPECT_EQ(pixel(58, 70), kBlack);
    EXPECT_EQ(pixel(102, 70), kBlack);
    EXPECT_EQ(pixel(80, 58), kBlack);
    EXPECT_EQ(pixel(80, 82), kBlack);
}

TEST_F(GLES2RendererTest, RenderTargetBlendingAndTopRowFirstReadBack) {
    RenderTargetId target = renderer->createRenderTarget(40, 20);
    ASSERT_TRUE(target);
    // A target never drawn to must read as transparent: 40 x 20 x 4 = 3200 zero bytes. GL leaves
    // new texture storage undefined, so this needs an explicit clear or upload.
    EXPECT_EQ(renderer->readRenderTarget(target), std::vector<uint8_t>(40 * 20 * 4, 0));
    Vertex all[4], topRow[4];
    quad(all, Rect(0, 0, 40, 20), Color4B{0, 255, 0, 255});
    // With y up, the row from y 19 to 20 is the top one, which the read-back returns first.
    quad(topRow, Rect(0, 19, 40, 1), Color4B{255, 0, 0, 255});
    const Color4F clear{0, 0, 0, 0};
    renderer->beginRenderTarget(target, &clear);
    renderer->drawQuad(0, all, BlendFunc::premultiplied());
    renderer->drawQuad(0, topRow, {BlendFactor::One, BlendFactor::Zero});
    // Cut a hole: (ZERO, ONE_MINUS_SRC_ALPHA) with an opaque shape clears what it covers.
    Vertex hole[4];
    // Spans x 25 to 33 and y 4 to 12 from the bottom. Row 12 from the top is y 7 from the bottom,
    // inside the hole, while x 38 is to its right and stays green.
    quad(hole, Rect(25, 4, 8, 8), Color4B{255, 255, 255, 255});
    renderer->drawQuad(0, hole, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha});
    renderer->endRenderTarget();
    std::vector<uint8_t> pixels = renderer->readRenderTarget(target);
    auto at = [&](int x, int yFromTop) {
        const uint8_t* p = pixels.data() + (std::size_t(yFromTop) * 40 + x) * 4;
        return RGBA{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(5, 0), kRed);
    EXPECT_EQ(at(5, 1), kGreen);
    EXPECT_EQ(at(28, 20 - 8), (RGBA{0, 0, 0, 0}));
    EXPECT_EQ(at(38, 18), kGreen);

    // Drawn on screen, the target's texture is upright too (red on top).
    Vertex onScreen[4];
    // Scaled five times, so the red row fills window rows 0 to 4, and the hole starts at x 125,
    // clear of the samples at x 100.
    quad(onScreen, Rect(0, 0, 200, 100));
    beginFrame();
    renderer->drawQuad(renderer->renderTargetTexture(target), onScreen, BlendFunc::premultiplied());
    endFrame();
    EXPECT_EQ(pixel(100, 1), kRed);
    EXPECT_EQ(pixel(100, 50), kGreen);
}

TEST_F(GLES2RendererTest, LinesAndTrianglesDrawInTheirColour) {
    beginFrame();
    // The slanted edge is x + y = 100 with y up. Sample (10, 95) is about 5 above the bottom and
    // inside; (90, 5) is about 95 up and outside. The line, 4 wide, covers x 148 to 152.
    renderer->drawTriangles({{0, 0}, {100, 0}, {0, 100}}, Color4F{1, 0, 0, 1});
    renderer->drawLines({{150, 10}, {150, 90}}, Color4F{0, 1, 0, 1}, 4, false);
    endFrame();
    EXPECT_EQ(pixel(10, 95), kRed);
    EXPECT_EQ(pixel(90, 5), kBlack);
    EXPECT_EQ(pixel(150, 50), kGreen);
    EXPECT_EQ(pixel(160, 50), kBlack);
}

TEST_F(GLES2RendererTest, PixelsSurviveAContextLossAfterReload) {
    auto image = RefPtr<Image>::adopt(new Image());
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(image->initWithRawData(pixels, 2, 2));
    RefPtr<Texture2D> texture = TextureCache::getInstance().addImage(image.get(), "quadrants");
    ASSERT_TRUE(texture);
    Vertex v[4];
    quad(v, Rect(0, 0, 200, 100));
    // Returns a copy, since the next endFrame overwrites `frame`. The texture's name is read on
    // every draw, so an id changed by the reload is picked up.
    auto draw = [&] {
        beginFrame();
        renderer->drawQuad(texture->name(), v, BlendFunc::premultiplied());
        endFrame();
        return frame;
    };
    std::vector<uint8_t> before = draw();
    EXPECT_EQ(pixel(10, 10), kRed);

    ASSERT_TRUE(window->recreateContext());
    renderer->contextLost();
    draw();
    EXPECT_EQ(pixel(10, 10), kBlack);  // the stale texture id draws nothing

    TextureCache::getInstance().reloadAllTextures();
    EXPECT_EQ(draw(), before);
    // The cache is a singleton that outlives the test, so it is emptied while the renderer and its
    // context still exist.
    TextureCache::getInstance().removeAllTextures();
}
