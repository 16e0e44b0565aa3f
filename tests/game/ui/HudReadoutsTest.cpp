// The HUD's read-outs and layout: health percent, low-health overlay, attack countdown, boss
// strip, gauge fills, the buttons' places, the charging box.
#include "HudFixture.h"

#include "app/events/BossNotifyEvent.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/Director.h"
#include "engine/Utf8.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "view/map/MainPlayerHurtEvent.h"
#include "view/ui/FightPointBar.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/TimeLineBar.h"
#include "view/ui/WarningNotify.h"
#include "view/widget/MyMenu.h"
#include "view/widget/NumberSprite.h"
#include "vo/ConfigData.h"

using namespace hudtest;

// Needs no app or scene, as the text comes from a static function. A negative share shows 0, and a
// total of 0 gives 0 instead of a division by zero. 29 of 100 must not slip to 28 through
// rounding, and a third shows as 33 without a fraction.
TEST(HudFigures, HealthPercentText) {
    struct Case {
        float blood, total;
        const char* text;
    };
    for (const Case& c : {Case{10, 100, "10"}, Case{5, 100, "5"}, Case{100, 100, "100"}, Case{-20, 100, "0"},
                          Case{29, 100, "29"}, Case{1, 3, "33"}, Case{0, 100, "0"}, Case{50, 0, "0"}})
        EXPECT_EQ(FightUILayer::PercentText(c.blood, c.total), c.text) << c.blood << "/" << c.total;
}

TEST(HudFigures, AttackCountdownFields) {
    struct Case {
        float seconds;
        int minutes, secs, ms;
    };
    // 125.25 splits into 2 minutes (120 seconds), 5 seconds and 250 ms. Under one second all
    // fields are 0, the fraction included, so 0.4 does not show 400 ms; negative times read as 0
    // too. The fractions .5 and .25 are exact in binary, so the ms can be compared for equality.
    for (const Case& c : {Case{61.5f, 1, 1, 500}, Case{0.4f, 0, 0, 0}, Case{125.25f, 2, 5, 250}, Case{-1, 0, 0, 0}, Case{-0.5f, 0, 0, 0},
                          Case{59.0f, 0, 59, 0}}) {
        const FightUILayer::Countdown got = FightUILayer::SplitRemainingTime(c.seconds);
        EXPECT_EQ(got.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(got.seconds, c.secs) << c.seconds;
        EXPECT_EQ(got.ms, c.ms) << c.seconds;
    }
}

TEST(HudFigures, BossTextBreaksLinesAndNeverEndsInHalfACharacter) {
    // The input holds a backslash and the letter n as two characters, as table text does, and the
    // pair becomes a real line break.
    EXPECT_EQ(FightUILayer::BossText("首领\\n来了"), "首领\r\n来了");
    // 66 three-byte characters and one more cut after its first byte, as the event's buffer cuts it.
    std::string name;
    for (int i = 0; i < 66; ++i) name += "王";
    BossNotifyEvent* event = BossNotifyEvent::create();
    // 68 characters make 204 bytes. The event keeps the 198 bytes of the first 66 and one byte of
    // the next, and BossText has to drop that stray byte for the text to be valid UTF-8 again.
    event->SetBossName(name + "王王");
    const std::string shown = FightUILayer::BossText(event->bossName);
    EXPECT_TRUE(engine::utf8::isValid(shown));
    EXPECT_EQ(shown, name);
}

TEST(HudFigures, GaugeSharesStayWithinTheGauge) {
    struct Fill {
        int points, ceiling;
        float ratio;
    };
    // Points outside the range are clamped: -30 of 100 fills nothing and 150 of 100 fills the
    // gauge. A ceiling of 0 gives an empty gauge.
    for (const Fill& c : {Fill{50, 100, 0.5f}, Fill{100, 100, 1}, Fill{0, 100, 0}, Fill{-30, 100, 0}, Fill{150, 100, 1},
                          Fill{10, 0, 0}})
        EXPECT_FLOAT_EQ(FightPointBar::FillRatio(c.points, c.ceiling), c.ratio) << c.points << "/" << c.ceiling;
    struct Line {
        float total, elapsed, share;
    };
    // The share moves in whole hundredths and is rounded down: 129 of 1000 is 0.129 and shows
    // 0.12. Time past the total stays at 1, and a total of 0 gives 0.
    for (const Line& c : {Line{1000, 129, 0.12f}, Line{1000, 500, 0.5f}, Line{1000, 2500, 1}, Line{1000, 0, 0},
                          Line{0, 10, 0}})
        EXPECT_FLOAT_EQ(TimeLineBar::ShownShare(c.total, c.elapsed), c.share) << c.elapsed << "/" << c.total;
}

class HudReadouts : public HudFixture {
protected:
    // Posts the hurt event straight to the HUD without touching the hero. The total is fixed at
    // 100, so the blood passed in is also the percentage; `dropped` tells the HUD whether this
    // event is a loss of blood.
    void Hurt(float blood, bool dropped) {
        MainPlayerHurtEvent* event = MainPlayerHurtEvent::create();
        event->m_fBlood = blood;
        event->m_fTotalBlood = 100;
        event->m_bDropped = dropped ? 1 : 0;
        engine::NotificationCenter::getInstance().postNotification(MainPlayerHurtEvent::SELF_BE_HURT, event);
    }
};

TEST_F(HudReadouts, ButtonsSitWhereThePlayerLooksForThem) {
    Choose({1001, 1002, 1003}, {10001, 10002, 10003});
    ASSERT_TRUE(Enter());
    const float w = engine::Director::getInstance()->getWinSize().width;
    const auto skills = skillItems();
    ASSERT_EQ(skills.size(), 3u);
    // Skills are laid out from the right edge inwards, 130 apart, so they follow the window's
    // width. Units start at the left edge instead, 115 apart: 67, 182, 297.
    EXPECT_FLOAT_EQ(skills[0]->getPositionX(), w - 77);
    EXPECT_FLOAT_EQ(skills[1]->getPositionX(), w - 207);
    EXPECT_FLOAT_EQ(skills[2]->getPositionX(), w - 337);
    const auto units = soldierItems();
    ASSERT_EQ(units.size(), 3u);
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_FLOAT_EQ(units[i]->getPositionX(), 115.0f * static_cast<float>(i) + 67);
        EXPECT_FLOAT_EQ(units[i]->getPositionY(), 59);
        // The button is both images of its item, held once.
        EXPECT_EQ(units[i]->getNormalImage(), units[i]->getSelectedImage());
        EXPECT_EQ(units[i]->getNormalImage()->getParent(), units[i]);
        EXPECT_EQ(units[i]->getChildren().size(), 1u);
    }
    EXPECT_TRUE(hud()->getPauseItem()->isVisible());
}

