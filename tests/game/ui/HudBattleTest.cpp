// Whole battles played through the HUD's own buttons, tapped where a player taps them: units
// called and skills fired from their buttons, the pause menu and its settings, the revive offer
// taken for free, for gold or refused, and the result panel read and closed.
#include "HudFixture.h"

#include "support/HostCalls.h"
#include "support/TempDir.h"
#include "support/battle/BattleRunner.h"
#include "support/battle/HudButtons.h"
#include "game/net/LocalServer.h"

#include "app/CSound.h"
#include "engine/Audio.h"
#include "engine/Containers.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "model/GameModel.h"
#include "net/HostEntry.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "view/map/CMainPlayer.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/FightUILayer.h"
#include "view/ui/RevivePanel.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MyMenu.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "view/widget/ShowTip.h"
#include "support/ExchangeList.h"

#include <algorithm>
#include <filesystem>
#include <chrono>

using namespace hudtest;

namespace {
// Plays battles frame by frame through the HUD and judges them by the notifications posted, the
// panels on screen, the profile and, where gold is spent, the local server's record. The
// notification list keeps growing through a case, so counts are totals and not per step. Revive
// cases first fix the free revives, the gold and the store list, then enter the battle and let the
// hero fall, because the offer depends on them. Where a server takes part, each case settles the
// network and then runs frames before it looks at the result.
long count(const std::vector<std::string>& names, const std::string& name) {
    return std::count(names.begin(), names.end(), name);
}

// The enum value serves as the index into the menu's children, so the two orders must agree. A
// menu with too few children gives null instead of a read past the end.
engine::Node* pauseItem(const FightUILayer* hud, FightUILayer::PauseItem which) {
    const auto& items = hud->getPauseMenu()->getChildren();
    return static_cast<std::size_t>(which) < items.size() ? items[static_cast<std::size_t>(which)].get() : nullptr;
}

const engine::Vec2 kTopOfScreen{512, 740};

// Gold changes the server was asked for.
std::size_t moneyRequests(nettest::LocalServer& local) {
    // A copy of the log, so both iterators belong to one list. It counts all requests of the
    // module since the server started; callers that need one step's share subtract an earlier
    // count.
    const auto requests = local.server().requests();
    return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.module == "Money"; });
}
}  // namespace

class HudBattle : public HudFixture {
protected:
    // Taps every usable call button, as a player watching the HUD would.
    void TapUsableButtons() { battlesupport::TapUsableButtons(m_app, hud()); }
    // Plays on through the buttons until the result panel shows.
    bool PlayThroughButtons(double seconds) {
        // At 60 frames a second a round of taps every 15 frames makes four a second; 400 seconds
        // allow 24000 frames, or 1600 rounds.
        for (int frames = 0; frames < seconds * 60; frames += 15) {
            if (resultPanel()) return true;
            // A revive offer means the hero fell. Nobody answers it here, so the run counts as
            // failed at once instead of using up the remaining time.
            if (revivePanel()) return false;
            TapUsableButtons();
            m_app.step(15);
        }
        // Checked once more because the panel may have come up during the last 15 frames, after
        // the loop's own check.
        return resultPanel() != nullptr;
    }
    // The free revives are spent through the profile's own call until none is left, since an offer
    // made while one remains is a free one. Only the profile's gold is set; a case with a server
    // gives its player the matching amount itself.
    void GivePaidRevivesOnly(uint32_t gold) {
        ConfigData* profile = ConfigData::GetInstance();
        while (profile->getReviveFreeCount() > 0) profile->useReviveFreeCount();
        profile->SetGold(gold);
    }
    // The hero fallen with no gold and no free revive left, the store offering `packs`.
    RevivePanel* FallWithNoGold(engine::Array* packs) {
        GivePaidRevivesOnly(0);
        // The list is in place before the hero falls, so the offer can pick its pack without
        // waiting for the store.
        GameModel::GetInstance()->setExchangeList(packs);
        Choose({1001}, {});
        if (!Enter()) return nullptr;
        FellHero();
        return revivePanel();
    }
    // The hero fallen with 100 gold and no free revive left: the gold offer, or null.
    RevivePanel* FallWithGoldOnly() {
        GivePaidRevivesOnly(100);
        Choose({1001}, {});
        if (!Enter()) return nullptr;
        FellHero();
        RevivePanel* panel = revivePanel();
        // An offer of another kind is returned as null too, so the caller's single null check also
        // confirms the mode.
        return panel && panel->getMode() == RevivePanel::MODE_GOLD ? panel : nullptr;
    }
};

