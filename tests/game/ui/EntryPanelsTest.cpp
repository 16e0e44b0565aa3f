// The level-rush and endless entry panels with their supply store, headless against the local
// server: opening a battle from each, crates and boxes bought through the server's proof and
// credited only for the store's own purchase, crates used, and the rush stage after a reset.
#include "TownServicesFixture.h"

#include "app/GameConfig.h"
#include "app/GameSettings.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "net/MsgReqRes.h"
#include "view/scene/LoadingScene.h"
#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/SpecialModeUILayer.h"
#include "view/ui/TwoButtonPanel.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MyMenu.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using townservices::TownServicesFixture;

// Drives the town scene by taps and direct handler calls, then checks the panel tree under the
// town's UI layer, the profile held by ConfigData and the gold kept by the local server. Cases
// that need gold on the server start it before they enter the town. A purchase runs from a store
// row to its confirm panel, then to the server, and shows in the profile only after a wait, so the
// cases poll for it. Profile, run snapshot and mode flags are shared by the whole process, so each
// case sets the values it depends on.
class EntryPanelsTest : public TownServicesFixture {
protected:
    // Both flags are static and starting a battle sets one of them, so without this reset a later
    // test in the same process would begin in the wrong mode.
    void TearDown() override {
        GameConfig::IsRushMode = false;
        GameConfig::IsEndlessMode = false;
        TownServicesFixture::TearDown();
    }
    // Goes through the town's own click handler and then looks the panel up, so a handler that
    // opens nothing gives null. Callers look it up again after each reopening because closing
    // removes the panel.
    LevelRushPanel* openRush() {
        town->onLevelRushBtnClick();
        return childOf<LevelRushPanel>(town->uiLayer());
    }
    SpecialModeUILayer* openEndless() {
        town->EndlessMode();
        return childOf<SpecialModeUILayer>(town->uiLayer());
    }
    // Waits for the fade to the loading scene and returns it.
    LoadingScene* loading() {
        LoadingScene* found = nullptr;
        // The search runs anew at every check, since the running scene changes during the fade and
        // may be null for a moment. If the limit runs out, found is still null and the caller's
        // assertion reports it.
        app.runUntil([&] {
            engine::Scene* scene = app.director().getRunningScene();
            found = scene ? childOf<LoadingScene>(scene) : nullptr;
            return found != nullptr;
        }, 200);
        return found;
    }
    // The endless panel's run button with or without a saved run: the run kind and where it leads.
    void startEndless(const char* button, bool saved, EndlessMode kind, int loadingType) {
        enterTown();
        EndlessData* snapshot = EndlessData::GetInstance();
        // The saved flag is set after the reset, which could otherwise overwrite it, and written
        // out before the panel opens, so the panel meets the wanted state from the start.
        snapshot->InitLastFightData();
        snapshot->setSaved(saved);
        ASSERT_TRUE(snapshot->SaveCurFightData());
        SpecialModeUILayer* panel = openEndless();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isShown());
        // The tap may destroy the panel or only hide it. The weak reference lets the later check
        // accept both without touching a dead object.
        engine::WeakRef<SpecialModeUILayer> held(panel);
        tapNode(pictureUnder(panel, button));
        EXPECT_TRUE(GameConfig::IsEndlessMode);
        EXPECT_EQ(snapshot->GetEndlessModeType(), kind);
        EXPECT_TRUE(!held || !held->isShown()) << "the panel closed";
        LoadingScene* next = loading();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->sceneType(), loadingType);
    }
    // A tap where a button's pictures are (a JButton's node is where its anchor sits).
    void tapButton(const JButton* button, engine::Vec2 anchor = {0.5f, 0.5f}) {
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const float s = button->getScale();
        // The offset leads from the anchor to the middle of the pictures. With anchor (0, 0), size
        // 100 x 40 and scale 0.5 it is (25, 10); with the default anchor it is zero.
        const engine::Vec2 centre = button->getPosition() +
                                    engine::Vec2{(0.5f - anchor.x) * size.width * s, (0.5f - anchor.y) * size.height * s};
        // A node's position is given in its parent's space, so the parent does the conversion; the
        // button itself would add its own offset twice.
        app.tap(button->getParent()->convertToWorldSpace(centre));
    }
    // The rush panel, with no crate owned, opens its store for a player with this gold.
    LevelRushPanel* rushWithStore(uint32_t gold) {
        startServer(gold);
        enterTown();
        // With no crate the supply button opens the store; with one or more it opens the use panel
        // instead, and the store lookups that follow would find nothing.
        ConfigData::GetInstance()->setSupplyCrate(0);
        LevelRushPanel* panel = openRush();
        if (panel) panel->onSupplyBtnClick();
        return panel;
    }
    // The store's list arrives and the store builds itself.
    BuySupplyCratePanel* builtStore(engine::Node* owner) {
        BuySupplyCratePanel* store = childOf<BuySupplyCratePanel>(owner);
        // ASSERT macros need a void function, so this one records the failure with EXPECT and
        // returns null, which callers must check before they use the store.
        EXPECT_NE(store, nullptr);
        if (!store) return nullptr;
        EXPECT_TRUE(waitFor([store] { return store->IsBuilt(); }));
        app.step();
        return store;
    }
    // A tap on a store row, then OK on the confirm panel.
    void buyRow(BuySupplyCratePanel* store, int row) {
        // Rows count from 0: in these cases row 0 sells 1, row 1 sells 5 and row 2 sells 10. The
        // profile must hold enough gold for the row, or the store shows its gold panel and the
        // confirm panel stays null.
        tapNode(store->packRow(row));
        ASSERT_NE(store->confirmPanel(), nullptr);
        tapNode(store->confirmPanel()->okButton());
    }
};

}  // namespace