TEST_F(HudReadouts, TheLowHealthOverlayNeedsAHitAndNeverStacks) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FightUILayer* ui = hud();
    // The overlay takes both conditions: 29 without a drop shows nothing, a drop to 30 is still on
    // the limit, and a drop to 29 brings it up.
    Hurt(29, false);
    EXPECT_EQ(ui->getHpWarning(), nullptr);
    auto* number = dynamic_cast<NumberSprite*>(ui->getHpPercent()->getChildByTag(FightUILayer::kNumberTag));
    ASSERT_NE(number, nullptr);
    Hurt(30, true);
    EXPECT_EQ(ui->getHpWarning(), nullptr);
    Hurt(29, true);
    engine::Sprite* first = ui->getHpWarning();
    ASSERT_NE(first, nullptr);
    Hurt(10, true);
    // The same sprite as before, so a further hit while the overlay is up adds no second one.
    EXPECT_EQ(ui->getHpWarning(), first);
    // Scale times picture width is the width on screen, which at 10 of 100 blood must be a tenth
    // of the full fill.
    EXPECT_FLOAT_EQ(ui->getHpFill()->getScaleX() * ui->getHpFill()->getContentSize().width, ui->getHpFillWidth() * 0.1f);
    m_app.advance(2.1);
    EXPECT_EQ(ui->getHpWarning(), nullptr);
}

