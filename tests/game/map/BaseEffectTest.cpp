// One-shot effects: gone from the field and the list after their last frame, or kept on it.
#include "BattleFixture.h"

#include "view/map/BaseEffect.h"

#include "engine/SpriteFrameCache.h"

namespace battletest {
namespace {

// Counts how often the animation end is reported, and passes the call on so that the effect's
// normal ending still takes place.
class FinishCounter : public BaseEffect {
public:
    static FinishCounter* create() { return engine::createAutoreleased<FinishCounter>(); }
    void onAnimationFinished() override {
        ++finished;
        BaseEffect::onAnimationFinished();
    }
    int finished = 0;
};

class BaseEffectTest : public BattleFixture {
protected:
    void SetUp() override {
        // The five frames are numbered from 0, e050_bomb0000 to e050_bomb0004.
        texture(1, "e050_bomb", 5);
        load();
    }
};

TEST_F(BaseEffectTest, AnEffectPlayedForRemovalLeavesTheFieldAndTheListAfterItsLastFrame) {
    // The reference keeps the effect readable after the field and the list have let go of it.
    engine::RefPtr<FinishCounter> effect = FinishCounter::create();
    effect->PlayAnim("e050_bomb", 0, false);
    effect->PlayOnce(map(), true);
    EXPECT_TRUE(CBaseEntity::m_pEffects->contains(effect.get()));
    app().advance(0.35);
    EXPECT_EQ(effect->getParent(), map()) << "5 frames last 0.4 s";
    // Brings the total to 0.45 s, just past the end.
    app().advance(0.1);
    EXPECT_EQ(effect->finished, 1);
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_FALSE(CBaseEntity::m_pEffects->contains(effect.get()));
}

TEST_F(BaseEffectTest, AnEffectPlayedToStayKeepsItsLastFrame) {
    BaseEffect* effect = BaseEffect::create();
    effect->PlayAnim("e050_bomb", 0, false);
    effect->PlayOnce(map(), false);
    EXPECT_FALSE(CBaseEntity::m_pEffects->contains(effect));
    app().advance(1);
    EXPECT_EQ(effect->getParent(), map());
    // The frame numbered 0004 is the fifth and last.
    EXPECT_TRUE(effect->GetSprite()->isFrameDisplayed(engine::SpriteFrameCache::getInstance().spriteFrameByName("e050_bomb0004")));
}

TEST_F(BaseEffectTest, EndingTheBattleMidPlayReleasesTheEffectWithoutFinishingIt) {
    engine::RefPtr<FinishCounter> effect = FinishCounter::create();
    effect->PlayAnim("e050_bomb", 0, false);
    effect->PlayOnce(map(), true);
    app().advance(0.2);
    CBaseEntity::DestroyAllSet();
    // 0.7 s in all, well past the 0.4 s the animation lasts, so a late finish would be counted.
    app().advance(0.5);
    EXPECT_EQ(effect->finished, 0);
    EXPECT_EQ(effect->getParent(), nullptr);
}

TEST_F(BaseEffectTest, TheLiveCountFollowsTheEffects) {
    // The counter is static and may not start at zero, so the test compares differences.
    const int before = BaseEffect::memoryCount;
    {
        engine::RefPtr<BaseEffect> effect = BaseEffect::create();
        EXPECT_EQ(BaseEffect::memoryCount, before + 1);
        // Spends a pending autorelease inside the scope, so that the reference is the last owner
        // when the scope ends.
        app().step(1);
    }
    EXPECT_EQ(BaseEffect::memoryCount, before);
}

}  // namespace
}  // namespace battletest