TEST_F(EntryPanelsTest, TheRushPanelStartsTheRushLevelThroughThePrebattleScene) {
    enterTown();
    // Stage 2 rather than the first one, so that the level chosen at the end must come from the
    // profile and not from a default.
    ConfigData::GetInstance()->setLevelRushID(2);
    LevelRushPanel* panel = openRush();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isFinished());
    engine::WeakRef<LevelRushPanel> held(panel);
    tapButton(panel->startButton());
    EXPECT_TRUE(GameConfig::IsRushMode);
    EXPECT_EQ(held.get(), nullptr) << "the panel closed";
    LoadingScene* next = loading();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->sceneType(), LoadingScene::SCENE_TYPE_PREWAR);
    EXPECT_EQ(ConfigData::GetInstance()->getCurChoose(), 2u);
}

TEST_F(EntryPanelsTest, APlayedOutRushShowsOnlyTheBackButton) {
    enterTown();
    // The last stage is still playable and only the one after it counts as finished. If the last
    // ID were 30, stage 30 would show the supply button and stage 31 would not.
    const int last = CAllInfoData::instance()->GetLastRushLevelID();
    struct Case {
        int stage;
        bool finished;
    } cases[] = {{last, false}, {last + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ConfigData::GetInstance()->setLevelRushID(c.stage);
        LevelRushPanel* panel = openRush();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isFinished(), c.finished);
        EXPECT_EQ(panel->supplyButton() == nullptr, c.finished);
        // Closing the panel in each round matters: the next lookup would otherwise find this one,
        // built for the earlier stage.
        tapNode(panel->backButton());
        EXPECT_EQ(childOf<LevelRushPanel>(town->uiLayer()), nullptr);
    }
}

TEST_F(EntryPanelsTest, TheResetKeepsTheRushPanelOpening) {
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    // Any stage other than 1 will do here; it makes the later check prove that the reset wrote the
    // value.
    profile->setLevelRushID(5);
    profile->ClearConfigData();
    EXPECT_EQ(profile->getLevelRushID(), 1);
    EXPECT_NE(openRush(), nullptr);
}

