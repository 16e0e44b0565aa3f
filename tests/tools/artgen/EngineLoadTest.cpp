// The engine loads every generated picture and sheet the way the game asks for them, with no
// missing-resource line.
#include "PackFiles.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

class EngineLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(test::resourceRoot());
        engine::FileUtils::getInstance().clearMissingResources();
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }
};

TEST_F(EngineLoadTest, EveryPictureLoadsAsTheCodeNamesIt) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    for (const Picture& p : test::repositoryManifest().pictures) {
        // Names given without an extension load with the append-".png" flag; whole names as they are.
        const bool whole = p.file() == p.name;
        engine::Texture2D* texture = cache.addImage(p.name, !whole);
        ASSERT_NE(texture, nullptr) << p.name;
        EXPECT_EQ(texture->pixelsWide(), p.width) << p.name;
        EXPECT_EQ(texture->pixelsHigh(), p.height) << p.name;
        cache.removeAllTextures();  // the whole pack at once would hold hundreds of megabytes
    }
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty());
}

TEST_F(EngineLoadTest, EverySheetGivesItsFrames) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    for (const Sheet& s : test::repositoryManifest().sheets) {
        frames.addSpriteFramesWithFile(s.plistFile());
        for (const Animation& a : s.animations)
            for (int i = 0; i < a.frames; ++i) {
                engine::SpriteFrame* f = frames.spriteFrameByName(a.frameName(i));
                ASSERT_NE(f, nullptr) << a.frameName(i);
                EXPECT_EQ(f->originalSize(), (engine::Size(float(a.width), float(a.height)))) << a.frameName(i);
            }
        for (const Glyph& g : s.glyphs) EXPECT_NE(frames.spriteFrameByName(g.name), nullptr) << g.name;
        frames.removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }
    EXPECT_TRUE(engine::FileUtils::getInstance().missingResources().empty());
}

}  // namespace
}  // namespace artgen
