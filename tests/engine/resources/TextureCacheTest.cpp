/*
 * Exercises the shared texture cache: loading with and without a background step, purging, and
 * reloading after the graphics context is lost. The fixture fills a temporary folder and makes it
 * the resource root, so cache keys are that root path plus the relative file name. The cache and
 * the default pixel format are process-wide state, which is why the fixture empties the cache
 * after each test and format changes are scoped. Background loads deliver their callbacks only
 * when the main thread drains its queue, so those tests alternate draining with short sleeps. The
 * last test runs on a headless app and compares what the renderer holds before and after the loss.
 */
#include "engine/FileUtils.h"
#include "engine/MainThread.h"
#include "engine/NullRenderer.h"
#include "engine/PixelConversion.h"
#include "engine/TextureCache.h"

#include "support/HeadlessApp.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace engine;
using testsupport::pngBytes;

namespace {
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two pictures differ in size, so a mix-up between them shows in the dimensions. The
        // third file exists but cannot be decoded, which separates a decoding failure from a
        // missing file.
        root.write("ui/btn.png", pngBytes(4, 2));
        root.write("ui/icon.png", pngBytes(3, 3));
        root.write("ui/bad.png", "not a png");
        FileUtils::getInstance().setResourceRoot(root.path());
        // The list of missing resources belongs to the FileUtils singleton. Entries left by an
        // earlier test would add to the count that AddExtensionFlagAndMisses checks.
        FileUtils::getInstance().clearMissingResources();
    }
    void TearDown() override { cache.removeAllTextures(); }

    testsupport::TempDir root;
    TextureCache& cache = TextureCache::getInstance();
};
}  // namespace

TEST_F(TextureCacheTest, AddExtensionFlagAndMisses) {
    testsupport::LogCapture log;
    // With the flag set, ".png" is added to a name that lacks it and a name that already has it
    // stays as it is. The three spellings used here therefore reach one entry and return the same
    // pointer.
    Texture2D* a = cache.addImage("ui/btn", true);
    ASSERT_TRUE(a);
    EXPECT_EQ(cache.addImage("ui/btn.png", true), a);
    EXPECT_EQ(cache.addImage("ui/btn.png"), a);
    EXPECT_EQ(a->pixelsWide(), 4);
    EXPECT_EQ(a->pixelsHigh(), 2);
    EXPECT_FALSE(cache.addImage("ui/btn"));  // names given whole load as they are
    EXPECT_FALSE(cache.addImage("ui/none", true));
    EXPECT_FALSE(cache.addImage("ui/bad.png"));
    // The three failed requests leave no entry behind, not even an empty one.
    EXPECT_EQ(cache.cachedCount(), 1u);
    auto& missing = FileUtils::getInstance().missingResources();
    // One entry for each failed request: "ui/btn" without its extension, "ui/none.png", and
    // "ui/bad.png", which is on disk but does not decode.
    EXPECT_EQ(missing.size(), 3u);
    EXPECT_EQ(log.count("ui/none.png"), 1);
}

TEST_F(TextureCacheTest, DefaultFormatIsRecordedAndScoped) {
    // A fatal check, because the later expectations assume that the outermost default is RGBA8888.
    ASSERT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGBA8888);
    Texture2D* first = nullptr;
    {
        ScopedPixelFormat low(PixelFormat::RGBA4444);
        first = cache.addImage("ui/btn.png");
        {
            // Scopes nest: leaving one restores the format that was in force when it began, here
            // RGBA4444, and not a fixed default.
            ScopedPixelFormat inner(PixelFormat::RGB565);
            EXPECT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGB565);
        }
        EXPECT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGBA4444);
    }
    EXPECT_EQ(Texture2D::defaultPixelFormat(), PixelFormat::RGBA8888);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixelFormat(), PixelFormat::RGBA4444);
    // A cache hit returns the existing texture in the format it was made with, even though the
    // default has gone back to RGBA8888 by now.
    EXPECT_EQ(cache.addImage("ui/btn.png"), first);
    EXPECT_EQ(first->pixelFormat(), PixelFormat::RGBA4444);
    // 4 wide by 2 high at 2 bytes per RGBA4444 pixel gives 16 bytes; RGBA8888 would take 32.
    EXPECT_EQ(first->memoryBytes(), 4u * 2 * 2);
}