TEST_F(HudBattle, ALevelIsWonThroughTheButtonsAndTheResultPanelClosesIt) {
    battlesupport::UpgradedProfile();
    Choose({1001, 1002, 1003, 1006, 1007}, {10001, 10002, 10003});
    ASSERT_TRUE(Enter(Mode::Campaign, 1));
    ASSERT_TRUE(PlayThroughButtons(400));
    const auto& posted = m_app.notifications();
    EXPECT_GT(count(posted, "soldierSelect"), 3);
    EXPECT_GT(count(posted, "useSkill"), 0);
    EXPECT_TRUE(battlefield()->m_bWin);

    // Taps during the first 1.5 s after the record are not taken.
    CFightResultUILayer* panel = resultPanel();
    ASSERT_TRUE(panel->m_bWin);
    m_app.tap(kTopOfScreen);
    // The taps fall at 0 and 1.2 seconds, both inside the 1.5 that are blocked. The further 0.4
    // brings the clock to 1.6, where a tap counts.
    m_app.advance(1.2);
    m_app.tap(kTopOfScreen);
    EXPECT_EQ(count(m_app.notifications(), "fightOver"), 0);
    EXPECT_NE(scene()->GetFightUILayer(), nullptr);
    m_app.advance(0.4);
    // All earned stars have had their turn by now.
    for (int star = 0; star < CFightResultUILayer::STAR_COUNT; ++star) {
        // A star that was not earned has no sprite, so only those present are checked.
        if (engine::Sprite* s = panel->getStar(static_cast<CFightResultUILayer::Star>(star))) {
            EXPECT_TRUE(s->isVisible());
        }
    }
    // A new profile's first win unlocks items: the first tap shows the newest, the next one closes.
    const bool unlocked = !ConfigData::GetInstance()->GetNewUnlockIDs().empty();
    m_app.tap(kTopOfScreen);
    m_app.step();
    if (unlocked) {
        EXPECT_TRUE(ConfigData::GetInstance()->GetNewUnlockIDs().empty());
        EXPECT_EQ(count(m_app.notifications(), "fightOver"), 0);
        m_app.tap(kTopOfScreen);
        m_app.step();
    }
    EXPECT_EQ(count(m_app.notifications(), "fightOver"), 1);
    // After closing, the scene may be gone or may remain without its HUD; both count as closed.
    EXPECT_EQ(scene() ? scene()->GetFightUILayer() : nullptr, nullptr);
}

