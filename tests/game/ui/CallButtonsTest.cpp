// The call buttons: the skill's 85 % sweep and its ready effect, a unit's grey-out and its
// ready effect played once per return to usable, the hero button's rule, the call voices and
// the card picture of each battle.
#include "HudFixture.h"

#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/map/BaseEffect.h"
#include "vo/ConfigData.h"

#include <filesystem>

using namespace hudtest;

TEST(CallVoice, ByUnit) {
    struct Case {
        int unit;
        uint32_t draw;
        int voice;
    };
    // The 900x units have fixed voices here. Units 1001 and 1002 pick one of five from 2000013 by
    // draw modulo 5: draw 7 gives 7 % 5 = 2, so 2000015. Units 1000 and 1004 give 0.
    for (const Case& c : {Case{9002, 0, 2000020}, Case{9003, 0, 9003}, Case{9004, 3, 2000018}, Case{9005, 0, 2000019},
                          Case{1000, 1, 0}, Case{1004, 2, 0}, Case{1001, 0, 2000013}, Case{1001, 4, 2000017},
                          Case{1002, 7, 2000015}})
        EXPECT_EQ(FightSoldierIcon::CallVoice(c.unit, c.draw), c.voice) << c.unit << " draw " << c.draw;
}

class CallButtons : public HudFixture {
protected:
    // The cast is unchecked: it relies on the normal image of a skill item being a FightSkillIcon.
    // The index follows the order of the items, and at() throws when it is out of range.
    FightSkillIcon* skill(std::size_t i) const { return static_cast<FightSkillIcon*>(skillItems().at(i)->getNormalImage()); }
    FightSoldierIcon* unit(std::size_t i) const {
        return static_cast<FightSoldierIcon*>(soldierItems().at(i)->getNormalImage());
    }
};

TEST_F(CallButtons, ASkillSweepsTo85PercentThenShowsWholeWithItsEffectAndCoolsAgainOnUse) {
    Choose({}, {10001});
    ASSERT_TRUE(Enter());
    FightSkillIcon* icon = skill(0);
    const float cooldown = static_cast<float>(icon->getIconVO()->cooldown);
    // The lower limit supports the check for more than 50 below: at 0.5 s, a sweep stopped 0.2 s
    // early stands at about 0.3 / 0.5 * 85 = 51.
    ASSERT_GT(cooldown, 0.5f);
    EXPECT_FALSE(icon->m_bReady);
    m_app.advance(cooldown - 0.2);
    EXPECT_FALSE(icon->m_bReady);
    EXPECT_LT(icon->getCooldown()->getPercentage(), FightSkillIcon::kCooldownPercent);
    EXPECT_GT(icon->getCooldown()->getPercentage(), 50);
    // This goes 0.1 s past the end of the cooldown, where the display jumps from the 85 limit to
    // 100.
    m_app.advance(0.3);
    EXPECT_TRUE(icon->m_bReady);
    EXPECT_FLOAT_EQ(icon->getCooldown()->getPercentage(), 100);
    EXPECT_NE(icon->getReadyEffect(), nullptr);
    m_app.advance(FightSkillIcon::kEffectLifetime + 0.1);
    EXPECT_EQ(icon->getReadyEffect(), nullptr);

    tapNode(skillItems().at(0));
    EXPECT_FALSE(icon->m_bReady);
    m_app.advance(0.2);
    // The sweep starts over from 0, not from 100.
    EXPECT_LT(icon->getCooldown()->getPercentage(), 20);
    // A press while cooling posts nothing.
    const auto before = m_app.notifications().size();
    tapNode(skillItems().at(0));
    long skills = 0;
    // Counting starts at the size noted before this press, so the useSkill of the first, accepted
    // press is left out.
    for (std::size_t i = before; i < m_app.notifications().size(); ++i) skills += m_app.notifications()[i] == "useSkill";
    EXPECT_EQ(skills, 0);
}