TEST_F(TextureCacheTest, PurgeKeepsTexturesInUse) {
    // This reference counts besides the cache's own, which is what marks the texture as in use.
    // The raw pointer in the next line counts for nothing, so the purge may free that texture and
    // the pointer must not be followed afterwards.
    RefPtr<Texture2D> held = cache.addImage("ui/btn.png");
    Texture2D* loose = cache.addImage("ui/icon.png");
    ASSERT_TRUE(held && loose);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey(root.path() + "ui/btn.png"), held.get());
    EXPECT_FALSE(cache.textureForKey(root.path() + "ui/icon.png"));
    EXPECT_EQ(cache.addImage("ui/btn.png"), held.get());
    cache.removeAllTextures();
    EXPECT_EQ(cache.cachedCount(), 0u);
    // Emptying the cache drops its references, not the objects. The held texture leaves the cache
    // but stays in the list of live textures, which is the list a reload works from.
    const auto& live = Texture2D::liveTextures();
    EXPECT_NE(std::find(live.begin(), live.end(), held.get()), live.end());
}

TEST_F(TextureCacheTest, ReloadOneByOneCoversEveryLiveTexture) {
    std::vector<RefPtr<Texture2D>> textures;
    auto image = RefPtr<Image>::adopt(new Image());  // image textures keep theirs
    std::vector<uint8_t> rgba(5 * 7 * 4, 99);
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 5, 7));
    // The remainder by 4 picks the source and the remainder by 2 the format, so cached files and
    // strings are RGBA8888 while raw data and images are RGBA4444. Among the cached ones, i = 0
    // and 8 load the icon, i = 4 and 12 the button.
    for (int i = 0; i < 45; ++i) {
        ScopedPixelFormat format(i % 2 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888);
        auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
        switch (i % 4) {
            case 0: texture = cache.addImage(i % 8 ? "ui/btn.png" : "ui/icon.png"); break;
            case 1: ASSERT_TRUE(texture->initWithData(rgba.data(), 5, 7)); break;
            case 2: ASSERT_TRUE(texture->initWithString({"Hi", "Arial", 20, {64, 0}})); break;
            case 3: ASSERT_TRUE(texture->initWithImage(image.get())); break;
        }
        textures.push_back(texture);
    }
    // Taken from the live list, not from the vector: its 45 entries hold just 35 different
    // textures, since the 12 cached ones share two.
    std::size_t live = Texture2D::liveTextures().size();
    cache.initReload();
    EXPECT_EQ(cache.reloadCount(), int(live));
    EXPECT_EQ(cache.reloadCursor(), 0);
    EXPECT_TRUE(cache.isReloading());
    // Each call handles one texture and moves the cursor by one. The call that finishes the last
    // texture still returns true, and the one after it returns false.
    for (std::size_t i = 0; i < live; ++i) {
        EXPECT_TRUE(cache.reloadOneByOne());
        EXPECT_EQ(cache.reloadCursor(), int(i + 1));
    }
    EXPECT_FALSE(cache.isReloading());
    EXPECT_FALSE(cache.reloadOneByOne());
    // Starting again rewinds the cursor from the end to 0.
    cache.initReload();
    EXPECT_EQ(cache.reloadCursor(), 0);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // The format recorded by each texture must survive the reload, whatever default is in
        // force while it runs.
        EXPECT_EQ(textures[i]->pixelFormat(), i % 2 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888) << i;
        EXPECT_GT(textures[i]->pixelsWide(), 0) << i;
    }
    // Entry 2 was made from a string in a box 64 wide, so its width comes from that box and must
    // come back the same.
    EXPECT_EQ(textures[2]->contentSize().width, 64);
}

TEST_F(TextureCacheTest, AsyncCallbacksArriveInRequestOrderOnTheMainThread) {
    std::vector<std::string> order;
    for (const char* name : {"ui/icon", "ui/none", "ui/btn"}) {
        // The name is captured by value because the loop variable changes; the literal it points
        // to lives as long as the program. A failed load still calls back, with null, and keeps
        // its place in the order.
        cache.addImageAsync(name, [&order, name](Texture2D* t) { order.push_back(std::string(name) + (t ? "+" : "-")); }, true);
    }
    // The spin limit turns a callback that never comes into a failed expectation instead of a
    // hang. Callbacks run inside drain on this thread, so the vector needs no lock.
    for (int spin = 0; spin < 20000 && order.size() < 3; ++spin) {
        MainThread::drain();
        if (order.size() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"ui/icon+", "ui/none-", "ui/btn+"}));
    EXPECT_TRUE(cache.textureForKey(root.path() + "ui/btn.png"));
}