TEST_F(EntryPanelsTest, ACrateAddsAHundredPointsAndTheLastOneLeadsToTheStore) {
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    profile->setSupplyCrate(1);
    profile->setCurrentRushExchangeMotion(0);
    LevelRushPanel* panel = openRush();
    ASSERT_NE(panel, nullptr);
    // The starting total is read, not assumed, so the case tests only the gain: one crate turns 0
    // exchanged points into 100 and raises the panel's total by the same 100.
    const int before = panel->actionPoints();
    panel->onSupplyBtnClick();
    UseSupplyCratePanel* use = childOf<UseSupplyCratePanel>(panel);
    ASSERT_NE(use, nullptr);
    tapNode(use->okButton());
    EXPECT_EQ(profile->getSupplyCrate(), 0);
    EXPECT_EQ(profile->getCurrentRushExchangeMotion(), 100);
    EXPECT_EQ(panel->actionPoints(), before + 100);
    // A stray use notice with no crate left changes nothing (the count never goes below 0).
    engine::NotificationCenter::getInstance().postNotification(GameConfig::USE_SUPPLY_CRATE);
    EXPECT_EQ(profile->getSupplyCrate(), 0);
    EXPECT_EQ(profile->getCurrentRushExchangeMotion(), 100);
    // Leaving and coming back shows the same total.
    tapNode(panel->backButton());
    EXPECT_EQ(openRush()->actionPoints(), before + 100);
    // The panel is looked up afresh because the earlier pointer belongs to the panel that the back
    // button closed.
    childOf<LevelRushPanel>(town->uiLayer())->onSupplyBtnClick();
    EXPECT_NE(childOf<LevelRushPanel>(town->uiLayer())->openStore(), nullptr) << "no crate: the store";
}

TEST_F(EntryPanelsTest, CratesAreBoughtThroughTheServerAndCreditedForThatPurchaseOnly) {
    LevelRushPanel* panel = rushWithStore(500);
    ASSERT_NE(panel, nullptr);
    ConfigData* profile = ConfigData::GetInstance();
    BuySupplyCratePanel* store = builtStore(panel);
    ASSERT_NE(store, nullptr);
    // The price comes from the store, so the sums follow the data. They need a unit price of at
    // most 100: at 20, five crates cost 100 and leave 400 of the 500 gold.
    const int unit = store->UnitPrice();
    ASSERT_GT(unit, 0);

    // Another gold notice (the list dialog's refresh) while nothing is pending credits nothing.
    engine::NotificationCenter::getInstance().postNotification(GameConfig::Server_Res_Gold_Use);
    EXPECT_EQ(profile->getSupplyCrate(), 0);

    buyRow(store, 1);  // 5 crates
    // The purchase is pending from the OK tap until the server's answer. That state is what blocks
    // the next row tap and keeps the pack size at 5.
    EXPECT_TRUE(store->IsPending());
    tapNode(store->packRow(2));  // a second pack while the first is pending: nothing
    EXPECT_EQ(store->confirmPanel(), nullptr);
    EXPECT_EQ(store->GetBujiNum(), 5);
    ASSERT_TRUE(waitFor([profile] { return profile->getSupplyCrate() == 5; }));
    EXPECT_EQ(serverGold(), static_cast<uint32_t>(500 - 5 * unit));
    EXPECT_EQ(profile->getGold(), static_cast<uint32_t>(500 - 5 * unit));
    EXPECT_EQ(panel->openStore(), nullptr) << "the store closed once the pack was credited";
    // One more frame gives a repeated credit the chance to show up; the count would then be 10
    // instead of 5.
    app.step();
    EXPECT_EQ(profile->getSupplyCrate(), 5) << "credited once";
}

TEST_F(EntryPanelsTest, TooLittleGoldOpensTheGoldPanelAndExactGoldTheConfirmPanel) {
    // The server's player has no gold at all. The store picks its panel by the profile's gold,
    // which this case changes by hand, and no purchase is confirmed here.
    startServer(0);
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    profile->setSupplyCrate(0);
    LevelRushPanel* panel = openRush();
    panel->onSupplyBtnClick();
    BuySupplyCratePanel* store = builtStore(panel);
    ASSERT_NE(store, nullptr);
    const int unit = store->UnitPrice();
    // One gold short of a single crate: at a price of 20, 19 opens the gold panel and 20, set
    // further down, opens the confirm panel.
    profile->SetGold(static_cast<uint32_t>(unit) - 1);
    tapNode(store->packRow(0));
    ASSERT_NE(store->goldTooLowPanel(), nullptr);
    EXPECT_EQ(store->confirmPanel(), nullptr);
    tapNode(store->goldTooLowPanel()->cancelButton());
    EXPECT_EQ(store->goldTooLowPanel(), nullptr);
    profile->SetGold(static_cast<uint32_t>(unit));
    tapNode(store->packRow(0));
    ASSERT_NE(store->confirmPanel(), nullptr);
    tapNode(store->confirmPanel()->cancelButton());
    EXPECT_FALSE(store->IsPending());
    // Exactly the price of the ten pack, so the row is affordable and the price check below
    // compares against the same sum.
    profile->SetGold(static_cast<uint32_t>(unit * 10));
    tapNode(store->packRow(2));
    EXPECT_EQ(store->GetBujiNum(), 10) << "another pack replaces the cancelled one";
    EXPECT_EQ(store->GetPrice(), unit * 10);
}

