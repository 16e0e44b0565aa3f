// The result panel: plates and stars by the record, taps counted only from 1.5 s, the newest
// unlock shown once before the panel closes, and the pause request while it shows.
#include "support/HostCalls.h"
#include "HudFixture.h"

#include "app/GameConfig.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "app/CSingleton.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/widget/JButton.h"
#include "view/widget/MyMenu.h"
#include "vo/ConfigData.h"
#include "net/Platform.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"

#include <algorithm>

using namespace hudtest;

// Checks CFightResultUILayer mostly without a battle: Show puts a blank scene on the director,
// steps once and hands the panel a record built by hand. The tests then move the clock, tap kTap
// and read the panel's stars, its child nodes and the app's log of posted notifications. The pause
// test takes the longer way and plays a battle through HudFixture until the result appears. Rush
// mode, the unlock list, the tutorial step and the network flag live outside the panel, so they
// have to be set before the action that depends on them, and the tests put back the modes they
// change.
class ResultPanel : public HudFixture {
protected:
    CFightResultUILayer* Show(bool win, std::array<int32_t, 4> stars) {
        engine::Scene* blank = engine::Scene::create();
        // The director takes its first scene with runWithScene and a later one with replaceScene,
        // so a loop may call Show once per case.
        if (!m_app.director().getRunningScene())
            m_app.director().runWithScene(blank);
        else
            m_app.director().replaceScene(blank);
        m_app.step();
        ShowFightResultEvent* record = ShowFightResultEvent::create();
        record->win = win ? 1 : 0;
        // Rush mode is read here, so a caller sets GameConfig::IsRushMode before calling Show. A
        // win outside rush mode gives 1; a rush win or a loss gives 0.
        record->firstStar = win && !GameConfig::IsRushMode ? 1 : 0;
        record->starCounts = stars;
        record->silver = 120;
        record->honour = 20;
        CFightResultUILayer* panel = CFightResultUILayer::create();
        blank->addChild(panel, 0, CFightResultUILayer::kTag);
        panel->ShowResult(record);
        return panel;
    }
    // Counts exact names over the whole log, so the result is a running total and not the posts
    // since the last call.
    long Posted(const std::string& name) const {
        return std::count(m_app.notifications().begin(), m_app.notifications().end(), name);
    }
    // Looks at direct children only and matches the start of the source name, so a plate is found
    // whatever follows the given text, such as a file extension.
    static bool Shows(const engine::Node* node, const std::string& picture) {
        for (const auto& child : node->getChildren())
            if (auto* s = dynamic_cast<engine::Sprite*>(child.get()); s && s->sourceName().starts_with(picture)) return true;
        return false;
    }
    const engine::Vec2 kTap{512, 740};
};

TEST_F(ResultPanel, ALostBattleShowsTheLosePlateAndTheStarsPickedUp) {
    struct Case {
        bool win;
        bool rush;
        std::array<int32_t, 4> stars;
        // Slot 0 follows firstStar and slots 1 to 4 follow starCounts. Counts {0, 0, 2, 1} in a
        // normal win therefore light slots 0, 3 and 4; a count of 2 still means one star node.
        std::array<bool, 5> shown;
        const char* plate;
    };
    const Case cases[] = {
        {false, false, {1, 0, 0, 0}, {false, true, false, false, false}, "FightSceneIcons/LoseTip"},
        {true, false, {0, 0, 2, 1}, {true, false, false, true, true}, "FightSceneIcons/VicTip"},
        {true, true, {0, 1, 0, 0}, {false, false, true, false, false}, "FightSceneIcons/VicTip"},
    };
    for (const Case& c : cases) {
        GameConfig::IsRushMode = c.rush;
        CFightResultUILayer* panel = Show(c.win, c.stars);
        EXPECT_TRUE(Shows(panel->getResultBg(), c.plate));
        for (int i = 0; i < CFightResultUILayer::STAR_COUNT; ++i)
            EXPECT_EQ(panel->getStar(static_cast<CFightResultUILayer::Star>(i)) != nullptr, c.shown[static_cast<std::size_t>(i)])
                << "star " << i << (c.win ? " win" : " loss");
    }
    // The mode is a global, so it goes back to false for the tests that run after this one.
    GameConfig::IsRushMode = false;
}