TEST_F(TextureCacheTest, AsyncCallbackOfAReleasedTargetIsSkipped) {
    struct Owner : Ref {
        int calls = 0;
        bool init() { return true; }
    };
    std::vector<std::string> order;
    RefPtr<Owner> kept(createAutoreleased<Owner>());
    // Holds the single reference that new gives. The pending request does not add one, so the
    // release below destroys the object.
    auto* dropped = new Owner();
    int droppedCalls = 0;
    cache.addImageAsync("ui/icon.png", [&droppedCalls](Texture2D*) { ++droppedCalls; }, false, dropped);
    cache.addImageAsync("ui/btn.png", [&, owner = kept.get()](Texture2D* t) {
        ++owner->calls;
        // The variable outside holds one reference, so a count above 1 shows that another is held
        // while the callback runs.
        EXPECT_GT(owner->referenceCount(), 1u) << "retained during the call";
        order.push_back(t ? "btn+" : "btn-");
    }, false, kept.get());
    // Released after the request and before the first drain, so the target is gone by the time its
    // callback would be due.
    dropped->release();
    // Waiting for the second request is enough: callbacks come in request order, so the turn of
    // the dropped one has passed when "btn+" appears.
    for (int spin = 0; spin < 20000 && order.empty(); ++spin) {
        MainThread::drain();
        if (order.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(order, std::vector<std::string>{"btn+"});
    EXPECT_EQ(kept->calls, 1);
    EXPECT_EQ(droppedCalls, 0);
    EXPECT_TRUE(cache.textureForKey(root.path() + "ui/icon.png")) << "the texture is still cached";
}

namespace {
// Checks the condition again after draining, so no sleep follows once it holds. It also returns
// when the limit runs out, so callers must check the outcome themselves.
void drainUntil(const std::function<bool()>& done) {
    for (int spin = 0; spin < 20000 && !done(); ++spin) {
        MainThread::drain();
        if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
}  // namespace

TEST_F(TextureCacheTest, AsyncTexturesTakeTheFormatInForceAtTheRequest) {
    struct Case {
        PixelFormat atRequest;
        PixelFormat atCompletion;
    };
    // The two formats differ in each case, so a texture made with the default of the wrong moment
    // is noticed.
    const Case cases[] = {{PixelFormat::RGBA4444, PixelFormat::RGBA8888},
                          {PixelFormat::RGB565, PixelFormat::RGBA4444},
                          {PixelFormat::RGBA8888, PixelFormat::RGB565}};
    for (const Case& c : cases) {
        // Each round asks for the same file. Without this the second round would find the texture
        // of the first, in the old format.
        cache.removeAllTextures();
        Texture2D* made = nullptr;
        bool called = false;
        PixelFormat defaultInCallback = PixelFormat::RGBA8888;
        {
            // This scope ends before anything is drained, so the requested format is no longer the
            // default when the callback runs.
            ScopedPixelFormat request(c.atRequest);
            cache.addImageAsync("ui/icon.png", [&](Texture2D* t) {
                made = t;
                called = true;
                defaultInCallback = Texture2D::defaultPixelFormat();
            });
        }
        ScopedPixelFormat completion(c.atCompletion);
        drainUntil([&] { return called; });
        ASSERT_TRUE(made);
        EXPECT_EQ(made->pixelFormat(), c.atRequest);
        EXPECT_EQ(defaultInCallback, c.atCompletion) << "the callback sees the default of its own time";
    }
}

TEST_F(TextureCacheTest, RequestsPendingAtExitAreDropped) {
    // Left undelivered on purpose: the process ends with them queued or decoded, and the leak
    // checker of the sanitizer build fails the test if any of them is lost rather than freed.
    int delivered = 0;
    for (int i = 0; i < 200; ++i) {
        cache.addImageAsync(i % 2 ? "ui/icon.png" : "ui/btn.png", [&delivered](Texture2D*) { ++delivered; });
    }
    // Gives the background work a chance to get through some requests, while nothing here drains
    // the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(delivered, 0) << "nothing is delivered outside the main thread's drain";
}

TEST_F(TextureCacheTest, RawTextureDataIsCappedInSize) {
    struct Case {
        int width;
        int height;
        bool made;
    };
    // The limit itself is allowed and one more is refused, on either side. A zero side is refused
    // too, and so is the last pair, whose product does not fit a 32-bit int.
    const Case cases[] = {{Image::kMaxSide, 1, true},   {1, Image::kMaxSide, true}, {Image::kMaxSide + 1, 1, false},
                          {1, Image::kMaxSide + 1, false}, {0, 4, false},            {0x7FFFFFFF, 0x7FFFFFFF, false}};
    // Large enough for a strip one pixel over the limit at 4 bytes per pixel. The last case is far
    // bigger than this buffer, so it must be refused before any pixel is read.
    const std::vector<uint8_t> pixels(std::size_t(Image::kMaxSide + 1) * 4, 7);
    testsupport::LogCapture log;
    for (const Case& c : cases) {
        auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
        EXPECT_EQ(texture->initWithData(pixels.data(), c.width, c.height), c.made) << c.width << "x" << c.height;
    }
}

TEST(TextureReload, AfterAContextLossEveryKindComesBackOneByOne) {
    testsupport::HeadlessApp app;
    app.resources().write("ui/pic.png", pngBytes(6, 3, {10, 200, 30, 255}));
    TextureCache& cache = TextureCache::getInstance();
    NullRenderer& renderer = app.renderer();
    auto image = RefPtr<Image>::adopt(new Image());
    std::vector<uint8_t> rgba(5 * 7 * 4);
    // The values wrap at 256, for example 37 * 7 = 259 becomes 3. Varied bytes make the hash
    // depend on the picture's contents.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(image->initWithRawData(rgba.data(), 5, 7));

    std::vector<RefPtr<Texture2D>> textures;
    struct Seen {
        Size size;
        uint64_t hash;
    };
    std::vector<Seen> before;
    for (int kind = 0; kind < 5; ++kind) {
        // Kind 3 is tested first because it is odd as well. Kinds 0, 2 and 4 get RGBA8888, kind 1
        // RGBA4444 and kind 3 RGB565.
        ScopedPixelFormat format(kind == 3 ? PixelFormat::RGB565 : kind % 2 ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888);
        RefPtr<Texture2D> texture;
        if (kind == 0) {
            texture = cache.addImage("ui/pic.png");
        } else {
            texture = RefPtr<Texture2D>::adopt(new Texture2D());
            bool made = false;
            switch (kind) {
                case 1: made = texture->initWithData(rgba.data(), 5, 7); break;
                case 2: made = texture->initWithString({"Hi", "Arial", 20, {64, 0}}); break;
                case 3: made = texture->initWithImage(image.get()); break;
                default: made = texture->initAsRenderTarget(16, 8); break;
            }
            ASSERT_TRUE(made) << kind;
        }
        ASSERT_TRUE(texture) << kind;
        // Size and hash come from the renderer, not from the texture object, so they describe what
        // the context really holds.
        before.push_back({renderer.textureSize(texture->name()), renderer.texturePixelHash(texture->name())});
        ASSERT_GT(before.back().size.width, 0) << kind;
        textures.push_back(texture);
    }
    EXPECT_NE(before[0].hash, 0u);
    EXPECT_NE(before[1].hash, before[3].hash) << "the formats differ, so do the bytes";

    renderer.contextLost();
    for (const auto& texture : textures) EXPECT_EQ(renderer.textureSize(texture->name()), Size()) << "gone with the context";

    cache.initReload();
    int steps = 0;
    while (cache.reloadOneByOne()) ++steps;
    // Each true return stands for one texture; the final false, which ends the loop, is not
    // counted.
    EXPECT_EQ(steps, cache.reloadCount());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        // Asked for again after the reload, so the comparison holds even if a texture has been
        // given another name.
        const TextureId name = textures[i]->name();
        EXPECT_EQ(renderer.textureSize(name), before[i].size) << i;
        EXPECT_EQ(renderer.texturePixelHash(name), before[i].hash) << i << ": the same pixels, in the same format";
    }
    EXPECT_NE(renderer.texturePixelHash(textures[0]->name()), 0u);
    textures.clear();
    // The cache outlives the app, so its textures are dropped here while the app's renderer still
    // exists.
    cache.removeAllTextures();
}