TEST_F(EntryPanelsTest, RestartStartsANewRunThroughThePrebattleScene) {
    // A saved run exists here, so the new run must come from the button and not from the lack of a
    // save.
    startEndless("EndlessUI/RestartBtn", true, ENDLESS_NEW, LoadingScene::SCENE_TYPE_PREWAR);
}

TEST_F(EntryPanelsTest, ContinueWithoutASavedRunStartsANewOne) {
    // The same button as in the continue case, but with nothing to resume it falls back to a new
    // run and passes through the prebattle scene.
    startEndless("EndlessUI/ContinueBtn", false, ENDLESS_NEW, LoadingScene::SCENE_TYPE_PREWAR);
}

TEST_F(EntryPanelsTest, ContinueGoesStraightToTheBattleOfTheSavedRun) {
    startEndless("EndlessUI/ContinueBtn", true, ENDLESS_CONTINUE, LoadingScene::SCENE_TYPE_FIGHT);
}

TEST_F(EntryPanelsTest, ChargingBoxesAreBoughtThroughTheServerAndThePanelGoesWithTheTown) {
    startServer(500);
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    // Read before buying, as the profile may already hold boxes; the purchase must add exactly one
    // to this number.
    const int boxes = profile->GetSupplyNum_Endless();
    SpecialModeUILayer* panel = openEndless();
    ASSERT_NE(panel, nullptr);
    tapNode(pictureUnder(panel, "EndlessUI/chongdian"));
    BuySupplyCratePanel* store = builtStore(panel);
    ASSERT_NE(store, nullptr);
    const int unit = store->UnitPrice();
    buyRow(store, 0);
    ASSERT_TRUE(waitFor([&] { return profile->GetSupplyNum_Endless() == boxes + 1; }));
    EXPECT_EQ(serverGold(), static_cast<uint32_t>(500 - unit));
    EXPECT_EQ(panel->openStore(), nullptr);
    // The rank button asks the town for the ranking board.
    tapNode(pictureUnder(panel, "CommonUI/Rank"));
    EXPECT_EQ(town->openDialogKind(), TOWN_RANK);
    CommonDialog::Close();
    // Opening twice shows it fresh; leaving the town takes it and its handlers along.
    ConfigData::GetInstance()->setEndlessScore(35);
    // The panel is the same object as before, so the score set just above can only appear if
    // showing it again refreshes its texts.
    EXPECT_EQ(openEndless(), panel);
    EXPECT_TRUE(hasText(panel, "35"));
    engine::WeakRef<SpecialModeUILayer> held(panel);
    app.director().replaceScene(engine::Scene::create());
    // A few frames let the director swap the scenes and release the old one, and with it the
    // panel.
    app.step(3);
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_FALSE(SpecialModeUILayer::GetInstance()->isShown()) << "a new panel, not yet shown";
}