TEST_F(HudBattle, PauseFreezesTheBattleKeepsTheMusicAndResumeGoesOn) {
    Choose({1001, 1002}, {10001});
    ASSERT_TRUE(Enter());
    m_app.advance(1);
    FightUILayer* ui = hud();
    ASSERT_TRUE(engine::Audio::getInstance().isBackgroundMusicPlaying());
    tapNode(ui->getPauseItem());
    ASSERT_TRUE(m_app.director().isPaused());
    EXPECT_TRUE(ui->getPauseMenu()->isVisible());
    EXPECT_FALSE(ui->getHudMenu()->isEnabled());
    // Taken after the pause began, so the two seconds that follow must leave it exactly equal, not
    // just close.
    const float clock = GameModel::GetInstance()->m_fFightTime;
    m_app.advance(2);
    EXPECT_EQ(GameModel::GetInstance()->m_fFightTime, clock);
    EXPECT_TRUE(engine::Audio::getInstance().isBackgroundMusicPlaying());
    // A unit button under the pause menu takes no press (the first one lies under its settings button).
    auto* unit = static_cast<FightSoldierIcon*>(soldierItems().back()->getNormalImage());
    // Cost and readiness are checked first. The tap would then call the unit in a running battle,
    // so its silence can only come from the pause.
    ASSERT_GE(GameModel::GetInstance()->m_iFightPoint, unit->getIconVO()->callCost);
    ASSERT_TRUE(unit->m_bReady);
    m_app.tap(testsupport::HeadlessApp::worldCenter(soldierItems().back()));
    EXPECT_EQ(count(m_app.notifications(), "soldierSelect"), 0);

    tapNode(pauseItem(ui, FightUILayer::PAUSE_RESUME));
    EXPECT_FALSE(m_app.director().isPaused());
    EXPECT_FALSE(ui->getPauseMenu()->isVisible());
    EXPECT_TRUE(ui->getHudMenu()->isEnabled());
    m_app.advance(1);
    EXPECT_GT(GameModel::GetInstance()->m_fFightTime, clock);
}

TEST_F(HudBattle, RestartFromThePauseMenuLeavesForTheRestartScene) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    tapNode(hud()->getPauseItem());
    tapNode(pauseItem(hud(), FightUILayer::PAUSE_RESTART));
    EXPECT_EQ(count(m_app.notifications(), "FightUILayer::onRestartScene"), 1);
    // The pause belongs to the director and not to the battle scene, so leaving it on would freeze
    // the next scene as well.
    EXPECT_FALSE(m_app.director().isPaused());
}

TEST_F(HudBattle, TheSettingsSwitchesChangeTheProfileAndCloseBackToThePauseMenu) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FightUILayer* ui = hud();
    tapNode(ui->getPauseItem());
    tapNode(pauseItem(ui, FightUILayer::PAUSE_SETTINGS));
    engine::Sprite* panel = ui->getSettingsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(ui->getPauseMenu()->isEnabled());
    EXPECT_FALSE(ui->getPauseMenu()->isVisible()) << "no pause caption shows through the panel";
    ConfigData* profile = ConfigData::GetInstance();
    // The blood switch may start either way, so its state is read and only the change is checked.
    // The music must start switched on, since one tap has to turn it off.
    const bool bloodBefore = profile->getSystemState(3);
    tapNode(panel->getChildByTag(FightUILayer::kMusicSwitchTag));
    tapNode(panel->getChildByTag(FightUILayer::kBloodSwitchTag));
    EXPECT_FALSE(profile->getSystemState(1));
    EXPECT_TRUE(CSound::GetInstance()->IsMuteMusic());
    EXPECT_NE(profile->getSystemState(3), bloodBefore);
    tapNode(panel->getChildByTag(FightUILayer::kMusicSwitchTag));
    EXPECT_TRUE(profile->getSystemState(1));
    EXPECT_FALSE(CSound::GetInstance()->IsMuteMusic());
    EXPECT_TRUE(engine::Audio::getInstance().isBackgroundMusicPlaying());
    // The close button sits at the panel's top right corner.
    const engine::Vec2 corner = panel->convertToWorldSpace({panel->getContentSize().width - 20, panel->getContentSize().height - 20});
    m_app.tap(corner);
    m_app.step();
    EXPECT_EQ(ui->getSettingsPanel(), nullptr);
    EXPECT_TRUE(ui->getPauseMenu()->isEnabled());
    EXPECT_TRUE(ui->getPauseMenu()->isVisible());
}

TEST_F(HudBattle, ANewPlayerRevivesForFreeAndKeepsGoldAndPaidCount) {
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    const uint32_t gold = ConfigData::GetInstance()->getGold();
    FellHero();
    RevivePanel* panel = revivePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMode(), RevivePanel::MODE_FREE);
    tapButton(panel->getOkButton());
    EXPECT_EQ(revivePanel(), nullptr);
    EXPECT_EQ(count(m_app.notifications(), "chooseRevive"), 1);
    // Two remain after one use, so a new profile starts with three. The paid count stays 0, as a
    // free revive does not add to it.
    EXPECT_EQ(ConfigData::GetInstance()->getReviveFreeCount(), 2);
    EXPECT_EQ(ConfigData::GetInstance()->getGold(), gold);
    EXPECT_EQ(GameModel::GetInstance()->getReviveCountOfCrtLevel(), 0);
    EXPECT_GT(battlefield()->GetMainPlayer()->GetBlood(), 0);
    EXPECT_FALSE(battlefield()->m_bFightOver);
}