TEST_F(ResultPanel, TapsCountFromOneAndAHalfSecondsAndTheNewestUnlockShowsOnce) {
    // A reference to the live list, so the size checks below see what the panel does to it.
    std::vector<int>& unlocked = ConfigData::GetInstance()->GetNewUnlockIDs();
    unlocked = {1002, 1003, 10002};
    const CKrLevelUpInfo* newest = CSingleton<CAllInfoData>::instance()->GetLevelUpDataInfo(10002);
    ASSERT_NE(newest, nullptr);
    CFightResultUILayer* panel = Show(true, {0, 0, 0, 0});
    // The steps add up to taps at 0.2, 0.6 and 1.0 s. The 0.6 s after the loop brings the clock to
    // 1.6 s, the first tap past the 1.5 s limit.
    for (double at : {0.2, 0.6, 1.0}) {
        m_app.advance(at == 0.2 ? 0.2 : 0.4);
        m_app.tap(kTap);
    }
    EXPECT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(Posted("fightOver"), 0);
    m_app.advance(0.6);
    m_app.tap(kTap);
    m_app.step();
    // The first counted tap empties the whole list, though only its last entry, 10002, is
    // presented. The result background hides and the text labels hang directly on the panel;
    // closing takes one more tap.
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(panel->getResultBg()->isVisible());
    std::vector<std::string> texts;
    for (const auto& child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) texts.push_back(label->getString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), newest->m_strName), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "新技能:"), texts.end());
    EXPECT_EQ(Posted("fightOver"), 0);
    m_app.tap(kTap);
    m_app.step();
    EXPECT_EQ(Posted("fightOver"), 1);
}

TEST_F(ResultPanel, APauseRequestWhileTheResultShowsResumesInsteadOfOpeningTheMenu) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FightUILayer* ui = hud();
    FellHero();
    ASSERT_NE(revivePanel(), nullptr);
    // Declining the revival lets the fallen hero's battle end, which brings up the real result
    // panel.
    tapButton(revivePanel()->getCancelButton());
    ASSERT_TRUE(RunUntilResult(1));
    m_app.step();
    engine::NotificationCenter::getInstance().postNotification("FightUILayer::onAppPauseGame");
    EXPECT_FALSE(m_app.director().isPaused());
    EXPECT_FALSE(ui->getPauseMenu()->isVisible());
    // Without a result panel the same request opens the menu.
    resultPanel()->removeFromParentAndCleanup(true);
    engine::NotificationCenter::getInstance().postNotification("FightUILayer::onAppPauseGame");
    EXPECT_TRUE(m_app.director().isPaused());
    EXPECT_TRUE(ui->getPauseMenu()->isVisible());
}

TEST_F(ResultPanel, ShareButtonsNeedTheNetworkAndCallTheHost) {
    CFightResultUILayer* panel = Show(true, {0, 0, 0, 0});
    struct Case {
        void (CFightResultUILayer::*button)(engine::Ref*);
        const char* offline;
        const char* host;
    };
    const Case cases[] = {
        {&CFightResultUILayer::onXinLang, "分享微博需要连接网络！", "sina_weibo"},
        {&CFightResultUILayer::onWeiXin, "分享微信需要连接网络！", "ReqWeiXin"},
        {&CFightResultUILayer::onTengXun, "分享微博需要连接网络！", "tc_weibo"},
    };
    testsupport::HostCalls host;
    for (const Case& c : cases) {
        // The host's calls pile up over the cases, so the checks compare against the count taken
        // here.
        const std::size_t calls = host.named(c.host).size();
        ShowTip::SetNetOK(false);
        (panel->*c.button)(nullptr);
        // The network comes back before the first ASSERT, which would leave the test at once and
        // keep later tests offline.
        ShowTip::SetNetOK(true);
        ASSERT_FALSE(KRMessageBox::shown().empty());
        EXPECT_EQ(KRMessageBox::shown().back().text, c.offline);
        // Two cases share the same offline text, so the box log is emptied to keep an earlier
        // message from satisfying a later case.
        KRMessageBox::clearShown();
        EXPECT_EQ(host.named(c.host).size(), calls);
        (panel->*c.button)(nullptr);
        EXPECT_EQ(host.named(c.host).size(), calls + 1);
    }
}

TEST_F(ResultPanel, DuringTheTownTutorialAWinGoesStraightToTheTown) {
    CSingleton<CTeachingMgr>::instance()->SetTownTutorialStep(4);
    // An unlock is waiting on purpose: in this tutorial step a single counted tap still leads to
    // the town, without the unlock display in between.
    ConfigData::GetInstance()->GetNewUnlockIDs() = {1002};
    Show(true, {0, 0, 0, 0});
    m_app.advance(1.6);
    m_app.tap(kTap);
    m_app.step();
    EXPECT_EQ(Posted("FightUILayer::onChangeToTownScene"), 1);
    EXPECT_EQ(Posted("fightOver"), 0);
    // The teaching manager is a singleton, so the step is put back to 0 for later tests.
    CSingleton<CTeachingMgr>::instance()->SetTownTutorialStep(0);
}
