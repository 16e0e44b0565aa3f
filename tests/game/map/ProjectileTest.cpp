// Projectiles: straight flights and where they stop, arcs with their rise, tilt, animation speed
// and shake, the hit on landing, and flights cut short by the end of the battle.
#include "BattleFixture.h"

#include "support/TestPictures.h"
#include "view/map/CCurveBullet.h"
#include "view/map/CLinearBullet.h"
#include "view/map/ScreenShakeEvent.h"

#include "engine/Speed.h"

namespace battletest {
namespace {

// A shooter at 100 and a target at 600. Most tests launch through fire(), which lets them choose
// speed, texture and path; the last one goes through the unit's own shooting.
class ProjectileTest : public BattleFixture {
protected:
    void SetUp() override {
        sharedEffects();
        standardArt(201);
        standardUnit(1001, 201);
        standardUnit(2001, 201);
        // A zero, a negative and a usable speed for units 1002 to 1004. Unit 1001 gets no record
        // at all.
        const int speeds[] = {0, -5, 800};
        for (int i = 0; i < 3; ++i) {
            standardUnit(1002 + i, 201);
            bullet({{"shooter", 1002 + i}, {"kind", 0}, {"speed", speeds[i]}});
        }
        texture(20121, "p201_bullet", 10, "role/p201_");
        texture(20123, "p201_hit", 3, "role/p201_");
        sound(2000040, "sound/arrow.wav");
        // Forty pixels wide; the default arrow's offset of 20 is half of that.
        app().resources().write("map/arrow.png", testsupport::pngBytes(40, 8));
        // Loads the rows gathered above, so it has to come after the last of them and before the
        // first spawn.
        load();
        m_shooter = spawn(1001, 100, 320, CBaseCharacter::SIDE_SOLDIER);
        m_target = spawn(2001, 600);
    }
    // Launches a projectile step by step. Speed, texture, launcher and attack values are set
    // before Shot, which starts the flight with them. The result is a plain pointer, so a test
    // that looks at the projectile after its landing must hold it itself.
    template <class Bullet>
    Bullet* fire(float speed, int texture, const engine::Vec2& start, const engine::Vec2& aim) {
        Bullet* bullet = Bullet::create();
        bullet->SetSpeed(speed);
        bullet->SetTextureId(texture);
        bullet->SetLauncher(m_shooter);
        // Copies just the attack part of the shooter. The projectile carries its own copy from
        // here on, so a value changed on the shooter after the launch no longer reaches it.
        static_cast<CAttackParams&>(*bullet) = *m_shooter;
        bullet->Shot(start, aim, m_target);
        map()->addChild(bullet);
        CBaseEntity::AddBullet(bullet);
        return bullet;
    }
    CBaseCharacter* m_shooter = nullptr;
    CBaseCharacter* m_target = nullptr;
};

TEST_F(ProjectileTest, StraightShotsStop87ShortOfTheirAimAtTheirLaunchHeight) {
    struct Case {
        float from, aim, stop, seconds;
    };
    // The stop is the aim less 87 in both directions: 600 - 87 = 513 and 100 - 87 = 13. The time
    // goes by the whole distance, 500 at 2000 a second, which is 0.25 s.
    const Case cases[] = {{100, 600, 513, 0.25f}, {600, 100, 13, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Held, because the landing takes the projectile off the map and out of its list. The aim
        // is 60 higher than the start, which must not show in the flight.
        engine::RefPtr<CLinearBullet> bullet = fire<CLinearBullet>(2000, 20121, {c.from, 300}, {c.aim, 360});
        EXPECT_EQ(bullet->GetFaceDir(), c.aim < c.from ? CBaseEntity::FACE_LEFT : CBaseEntity::FACE_RIGHT);
        // Looks at 0.2 s, still in flight, and then at 0.27 s, just after the landing.
        app().advance(c.seconds - 0.05);
        EXPECT_NE(bullet->getPositionX(), c.stop);
        EXPECT_TRUE(CBaseEntity::m_pBullets->contains(bullet.get()));
        app().advance(0.07);
        EXPECT_FLOAT_EQ(bullet->getPositionX(), c.stop);
        EXPECT_FLOAT_EQ(bullet->getPositionY(), 300);
        EXPECT_FALSE(CBaseEntity::m_pBullets->contains(bullet.get())) << "landed and left the battle";
        EXPECT_EQ(bullet->getParent(), nullptr);
    }
    // Two landings at 100 each take 1000 down to 800. The second came down at 13, far from the
    // target at 600.
    EXPECT_EQ(m_target->GetBlood(), 800) << "each landing hits the target, wherever it stands";
}

TEST_F(ProjectileTest, TheDefaultArrowPointsForwardUnmirroredAndWhistles) {
    // Texture 0 asks for the default arrow. It is fired to the left, the direction in which a
    // picture might be mirrored.
    CLinearBullet* bullet = fire<CLinearBullet>(2000, 0, {600, 300}, {100, 300});
    ASSERT_FALSE(bullet->getChildren().empty());
    engine::Node* arrow = bullet->getChildren().back().get();
    EXPECT_FLOAT_EQ(arrow->getPositionX(), 20);
    EXPECT_FALSE(static_cast<engine::Sprite*>(arrow)->isFlipX());
    ASSERT_EQ(soundsPlayed().size(), 1u);
    EXPECT_NE(soundsPlayed()[0].find("arrow.wav"), std::string::npos);
}

TEST_F(ProjectileTest, ArcsRiseByAThirdOfTheirRunTiltThroughLevelAndShakeOnLanding) {
    const engine::RefPtr<PostCounter> shakes = PostCounter::observe(ScreenShakeEvent::SCREEN_SHAKE);
    // dx 300 at speed 750: 0.4 s.
    engine::RefPtr<CCurveBullet> bullet = fire<CCurveBullet>(750, 20121, {100, 300}, {400, 300});
    // The run of 300 gives a rise of 100, and the arc leaves at 45 degrees. Negative angles point
    // up, positive ones down.
    EXPECT_FLOAT_EQ(bullet->getRotation(), -45);
    auto* speed = dynamic_cast<engine::Speed*>(bullet->GetSprite()->getActionByTag(CBaseAnimSprite::kSpeedTag));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 2.0f) << "10 frames of 0.08 s over 0.4 s";
    // The first frame only starts the flight, so 13 frames make 12 sixtieths, half of the 0.4 s.
    app().step(13);  // 0.2 s of flight
    // Both control points stand 100 above the line; the curve peaks at three quarters of that.
    EXPECT_NEAR(bullet->getPositionY(), 375, 1);
    EXPECT_NEAR(bullet->getPositionX(), 250, 1);
    EXPECT_NEAR(bullet->getRotation(), 0, 0.5);
    EXPECT_EQ(shakes->count(), 0);
    // 24 frames in all, one short of the landing, so the shake must not have come yet.
    app().step(11);
    EXPECT_GT(bullet->getRotation(), 40) << "pointing down as it comes in";
    EXPECT_EQ(shakes->count(), 0);
    app().step(2);
    EXPECT_EQ(bullet->getPosition(), engine::Vec2(400, 300));
    EXPECT_EQ(shakes->count(), 1);
    EXPECT_EQ(m_target->GetBlood(), 900);
}

// With no distance there is no flight time to fit the animation to. The speed therefore stays at
// 1, while the landing and its shake still happen.
TEST_F(ProjectileTest, AZeroLengthArcLandsAtOnceWithoutTouchingTheAnimationSpeed) {
    const engine::RefPtr<PostCounter> shakes = PostCounter::observe(ScreenShakeEvent::SCREEN_SHAKE);
    CCurveBullet* bullet = fire<CCurveBullet>(500, 20121, {300, 300}, {300, 300});
    auto* speed = dynamic_cast<engine::Speed*>(bullet->GetSprite()->getActionByTag(CBaseAnimSprite::kSpeedTag));
    ASSERT_NE(speed, nullptr);
    EXPECT_FLOAT_EQ(speed->getSpeed(), 1.0f);
    app().step(3);
    EXPECT_EQ(shakes->count(), 1);
}

TEST_F(ProjectileTest, TheHitEffectPlaysWhereTheProjectileLands) {
    // Set before the launch, since fire() copies the shooter's attack values into the projectile.
    m_shooter->m_iHitEffectTex = 20123;
    fire<CLinearBullet>(2000, 20121, {100, 300}, {600, 300});
    app().advance(0.3);
    ASSERT_EQ(CBaseEntity::m_pEffects->count(), 1u);
    auto* effect = static_cast<CBaseEntity*>(CBaseEntity::m_pEffects->at(0));
    // The effect appears at the stop, 513, and not at the aim of 600.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(513, 300));
    EXPECT_EQ(effect->getZOrder(), 768);
}

TEST_F(ProjectileTest, ALandingHitsEvenWhenTheLauncherHasLeftAndTheEndOfTheBattleStopsAFlight) {
    // Held here too: the end of the battle releases the lists and the field.
    const engine::RefPtr<CBaseCharacter> shooter(m_shooter), target(m_target);
    fire<CLinearBullet>(2000, 20121, {100, 300}, {600, 300});
    // The launcher leaves the battle in mid-flight.
    CBaseEntity::RemoveMilitary(m_shooter);
    app().advance(0.3);
    EXPECT_EQ(m_target->GetBlood(), 900) << "the projectile still holds its launcher";

    engine::RefPtr<CLinearBullet> cut = fire<CLinearBullet>(2000, 20121, {100, 300}, {600, 300});
    // Clearing the lists in mid-flight calls off the landing: the health stays at 900 instead of
    // falling to 800, and the projectile lets go of its launcher.
    CBaseEntity::DestroyAllSet();
    app().advance(0.3);
    EXPECT_EQ(m_target->GetBlood(), 900);
    EXPECT_EQ(cut->GetLauncher(), nullptr);
}

TEST_F(ProjectileTest, ShotsUseTheRecordsSpeedOrTheDefaultWhenItHasNone) {
    struct Case {
        int unit;
        float linear, curve;
    };
    // 1001 has no record; 1002 and 1003 record speeds 0 and -5; 1004 records 800.
    const Case cases[] = {{1001, 2000, 500}, {1002, 2000, 500}, {1003, 2000, 500}, {1004, 800, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        CBaseCharacter* shooter = spawn(c.unit, 100, 320, CBaseCharacter::SIDE_SOLDIER);
        shooter->SetAttackTarget(m_target);
        shooter->ShotLinear(20121, {150, 300}, {600, 300});
        // The newest projectile is at the end of the list, so this is the one just fired.
        auto* bullet = static_cast<CBaseBullet*>(CBaseEntity::m_pBullets->last());
        EXPECT_FLOAT_EQ(bullet->GetSpeed(), c.linear);
        EXPECT_EQ(bullet->getZOrder(), 0);
        shooter->ShotCurve(20121, {150, 300}, {600, 300});
        bullet = static_cast<CBaseBullet*>(CBaseEntity::m_pBullets->last());
        EXPECT_FLOAT_EQ(bullet->GetSpeed(), c.curve);
        EXPECT_EQ(bullet->getZOrder(), 768);
    }
}

}  // namespace
}  // namespace battletest