TEST_F(HudBattle, AGoldReviveIsSpentOnceAndAppliedOnlyOnTheServersAnswerThenACancelEndsTheBattle) {
    nettest::LocalServer local;
    // The server's 100 matches the gold that the helper puts in the profile, so both sides can be
    // compared after the spend.
    const std::uint32_t uid = local.addPlayer("hero", 100);
    RevivePanel* panel = FallWithGoldOnly();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getGoldCost(), 10);
    // The server's answer is held back a second, so what the taps alone do can be seen.
    local.server().injectFault({korvath::server::Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(1000)});
    tapButton(panel->getOkButton());
    tapButton(panel->getOkButton());
    // The change is already recorded as requested while the profile still shows 100; gold and
    // revive both wait for the answer.
    EXPECT_EQ(MsgReqRes::GetInstance()->GetChangeGold(), -10);
    EXPECT_EQ(MsgReqRes::GetInstance()->GetGoldType(), REVIVE_GOLD);
    EXPECT_EQ(ConfigData::GetInstance()->getGold(), 100u) << "nothing before the server's answer";
    EXPECT_NE(revivePanel(), nullptr);

    // The delayed answer has to arrive first; the frame after it then lets the game finish what
    // the answer started.
    nettest::LocalServer::settle();
    m_app.step();
    EXPECT_EQ(moneyRequests(local), 1u) << "two taps, one spend";
    EXPECT_EQ(local.player(uid)["gold"].asUInt(), 90u);
    EXPECT_EQ(revivePanel(), nullptr);
    EXPECT_EQ(ConfigData::GetInstance()->getGold(), 90u);
    EXPECT_EQ(GameModel::GetInstance()->getReviveCountOfCrtLevel(), 1);
    EXPECT_FALSE(battlefield()->m_bFightOver);

    // The second fall of the battle costs 10 again; refusing it resets the count and ends the battle.
    m_app.advance(1);
    FellHero();
    panel = revivePanel();
    ASSERT_NE(panel, nullptr);
    // The price does not rise with the revives already paid in this battle: the count is 1 here
    // and the cost is still 10.
    EXPECT_EQ(panel->getGoldCost(), 10);
    tapButton(panel->getCancelButton());
    EXPECT_EQ(revivePanel(), nullptr);
    EXPECT_EQ(GameModel::GetInstance()->getReviveCountOfCrtLevel(), 0);
    EXPECT_EQ(count(m_app.notifications(), "chooseNoRevive"), 1);
    ASSERT_TRUE(RunUntilResult(2));
    EXPECT_FALSE(resultPanel()->m_bWin);
}

