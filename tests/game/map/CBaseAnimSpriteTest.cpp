// The animated sprite: refusal of a running act, restart of a finished one, mirrored anchors,
// loop speeds, speed control, a missing animation that still finishes, and the delayed sounds.
#include "BattleFixture.h"

#include "view/map/BattleContext.h"
#include "view/map/CBaseAnimSprite.h"

#include "engine/Speed.h"
#include "engine/SpriteFrameCache.h"

namespace battletest {
namespace {

// Counts the one-shot plays that ended.
class FinishProbe : public CBaseAnimSprite {
public:
    static FinishProbe* create() { return engine::createAutoreleased<FinishProbe>(); }
    // Counting the calls, rather than setting a flag, lets a test tell one report of the end from
    // two.
    void onAnimationFinished() override { ++finished; }
    int finished = 0;
};

// Each test plays acts on one FinishProbe hung on the map and steps the application to move
// animation time on. PlayAnim() answers whether a play started, shows() tells which frame is
// visible, and the probe counts the ends. Sounds bound to an animation go to the delayed list of
// BattleContext instead of playing at once.
class CBaseAnimSpriteTest : public BattleFixture {
protected:
    void SetUp() override {
        texture(1, "p201_idle", 6);
        texture(2, "p201_attack", 3);
        texture(3, "town_fx", 4, "fx/town");
        texture(4, "p001_attack", 3, "fx/sheet", "sound/sword.wav");
        texture(5, "p202_attack", 3, "fx/sheet", "sound/rifle.wav");
        // The anchor pixel 40 on a frame 160 wide gives x = 0.25. It lies off centre so that
        // mirroring shows; a centred anchor stays 0.5 either way.
        texture(6, "offset", 2, "fx/sheet", "", -1, 40, 148);
        sound(2000021, "sound/sword.wav");
        sound(2000022, "sound/rifle.wav");
        load();
        m_sprite = FinishProbe::create();
        map()->addChild(m_sprite.get());
    }
    bool shows(const std::string& frame) const {
        return m_sprite->GetSprite()->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName(frame));
    }
    // The counted pointer keeps the sprite alive after ReleaseAll() has taken it off the map, so a
    // test can still play on it.
    engine::RefPtr<FinishProbe> m_sprite;
};

TEST_F(CBaseAnimSpriteTest, TheSameLoopingActIsRefusedWhileItRuns) {
    EXPECT_TRUE(m_sprite->PlayAnim("p201_idle", 1, true));
    app().step(3);
    EXPECT_FALSE(m_sprite->PlayAnim("p201_idle", 1, true));
    EXPECT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false)) << "a different act plays";
    EXPECT_EQ(m_sprite->GetActId(), 3);
    EXPECT_EQ(m_sprite->GetTotalFrames(), 3);
}

TEST_F(CBaseAnimSpriteTest, AFinishedOneShotRestartsAndReportsItsEndOnce) {
    ASSERT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    EXPECT_FALSE(m_sprite->PlayAnim("p201_attack", 3, false)) << "still running";
    // Three frames of 0.08 s take 0.24 s, so 0.3 s carries the play past its end.
    app().advance(0.3);
    EXPECT_EQ(m_sprite->finished, 1);
    EXPECT_TRUE(shows("p201_attack0002")) << "it stays on its last frame";
    EXPECT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    app().advance(0.3);
    EXPECT_EQ(m_sprite->finished, 2);
}

TEST_F(CBaseAnimSpriteTest, AStoppedOneShotCountsAsDoneSoTheActPlaysAgain) {
    ASSERT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    // Two frames are far short of the 0.24 s the act needs, so it is cut off in the middle and not
    // finished.
    app().step(2);
    m_sprite->GetSprite()->stopAllActions();  // as a trap's fling does
    EXPECT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
}

TEST_F(CBaseAnimSpriteTest, AnchorsComeFromTheTopAndMirrorWhenFlipped) {
    ASSERT_TRUE(m_sprite->PlayAnim("p201_idle", 1, true));
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.5f);
    // The table counts the anchor row from the top and the sprite from the bottom: 160 - 148 = 12.
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().y, 12.f / 160.f);
    EXPECT_EQ(m_sprite->GetSprite()->getPosition(), engine::Vec2(0, 0));

    m_sprite->FlipX(true);
    // A FlipX() that toggled instead of setting the direction would turn the sprite back here.
    m_sprite->FlipX(true);  // a second request changes nothing
    EXPECT_TRUE(m_sprite->GetSprite()->isFlipX());
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.5f);
    ASSERT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    EXPECT_TRUE(m_sprite->GetSprite()->isFlipX()) << "a new play keeps the sprite facing left";
}