TEST_F(EntryPanelsTest, TheSupplyButtonsWorkAgainAfterTheStoresListFails) {
    // Both panels are handled as plain nodes so that one loop can run them. The casts back are
    // valid because each case gets only the panel that its own open function returned.
    struct Case {
        const char* name;
        std::function<engine::Node*()> open;
        std::function<void(engine::Node*)> tapSupply;
        std::function<BuySupplyCratePanel*(engine::Node*)> store;
    };
    const Case cases[] = {
        {"level rush", [this] { return static_cast<engine::Node*>(openRush()); },
         [](engine::Node* panel) { static_cast<LevelRushPanel*>(panel)->onSupplyBtnClick(); },
         [](engine::Node* panel) { return static_cast<LevelRushPanel*>(panel)->openStore(); }},
        {"endless", [this] { return static_cast<engine::Node*>(openEndless()); },
         [this](engine::Node* panel) { tapNode(pictureUnder(panel, "EndlessUI/chongdian")); },
         [](engine::Node* panel) { return static_cast<SpecialModeUILayer*>(panel)->openStore(); }},
    };
    startServer(500);
    enterTown();
    ConfigData::GetInstance()->setSupplyCrate(0);
    const std::string listVariable(GameSettings::environmentName(Setting::ListServerBaseUrl));
    const std::string lists = local->server().listBaseUrl();
    // The list cannot be fetched; the player taps the wait away.
    auto loseTheList = [&](engine::Node* panel, const std::function<void(engine::Node*)>& tapSupply) {
        // The address is changed through the environment just before the tap, so only the request
        // made by this tap goes to a path that serves no list.
        setenv(listVariable.c_str(), (lists + "gone/").c_str(), 1);
        tapSupply(panel);
        // The failed answer has to be in before the tap that dismisses the wait, and the right
        // address is put back only after both.
        nettest::LocalServer::settle();
        app.tap({10, 10});
        setenv(listVariable.c_str(), lists.c_str(), 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* panel = c.open();
        ASSERT_NE(panel, nullptr);
        loseTheList(panel, c.tapSupply);
        // The unbuilt store is expected to remain until the button is tapped again. The weak
        // reference turns null if that tap destroys it.
        const engine::WeakRef<BuySupplyCratePanel> cancelled(c.store(panel));
        ASSERT_TRUE(cancelled);
        ASSERT_FALSE(cancelled->IsBuilt());
        c.tapSupply(panel);
        BuySupplyCratePanel* store = c.store(panel);
        ASSERT_NE(store, nullptr) << "the button opens a store again";
        // If the old store is gone, get() is null and differs from the new one; if it still lives,
        // the pointers must differ. A raw pointer could match by chance when memory is reused.
        EXPECT_NE(store, cancelled.get());
        EXPECT_TRUE(waitFor([store] { return store->IsBuilt(); }));
        store->onCloseBtnClick();
    }
    // With crates owned, the rush button opens the use panel after a cancelled list too.
    LevelRushPanel* rush = openRush();
    loseTheList(rush, cases[0].tapSupply);
    // The crate is added only after the failed fetch: the first tap must take the store path and
    // the second one the use path.
    ConfigData::GetInstance()->setSupplyCrate(1);
    rush->onSupplyBtnClick();
    EXPECT_NE(childOf<UseSupplyCratePanel>(rush), nullptr);
}

TEST_F(EntryPanelsTest, TheStoreSellsAgainAfterAFailedPurchase) {
    using korvath::server::Fault;
    // Refused with nothing applied, or refused by a server that applied it (its gold is taken).
    const korvath::server::FaultRule faults[] = {{Fault::Refuse, "Money", "index"}, {Fault::StatusZero, "Money", "index"}};
    LevelRushPanel* panel = rushWithStore(500);
    ASSERT_NE(panel, nullptr);
    ConfigData* profile = ConfigData::GetInstance();
    BuySupplyCratePanel* store = builtStore(panel);
    ASSERT_NE(store, nullptr);
    // Each round must leave the same store open, not pending and free of message boxes, because
    // the next round taps its rows again.
    for (const auto& fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault.fault));
        local->server().injectFault(fault);
        buyRow(store, 0);
        ASSERT_TRUE(waitFor([store] { return !store->IsPending(); })) << "the failure releases the store";
        // The fault goes away before the next purchase, so the rounds do not mix and the last
        // purchase meets a normal server.
        local->server().clearFaults();
        while (KRMessageBox::isOpen()) KRMessageBox::getInstance()->onOkClick(nullptr);
        ASSERT_EQ(panel->openStore(), store) << "the store stays open";
    }
    buyRow(store, 0);
    ASSERT_TRUE(waitFor([profile] { return profile->getSupplyCrate() == 1; })) << "the next purchase goes through";
    // Compared with the server and not with a fixed sum, because a failed purchase may already
    // have cost gold there. At a price of 20 with one such loss, both sides end at 460.
    EXPECT_EQ(profile->getGold(), serverGold());
}