TEST_F(HudBattle, ARefusedOrLostReviveSpendLeavesOkWorkingAndCancelWaitsForTheAnswer) {
    nettest::LocalServer local;
    const std::uint32_t uid = local.addPlayer("hero", 100);
    RevivePanel* panel = FallWithGoldOnly();
    ASSERT_NE(panel, nullptr);
    // Refused, then its time request lost: the offer stays and OK asks again. Each answer comes
    // a little late, so the spend is seen waiting for it.
    constexpr std::chrono::milliseconds late{300};
    // The two faults hit different steps of one spend. The time is requested before the gold
    // change, so a lost time answer stops the spend before any gold request goes out.
    const korvath::server::FaultRule faults[] = {{korvath::server::Fault::Refuse, "Money", "index", 1, late},
                                                 {korvath::server::Fault::Http500, "Base", "getTimeStamp", 1, late}};
    for (const korvath::server::FaultRule& fault : faults) {
        SCOPED_TRACE(fault.module);
        local.server().injectFault(fault);
        const std::size_t spends = moneyRequests(local);
        tapButton(panel->getOkButton());
        EXPECT_TRUE(panel->isSpendPending());
        nettest::LocalServer::settle();
        m_app.step();
        // The pointer must be the same: the offer survives the failure and is not closed and built
        // again.
        ASSERT_EQ(revivePanel(), panel);
        EXPECT_FALSE(panel->isSpendPending());
        // The refused spend adds one request to the log, the lost time request adds none.
        EXPECT_EQ(moneyRequests(local), spends + (fault.module == std::string("Money") ? 1 : 0));
        EXPECT_EQ(local.player(uid)["gold"].asUInt(), 100u);
        ASSERT_TRUE(KRMessageBox::isOpen());
        // The box is closed before the next tap on the offer, as an open one would be in its way.
        KRMessageBox::getInstance()->onOkClick(nullptr);
    }
    // Cancel while the spend is on its way does not throw the gold away: the answer revives.
    local.server().injectFault({korvath::server::Fault::Delay, "Money", "index", 1, std::chrono::milliseconds(300)});
    tapButton(panel->getOkButton());
    tapButton(panel->getCancelButton());
    EXPECT_EQ(count(m_app.notifications(), "chooseNoRevive"), 0);
    nettest::LocalServer::settle();
    m_app.step();
    EXPECT_EQ(revivePanel(), nullptr);
    EXPECT_EQ(count(m_app.notifications(), "chooseRevive"), 1);
    // Three OK taps were made, but only the last spend went through: 100 - 10 = 90.
    EXPECT_EQ(local.player(uid)["gold"].asUInt(), 90u);
    EXPECT_EQ(ConfigData::GetInstance()->getGold(), 90u);
    EXPECT_FALSE(battlefield()->m_bFightOver);
}

TEST_F(HudBattle, ShortOfGoldTheOfferIsTheFirstPackLargerThanThePriceAndCancelClearsThePurchase) {
    // The revive costs 10, so the pack of 10 is not larger and the pack of 60 is the first that
    // fits. The 500 comes earlier in the list but is passed over; its first number differs from
    // the others.
    RevivePanel* panel = FallWithNoGold(testsupport::ExchangeList({{2, 500, 5}, {1, 10, 1}, {1, 60, 6}, {1, 190, 18}}));
    ASSERT_NE(panel, nullptr);
    tapButton(panel->getOkButton());
    ASSERT_EQ(panel->getMode(), RevivePanel::MODE_PURCHASE);
    ASSERT_NE(panel->getBuyEntry(), nullptr);
    EXPECT_EQ(panel->getBuyEntry()->getNumLeft(), 60);
    // Set up before the second OK tap, which starts the payment; the first tap only turned the
    // gold offer into a purchase offer.
    testsupport::HostCalls host;
    tapButton(panel->getOkButton());
    const auto payments = host.named("requestCreateOrder");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].args[1], "60");
    // The flag marks the gold being bought as meant for this revive. Cancelling must clear it, or
    // a later purchase would still count as one for a revive.
    EXPECT_TRUE(ConfigData::GetInstance()->getBuyGoldForRevive());
    tapButton(panel->getCancelButton());
    EXPECT_FALSE(ConfigData::GetInstance()->getBuyGoldForRevive());
    EXPECT_EQ(count(m_app.notifications(), "chooseNoRevive"), 1);
}

