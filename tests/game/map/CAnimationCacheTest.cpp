// The animation cache: the texture table's first record wins a name, missing frames cache nothing,
// and the preload queue drains from its end with its percentage.
#include "BattleFixture.h"

#include "view/map/CAnimationCache.h"

#include "engine/SpriteFrameCache.h"

namespace battletest {
namespace {

// Each test writes texture and sound records, calls load(), and then asks the CAnimationCache
// singleton by name. A record is built on the first request or by PreLoadImageUpdate(), which
// takes one queued name per call, and building it also binds its sound.
class CAnimationCacheTest : public BattleFixture {};

TEST_F(CAnimationCacheTest, TheLowerIdWinsANameUsedTwice) {
    texture(50, "dup_idle", 2, "fx/b", "", -1, 10, 20);
    // Id 50 is written first, yet id 30 must win, so the order of the ids decides and not the
    // order of the calls. The different frame counts and anchors tell which record was taken.
    texture(30, "dup_idle", 3, "fx/a", "", -1, 70, 90);
    load();
    CAnimationCache::CAnimData* data = CAnimationCache::GetInstance()->GetAnimation("dup_idle");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_iFrameCount, 3);
    EXPECT_EQ(data->m_iAnchorX, 70);
    EXPECT_EQ(data->m_iAnchorY, 90);
    EXPECT_EQ(data->m_iWidth, kFrameSize);
    EXPECT_EQ(data->m_iHeight, kFrameSize);
    EXPECT_EQ(data->m_strFirstFrame, "dup_idle0000");
    EXPECT_EQ(data->m_pAnimation->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(data->m_pAnimation->getDelayPerUnit(), 0.08f);
    EXPECT_EQ(CAnimationCache::GetInstance()->GetAnimation("dup_idle"), data) << "built once, then looked up";
}

TEST_F(CAnimationCacheTest, AMissingFrameShowsTheBoxAndCachesNothingSoARetryAsksAgain) {
    // The 3 leaves out the frame with index 3, so the box names six0003 while the other five
    // frames exist.
    texture(40, "six", 6, "fx/six", "", 3);
    load();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_EQ(CAnimationCache::GetInstance()->GetAnimation("six"), nullptr);
        // The count grows by one with each attempt: a remembered failure would leave it at 1 on
        // the second.
        ASSERT_EQ(boxes().size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(boxes().back().text, " 貼圖錯誤[six0003] ");
        EXPECT_EQ(boxes().back().title, "當機了");
    }
}

TEST_F(CAnimationCacheTest, UnknownNamesAndSoundsAnswerNullWithoutABox) {
    texture(41, "quiet", 2);
    load();
    CAnimationCache* cache = CAnimationCache::GetInstance();
    EXPECT_EQ(cache->GetAnimation("nobody"), nullptr);
    ASSERT_NE(cache->GetAnimation("quiet"), nullptr);
    EXPECT_EQ(cache->GetSndOfAnim("quiet"), nullptr) << "an empty sound name binds nothing";
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CAnimationCacheTest, PreloadDrainsFromTheEndCountsFailuresAndPreloadsBoundSounds) {
    texture(1, "first", 2);
    texture(2, "second", 2, "fx/sheet", "sound/second.wav");
    sound(2000021, "sound/second.wav");
    load();
    CAnimationCache* cache = CAnimationCache::GetInstance();
    EXPECT_EQ(cache->getPreloadPercent(), 100) << "nothing queued";
    EXPECT_TRUE(cache->isPreLoadFinished());
    cache->AddToPreLoad("first");
    cache->AddToPreLoad("missing");
    // The return value is the queue's length after adding, and the unknown name before it counts
    // too.
    EXPECT_EQ(cache->AddToPreLoad("second"), 3);
    EXPECT_EQ(cache->getPreloadPercent(), 0);

    cache->PreLoadImageUpdate(0.1f);
    // One of three names is done, and 33.3 is cut to 33; after the second it is 66, not 67.
    EXPECT_EQ(cache->getPreloadPercent(), 33);
    EXPECT_NE(cache->GetSndOfAnim("second"), nullptr) << "the last queued name loads first";
    EXPECT_EQ(cache->GetSndOfAnim("first"), nullptr);
    bool preloaded = false;
    for (const engine::AudioCall& call : services().audio().calls()) {
        // The path is searched for the file name, so a folder in front of it does not matter.
        preloaded |= call.op == "loadEffect" && call.path.find("second.wav") != std::string::npos;
    }
    EXPECT_TRUE(preloaded);

    cache->PreLoadImageUpdate(0.1f);
    EXPECT_EQ(cache->getPreloadPercent(), 66) << "a name that builds nothing still counts";
    EXPECT_FALSE(cache->isPreLoadFinished());
    cache->PreLoadImageUpdate(0.1f);
    EXPECT_TRUE(cache->isPreLoadFinished());
    EXPECT_EQ(cache->getPreloadPercent(), 100);
    cache->PreLoadImageUpdate(0.1f);
    EXPECT_EQ(cache->getPreloadPercent(), 100) << "an empty queue keeps it finished";
}

TEST_F(CAnimationCacheTest, DestroyForgetsEveryRecord) {
    texture(1, "kept", 2, "fx/sheet", "sound/kept.wav");
    load();
    ASSERT_NE(CAnimationCache::GetInstance()->GetAnimation("kept"), nullptr);
    ASSERT_NE(CAnimationCache::GetInstance()->GetSndOfAnim("kept"), nullptr);
    CAnimationCache::Destroy();
    // The sound is asked for before the animation: building the animation again would bind the
    // sound again and hide whether the old record was gone.
    EXPECT_EQ(CAnimationCache::GetInstance()->GetSndOfAnim("kept"), nullptr);
    EXPECT_NE(CAnimationCache::GetInstance()->GetAnimation("kept"), nullptr) << "a fresh cache builds it again";
}

}  // namespace
}  // namespace battletest