TEST_F(CBaseAnimSpriteTest, AnOffCentreAnchorMirrorsAboutItsPixel) {
    ASSERT_TRUE(m_sprite->PlayAnim("offset", 2, true));
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.25f);
    m_sprite->FlipX(true);
    // 1 - 0.25 = 0.75: the same picture pixel stays on the sprite's position while the image is
    // mirrored around it.
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.75f);
    // Another act comes in between because the running "offset" loop would be refused. The play
    // after it has to work out the anchor anew.
    ASSERT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    ASSERT_TRUE(m_sprite->PlayAnim("offset", 2, true));
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.75f) << "re-anchored mirrored after the re-init";
    EXPECT_TRUE(m_sprite->GetSprite()->isFlipX());
    m_sprite->FlipX(false);
    EXPECT_FLOAT_EQ(m_sprite->GetSprite()->getAnchorPoint().x, 0.25f);
}

TEST_F(CBaseAnimSpriteTest, LoopsRunAtPointEightUnlessTheSheetIsTheirOwn) {
    ASSERT_TRUE(m_sprite->PlayAnim("p201_idle", 1, true));
    CBaseAnimSprite* own = CBaseAnimSprite::create();
    map()->addChild(own);
    // PlayMyAnim() is given the sheet, frame count and anchor directly, and its loop runs at full
    // speed.
    ASSERT_TRUE(own->PlayMyAnim("town_fx", "fx/town", 4, 80, 148, 1, true));
    // A new action gets no time on its first frame, so six frames give 5/60 = 0.0833 s. That is
    // past 0.08 s but short of 0.08 / 0.8 = 0.1 s, which separates the two speeds. The seventh
    // frame brings it to 0.1 s.
    app().step(6);  // 0.0833 s of animation time
    EXPECT_TRUE(shows("p201_idle0000")) << "0.1 s per frame at speed 0.8";
    EXPECT_TRUE(own->GetSprite()->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName("town_fx0001")))
        << "0.08 s per frame";
    app().step(1);
    EXPECT_TRUE(shows("p201_idle0001"));
}

TEST_F(CBaseAnimSpriteTest, SpeedControlTagsThePlayAndLaterPlaysStartAtOne) {
    // Speed control is switched on before the play, since it is the play that puts the tagged
    // Speed action on the sprite.
    m_sprite->EanbleChangeActionSpeed(true);
    ASSERT_TRUE(m_sprite->PlayAnim("p201_attack", 3, false));
    auto* control = dynamic_cast<engine::Speed*>(m_sprite->GetSprite()->getActionByTag(CBaseAnimSprite::kSpeedTag));
    ASSERT_NE(control, nullptr);
    EXPECT_FLOAT_EQ(control->getSpeed(), 1.0f);
    m_sprite->ChangeActionSpeed(2.0f);
    EXPECT_FLOAT_EQ(control->getSpeed(), 2.0f);
    // At normal speed the same frames would give 0.133 s and the play would not have ended.
    app().advance(0.15);  // 0.27 s of animation at double speed; 0.24 s are needed
    EXPECT_EQ(m_sprite->finished, 1);
    ASSERT_TRUE(m_sprite->PlayAnim("p201_idle", 1, false));
    // The action is looked up again because the earlier pointer belongs to the play that has
    // ended.
    control = dynamic_cast<engine::Speed*>(m_sprite->GetSprite()->getActionByTag(CBaseAnimSprite::kSpeedTag));
    ASSERT_NE(control, nullptr);
    EXPECT_FLOAT_EQ(control->getSpeed(), 1.0f);
}