TEST_F(HudBattle, AReviveOfferThatCannotBeBuiltEndsTheBattleAsRefused) {
    GivePaidRevivesOnly(100);
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    // The content pack as it is, but for the offer's picture.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string pack = files.resourceRoot();
    testsupport::TempDir mirror;
    const std::filesystem::path hidden = "CommonUI/MessageBoxBg.png";
    // Builds a mirror of the pack from links. Other top entries are linked whole, while the
    // picture's folder becomes a real directory whose files are linked one by one, leaving out the
    // hidden one. The pack itself is not changed.
    for (const auto& entry : std::filesystem::directory_iterator(pack)) {
        const std::filesystem::path name = entry.path().filename();
        if (name != *hidden.begin()) {
            std::filesystem::create_directory_symlink(entry.path(), mirror.path() / name);
            continue;
        }
        std::filesystem::create_directory(mirror.path() / name);
        for (const auto& inner : std::filesystem::directory_iterator(entry.path()))
            if (inner.path().filename() != hidden.filename())
                std::filesystem::create_symlink(inner.path(), mirror.path() / name / inner.path().filename());
    }
    // The mirror is used only while the offer is being built. The real root returns straight
    // after, because the result panel that follows needs its own pictures.
    files.setResourceRoot(mirror.path());
    FellHero();
    files.setResourceRoot(pack);
    EXPECT_EQ(revivePanel(), nullptr);
    ASSERT_TRUE(RunUntilResult(2)) << "the battle ends as if the revive was refused";
    EXPECT_FALSE(resultPanel()->m_bWin);
}

TEST_F(HudBattle, ThePurchaseOfferStartsOnePaymentUntilThatPaymentFails) {
    RevivePanel* panel = FallWithNoGold(testsupport::ExchangeList({{1, 60, 6}}));
    // The first OK tap finds no gold and moves the offer to the purchase mode; only the taps after
    // it can start a payment.
    ASSERT_NE(panel, nullptr);
    tapButton(panel->getOkButton());
    ASSERT_EQ(panel->getMode(), RevivePanel::MODE_PURCHASE);
    testsupport::HostCalls host;
    tapButton(panel->getOkButton());
    tapButton(panel->getOkButton());
    EXPECT_EQ(host.named("requestCreateOrder").size(), 1u) << "two taps, one payment";
    // The player backs out of the payment: OK offers it again.
    HostEntry::payFailed();
    tapButton(panel->getOkButton());
    EXPECT_EQ(host.named("requestCreateOrder").size(), 2u);
}

TEST_F(HudBattle, WithNoPackToBuyTheOfferSaysSoAndOkNeverBuys) {
    // The only pack holds 10, which equals the price and is not larger, so there is nothing to
    // offer.
    RevivePanel* panel = FallWithNoGold(testsupport::ExchangeList({{1, 10, 0}}));
    ASSERT_NE(panel, nullptr);
    testsupport::HostCalls host;
    tapButton(panel->getOkButton());
    ASSERT_FALSE(KRMessageBox::shown().empty());
    EXPECT_EQ(KRMessageBox::shown().back().text, "找不到可以购买的道具来复活");
    EXPECT_EQ(panel->getMode(), RevivePanel::MODE_GOLD);
    KRMessageBox::clearShown();
    // A second tap must end the same way. The offer is still in the gold mode, so it searches
    // again instead of paying for a pack that was not found.
    tapButton(panel->getOkButton());
    EXPECT_TRUE(host.named("requestCreateOrder").empty());
    EXPECT_FALSE(ConfigData::GetInstance()->getBuyGoldForRevive());
}

TEST_F(HudBattle, WithoutTheStoreListTheOfferWaitsForItThenOffersItsPack) {
    GivePaidRevivesOnly(0);
    GameModel::GetInstance()->setExchangeList(nullptr);
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FellHero();
    RevivePanel* panel = revivePanel();
    ASSERT_NE(panel, nullptr);
    tapButton(panel->getOkButton());
    EXPECT_EQ(panel->getMode(), RevivePanel::MODE_GOLD);
    // The list arrives.
    GameModel::GetInstance()->setExchangeList(testsupport::ExchangeList({{1, 60, 6}}));
    engine::NotificationCenter::getInstance().postNotification(GameConfig::EXCHANGE_XML_ON_LOAD);
    // No further tap is needed: the earlier OK is remembered, and the arriving list completes it.
    EXPECT_EQ(panel->getMode(), RevivePanel::MODE_PURCHASE);
    ASSERT_NE(panel->getBuyEntry(), nullptr);
    EXPECT_EQ(panel->getBuyEntry()->getNumLeft(), 60);
}