TEST_F(CallButtons, AnUnaffordableUnitIsGreyedAndItsReadyEffectPlaysOnceWhenThePointsReachItsCost) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    m_app.step();
    GameModel* model = GameModel::GetInstance();
    FightSoldierIcon* icon = unit(0);
    const int cost = icon->getIconVO()->callCost;
    // One point short of the cost, the closest value that must still be refused.
    model->m_iFightPoint = cost - 1;
    hud()->updateSoldierValid();
    EXPECT_TRUE(icon->getGreyOut()->isVisible());
    EXPECT_EQ(icon->getReadyEffect(), nullptr);
    // Counts over the whole log, so later checks compare with the total since the start and not
    // with the last tap.
    const auto calls = [this] {
        long n = 0;
        for (const std::string& name : m_app.notifications()) n += name == "soldierSelect";
        return n;
    };
    tapNode(soldierItems().at(0));
    EXPECT_EQ(calls(), 0);

    // Having exactly the cost is enough.
    model->m_iFightPoint = cost;
    hud()->updateSoldierValid();
    EXPECT_FALSE(icon->getGreyOut()->isVisible());
    BaseEffect* effect = icon->getReadyEffect();
    ASSERT_NE(effect, nullptr);
    // A second update with unchanged points must neither restart nor replace the effect, hence the
    // comparison of pointers.
    hud()->updateSoldierValid();
    EXPECT_EQ(icon->getReadyEffect(), effect);
    m_app.advance(FightSoldierIcon::kEffectLifetime + 0.1);
    // Still affordable after the effect has run out: the update must not play it again, since the
    // unit never stopped being usable.
    hud()->updateSoldierValid();
    EXPECT_EQ(icon->getReadyEffect(), nullptr);

    // Called: cooling, card hidden under the sweep, then ready again.
    tapNode(soldierItems().at(0));
    EXPECT_EQ(calls(), 1);
    EXPECT_FALSE(icon->m_bReady);
    EXPECT_FALSE(icon->getCard()->isVisible());
    m_app.advance(icon->getIconVO()->callCooldown + 0.2);
    EXPECT_TRUE(icon->m_bReady);
    EXPECT_TRUE(icon->getCard()->isVisible());
}

TEST_F(CallButtons, AHeroButtonCallsOnlyWhileItsHeroIsOffTheField) {
    ConfigData::GetInstance()->SetCurLevelByID(9002, 1);
    Choose({9002}, {});
    ASSERT_TRUE(Enter());
    GameModel* model = GameModel::GetInstance();
    FightSoldierIcon* icon = unit(0);
    ASSERT_TRUE(icon->isHero());
    // Three times the cost leaves points for another call, so the later refusal cannot come from a
    // lack of them.
    model->m_iFightPoint = icon->getIconVO()->callCost * 3;
    const auto calls = [this] {
        long n = 0;
        for (const std::string& name : m_app.notifications()) n += name == "soldierSelect";
        return n;
    };
    tapNode(soldierItems().at(0));
    ASSERT_EQ(calls(), 1);
    // The hero is on the field only after the game has stepped on from the call.
    m_app.step(2);
    ASSERT_TRUE(model->heroIsAlive(9002));
    // No cooldown, but the hero stands: greyed and refused.
    EXPECT_TRUE(icon->m_bReady);
    hud()->updateSoldierValid();
    EXPECT_TRUE(icon->getGreyOut()->isVisible());
    tapNode(soldierItems().at(0));
    // The total stays at 1: the second tap posted nothing.
    EXPECT_EQ(calls(), 1);
}

TEST_F(CallButtons, EachBattleRendersItsOwnCardAndAHeadlessRunWritesNoPicture) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    const std::string key = FightSoldierIcon::CardFileName(1001);
    engine::Texture2D* first = engine::TextureCache::getInstance().textureForKey(key);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(unit(0)->getCard()->getTexture(), first);
    // The card lives in the texture cache under its file name, while no file of that name exists
    // on disk.
    EXPECT_FALSE(std::filesystem::exists(engine::FileUtils::getInstance().writablePath() + key));
    // Holding a reference keeps the first texture alive. If it were freed, the second could be
    // created at the same address and the comparison of pointers would fail by chance.
    const engine::RefPtr<engine::Texture2D> keep(first);
    ASSERT_TRUE(Enter());
    engine::Texture2D* second = engine::TextureCache::getInstance().textureForKey(key);
    EXPECT_NE(second, first);
    // The icon is looked up again because the second battle has its own buttons.
    EXPECT_EQ(unit(0)->getCard()->getTexture(), second);
}