TEST_F(CBaseAnimSpriteTest, ChangeActionSpeedPacesLoopsAndOneShotsAlike) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        m_sprite->EanbleChangeActionSpeed(true);
        ASSERT_TRUE(m_sprite->PlayAnim("p201_idle", loop ? 1 : 3, loop));
        m_sprite->ChangeActionSpeed(2.0f);
        // 0.267 s / 0.08 s is 3.3, so index 3 shows. For the loop this also proves that 2.0
        // replaces the usual 0.8: multiplied, it would be 0.213 s and index 2.
        app().step(9);  // 0.133 s, 0.267 s of animation at double speed
        EXPECT_TRUE(shows("p201_idle0003"));
        // A different act ends the round, so the next one begins with a new play and not with what
        // is still running.
        m_sprite->PlayAnim("p201_attack", 7, false);
    }
}

TEST_F(CBaseAnimSpriteTest, AMissingAnimationShowsTheBoxAndAOneShotStillFinishes) {
    // The answer is false here as for a refused act; the box is what tells the two apart.
    EXPECT_FALSE(m_sprite->PlayAnim("nowhere", 3, false));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "错误，找不到资源...");
    EXPECT_EQ(boxes()[0].title, "nowhere");
    app().step(2);
    EXPECT_EQ(m_sprite->finished, 1) << "its owner is never left waiting for the end";
    EXPECT_FALSE(m_sprite->PlayAnim("nowhere", 1, true));
    app().step(2);
    EXPECT_EQ(m_sprite->finished, 1) << "a loop has no end to report";
}

TEST_F(CBaseAnimSpriteTest, BoundSoundsWaitOnTheDelayedListTheHeroSwordLonger) {
    ASSERT_TRUE(m_sprite->PlayAnim("p001_attack", 3, false));
    CBaseAnimSprite* other = CBaseAnimSprite::create();
    map()->addChild(other);
    ASSERT_TRUE(other->PlayAnim("p202_attack", 3, false));
    BattleContext& context = BattleContext::Get();
    ASSERT_EQ(context.m_psndList.size(), 2u);
    EXPECT_FLOAT_EQ(context.m_psndList[0].m_fDelay, 0.16f);
    EXPECT_FLOAT_EQ(context.m_psndList[1].m_fDelay, 0.0f);

    std::vector<std::size_t> playedAfterPass;
    for (int pass = 0; pass < 3; ++pass) {
        // No frame is stepped between the passes, so the delays count down by calls of
        // PlayDueSounds() and not by elapsed time.
        context.PlayDueSounds();
        playedAfterPass.push_back(soundsPlayed().size());
    }
    EXPECT_EQ(playedAfterPass, (std::vector<std::size_t>{1, 1, 2})) << "0 plays on the first pass, 0.16 on the third";
    ASSERT_EQ(soundsPlayed().size(), 2u);
    EXPECT_NE(soundsPlayed()[0].find("rifle"), std::string::npos);
    EXPECT_NE(soundsPlayed()[1].find("sword"), std::string::npos);
}

TEST_F(CBaseAnimSpriteTest, NoSoundIsQueuedWhileNoBattleRunsAndABattleStartsWithAnEmptyList) {
    // The fixture starts with a battle running, so it has to be ended first for the play to find
    // none.
    BattleContext::Get().EndBattle();
    ASSERT_TRUE(m_sprite->PlayAnim("p001_attack", 3, false));
    EXPECT_TRUE(BattleContext::Get().m_psndList.empty());
    BattleContext::Get().BeginBattle(1);
    ASSERT_TRUE(m_sprite->PlayAnim("p202_attack", 4, false));
    EXPECT_EQ(BattleContext::Get().m_psndList.size(), 1u);
    // This battle begins without an EndBattle() before it, so BeginBattle() itself must drop the
    // sound still waiting from the last one.
    BattleContext::Get().BeginBattle(2);
    EXPECT_TRUE(BattleContext::Get().m_psndList.empty());
}

TEST_F(CBaseAnimSpriteTest, ReleaseAllStopsAndDetaches) {
    ASSERT_TRUE(m_sprite->PlayAnim("p201_idle", 1, true));
    m_sprite->ReleaseAll();
    EXPECT_EQ(m_sprite->getParent(), nullptr);
    // Being off the map is not enough: a loop left on the sprite would still count as running, and
    // the play below would be refused.
    EXPECT_EQ(m_sprite->GetSprite()->numberOfRunningActions(), 0u);
    EXPECT_TRUE(m_sprite->PlayAnim("p201_idle", 1, true)) << "the stopped loop no longer blocks its act";
}

}  // namespace
}  // namespace battletest