TEST_F(HudReadouts, TwoBossNoticesInOneTickLeaveOneStripThatGoesAway) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FightUILayer* ui = hud();
    // Both notices are posted with no frame between them, so the second arrives while the first
    // strip is still new.
    for (const char* name : {"第一个首领", "第二个首领"}) {
        BossNotifyEvent* event = BossNotifyEvent::create();
        event->SetBossName(name);
        engine::NotificationCenter::getInstance().postNotification(BossNotifyEvent::BOSS_NOTIFY, event);
    }
    // The weak reference turns null when the sprite is freed, which a plain pointer could not show
    // after the wait below.
    const engine::WeakRef<engine::Sprite> strip(ui->getBossNotice());
    ASSERT_NE(strip.get(), nullptr);
    // Counted by picture name among the HUD's children, because getBossNotice() names a single
    // strip and would not reveal a forgotten one beneath it.
    int strips = 0;
    for (const auto& child : ui->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->sourceName().starts_with("SoldierSkillSelect/Levelmask"))
            ++strips;
    EXPECT_EQ(strips, 1);
    m_app.advance(6.2);
    EXPECT_EQ(strip.get(), nullptr);
}

TEST_F(HudReadouts, TheAttackCountdownShowsTheModelsTime) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter(Mode::Attack, 1));
    engine::Node* plate = hud()->getChildByTag(FightUILayer::kCountdownPlateTag);
    ASSERT_NE(plate, nullptr);
    // In attack mode the countdown plate stands in for the score plate, so the two must not both
    // exist.
    EXPECT_EQ(hud()->getChildByTag(FightUILayer::kScorePlateTag), nullptr);
    // 61.5 seconds is 1 minute, 1 second and 500 ms. No frame runs between setting the time and
    // posting, so the battle cannot count it down first. The two digits expected under tag 1 mean
    // that a value of 1 is padded with a zero.
    GameModel::GetInstance()->m_fRemainTime = 61.5f;
    engine::NotificationCenter::getInstance().postNotification("UpdateTime");
    // Each field is one digit sprite per character.
    EXPECT_EQ(plate->getChildByTag(1)->getChildren().size(), 2u);
    EXPECT_EQ(plate->getChildByTag(3)->getChildren().size(), 3u);
}

TEST_F(HudReadouts, TheChargingBoxFillsThePointsOnlyBelowTheCeilingAndWhileBoxesAreLeft) {
    ConfigData* profile = ConfigData::GetInstance();
    // The profile takes a change, not a new count, so the wanted number is passed as a difference:
    // with 5 boxes held, 2 - 5 adds -3.
    profile->AddSupplyNum_EndLess(2 - profile->GetSupplyNum_Endless());
    Choose({1001}, {});
    ASSERT_TRUE(Enter(Mode::Endless, 1));
    ASSERT_NE(hud()->getSupplyCount(), nullptr);
    GameModel* model = GameModel::GetInstance();
    // The ceiling is read only after the battle has run a little, and must be above 0 or the cases
    // below would prove nothing.
    m_app.advance(0.5);
    ASSERT_GT(model->m_iMaxFightPoint, 0);
    // The count sits on the box's picture, inside the box's menu item.
    auto* box = dynamic_cast<engine::MenuItemSprite*>(hud()->getSupplyCount()->getParent()->getParent());
    ASSERT_NE(box, nullptr);
    struct Case {
        int points;
        int boxes;
        int pointsAfter;
        int boxesAfter;
    };
    const int top = model->m_iMaxFightPoint;
    // An empty gauge is filled to the top for one box. A full gauge keeps its box, and with no
    // boxes left the 3 points stay as they are.
    for (const Case& c : {Case{0, 2, top, 1}, Case{top, 1, top, 1}, Case{3, 0, 3, 0}}) {
        model->m_iFightPoint = c.points;
        profile->AddSupplyNum_EndLess(c.boxes - profile->GetSupplyNum_Endless());
        // Activated directly and checked without running a frame, so passing time cannot change
        // the points between setting and reading them.
        box->activate();
        EXPECT_EQ(model->m_iFightPoint, c.pointsAfter) << c.points << " with " << c.boxes;
        EXPECT_EQ(profile->GetSupplyNum_Endless(), c.boxesAfter) << c.points << " with " << c.boxes;
    }
}

TEST_F(HudReadouts, TheBigWarningPlaysThenTakesItselfAway) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    WarningNotify* warning = WarningNotify::create();
    ASSERT_NE(warning, nullptr);
    // The HUD holds the warning as a child and the test keeps only this weak reference, so null at
    // 1.5 seconds means that the warning removed itself and was freed.
    const engine::WeakRef<WarningNotify> shown(warning);
    hud()->addChild(warning);
    m_app.advance(1);
    EXPECT_NE(shown.get(), nullptr);
    m_app.advance(0.5);
    EXPECT_EQ(shown.get(), nullptr);
}
