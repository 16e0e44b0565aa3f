// What the profile reports to analytics, and the selection it keeps for the next battle.
#include "ProfileFixture.h"

#include "engine/Analytics.h"
#include "engine/AnalyticsRecorder.h"
#include "model/GameModel.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <gtest/gtest.h>

#include <memory>

using profiletest::ProfileFixture;

class ConfigDataReports : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // The recorder is in place before InitConfig runs, so any event sent while loading would
        // also fall under the exact counts the tests expect.
        engine::Analytics::setInstance(recorder);
        profile.InitConfig();
    }
    void TearDown() override {
        // The analytics instance is static and would otherwise keep this test's recorder for
        // whatever test runs next.
        engine::Analytics::setInstance(nullptr);
        // The selection lists belong to the GameModel singleton, not to the profile, so they must
        // be emptied here or the next test would count these icons too.
        GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
        ProfileFixture::TearDown();
    }
    std::shared_ptr<engine::AnalyticsRecorder> recorder = std::make_shared<engine::AnalyticsRecorder>();
    ConfigData profile;
};

TEST_F(ConfigDataReports, HonourGainsReportTheAccountAndItsLevel) {
    // The id lies above 2147483647, so printing it through a signed 32-bit integer would give
    // -1294967296 instead of the expected text.
    profile.setUID(3000000000u);
    profile.AddHonor(47);
    const auto& events = recorder->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (engine::AnalyticsEvent{"TDCCAccount.setAccount", {{"accountId", "3000000000"}}}));
    EXPECT_EQ(events[1], (engine::AnalyticsEvent{"TDCCAccount.setLevel", {{"level", "4"}}}));
}

TEST_F(ConfigDataReports, SupplyUsesAreReportedOnceWhateverTheDecrease) {
    profile.setSupplyCrate(5);
    // Falling from 5 to 1 uses four crates but makes one event. The gains of 2 and 4 make none,
    // and the endless drop from 4 to 2 makes the second.
    profile.setSupplyCrate(1);
    profile.addSupplyForLevelRush(2);
    profile.AddSupplyNum_EndLess(4);
    profile.AddSupplyNum_EndLess(-2);
    EXPECT_EQ(profile.getSupplyCrate(), 3);
    EXPECT_EQ(profile.GetSupplyNum_Endless(), 2);
    ASSERT_EQ(recorder->count("TDCCItem.onUse"), 2u);
    EXPECT_EQ(recorder->events()[0].values[0].second, "占天守补给箱");
    EXPECT_EQ(recorder->events()[1].values[0].second, "无尽补给箱");
}

TEST_F(ConfigDataReports, TheSelectionIsSavedAndRebuiltAtTheItemsLevels) {
    GameModel* model = GameModel::GetInstance();
    auto* soldier = new SoldierIconVO();
    soldier->id = 1001;
    model->addSoliderSelItem(soldier);
    auto* skill = new SkillIconVO();
    skill->id = 10001;
    model->addSkillSelItem(skill);
    // The level changes after the soldier was selected. Only the ids are saved, so the rebuild has
    // to take level 2 from the profile, while the skill stays at level 1.
    profile.SetCurLevelByID(1001, 2);
    profile.SaveSelectItem();
    EXPECT_EQ(profile.GetSavedSelection(), (std::vector<int>{1001, 10001}));
    // With the lists emptied, whatever is counted below was put there by the second profile's
    // InitConfig.
    model->ClearSoliderAndSkillSelItem();

    ConfigData reloaded;
    reloaded.InitConfig();
    ASSERT_EQ(model->m_pSoldierSelItems->count(), 1u);
    ASSERT_EQ(model->m_pSkillSelItems->count(), 1u);
    auto* icon = model->m_pSoldierSelItems->atAs<SoldierIconVO>(0);
    EXPECT_EQ(icon->id, 1001);
    EXPECT_EQ(icon->iconName, "icon1001");
    EXPECT_EQ(icon->callCooldown, 7);  // the fixture's level-2 values
    EXPECT_EQ(icon->callCost, 20);
    EXPECT_EQ(icon->roleType, 1);
    EXPECT_EQ(icon->referenceCount(), 1u);  // only the list holds it
    auto* skillIcon = model->m_pSkillSelItems->atAs<SkillIconVO>(0);
    EXPECT_EQ(skillIcon->level, 1);
    EXPECT_EQ(skillIcon->cooldown, 21);
}

TEST_F(ConfigDataReports, SelectionRebuildStopsAtAnItemTheTablesDoNotKnow) {
    GameModel* model = GameModel::GetInstance();
    // 9002 is known, 4242 is not, and 1001 is known but comes after the gap. Skipping the unknown
    // id would rebuild two icons; stopping there leaves one, with the role type 3 of 9002.
    for (int id : {9002, 4242, 1001}) {
        auto* icon = new SoldierIconVO();
        icon->id = id;
        model->addSoliderSelItem(icon);
    }
    profile.SaveSelectItem();
    model->ClearSoliderAndSkillSelItem();
    ConfigData reloaded;
    reloaded.InitConfig();
    ASSERT_EQ(model->m_pSoldierSelItems->count(), 1u);
    EXPECT_EQ(model->m_pSoldierSelItems->atAs<SoldierIconVO>(0)->roleType, 3);
}