TEST_F(HudBattle, WithoutNetworkAGoldReviveAsksForItAndSpendsNothing) {
    GivePaidRevivesOnly(100);
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    FellHero();
    RevivePanel* panel = revivePanel();
    ASSERT_NE(panel, nullptr);
    ShowTip::SetNetOK(false);
    tapButton(panel->getOkButton());
    // The flag is shared by the whole process, so it is put back right after the tap and before
    // any check could end the test early.
    ShowTip::SetNetOK(true);
    EXPECT_EQ(engine::HttpClient::getInstance().pendingCount(), 0u) << "no request is sent";
    ASSERT_FALSE(KRMessageBox::shown().empty());
    EXPECT_EQ(KRMessageBox::shown().back().text, "使用复活功能需要连接网络,请检查您的网络连接！");
    EXPECT_NE(revivePanel(), nullptr);
}

TEST_F(HudBattle, TheScriptedPlayerTakesAFreeReviveThenOneThatItsGoldPaysThenRefusesToBuyGold) {
    // One free revive is kept, and the 10 gold set below pay for exactly one more, so the three
    // falls meet three different situations.
    ConfigData* profile = ConfigData::GetInstance();
    while (profile->getReviveFreeCount() > 1) profile->useReviveFreeCount();
    nettest::LocalServer local;
    const std::uint32_t uid = local.addPlayer("hero", 10);
    profile->SetGold(10);
    Choose({1001}, {});
    ASSERT_TRUE(Enter());
    battlesupport::ScriptedPlayer player(battlesupport::BattleMode::Campaign, 5, false, battlesupport::Presses::HudButtons);
    uint64_t frame = 0;
    // Looks at the battle as the player does until the offer has gone.
    const auto answer = [&] {
        // At most 40 looks of 15 frames, which is ten seconds at 60 frames a second. The limit
        // turns an offer that stays open into a failure instead of an endless loop.
        for (int look = 0; look < 40 && revivePanel(); ++look) {
            // The counter grows by the same 15 frames that are stepped below, so the player's
            // clock keeps pace with the game's.
            player.act(m_app, *battlefield(), frame += 15);
            nettest::LocalServer::settle();
            m_app.step(15);
        }
        return revivePanel() == nullptr;
    };
    struct Fall {
        int mode;
        const char* answer;
        uint32_t goldAfter;
    };
    // The gold goes 10, 0, 0: the free revive costs nothing, the second takes all 10, and the
    // third cannot be paid. That last offer still opens in the gold mode, since only an OK tap
    // would turn it into a purchase.
    const Fall falls[] = {
        {RevivePanel::MODE_FREE, "chooseRevive", 10},
        {RevivePanel::MODE_GOLD, "chooseRevive", 0},
        {RevivePanel::MODE_GOLD, "chooseNoRevive", 0},  // buying gold is declined
    };
    long revived = 0;
    for (const Fall& fall : falls) {
        SCOPED_TRACE(fall.answer);
        FellHero();
        ASSERT_NE(revivePanel(), nullptr);
        EXPECT_EQ(revivePanel()->getMode(), fall.mode);
        ASSERT_TRUE(answer());
        // A running total, because the notifications are not cleared between falls: 1, then 2,
        // then still 2 after the refusal.
        revived += std::string(fall.answer) == "chooseRevive";
        EXPECT_EQ(count(m_app.notifications(), "chooseRevive"), revived);
        EXPECT_EQ(profile->getGold(), fall.goldAfter);
        EXPECT_EQ(local.player(uid)["gold"].asUInt(), fall.goldAfter);
        m_app.advance(1);
    }
    EXPECT_EQ(count(m_app.notifications(), "chooseNoRevive"), 1);
    EXPECT_EQ(profile->getReviveFreeCount(), 0);
    EXPECT_TRUE(KRMessageBox::shown().empty()) << "no purchase was offered";
}
