/*
 * Runs the town's endless-mode panel. InitUILayer builds the pictures and the menu and registers
 * the handlers; the touch methods relay to that menu, whose buttons call the Endless, store and
 * rank methods. EndlessRestart and EndlessContinue prepare the saved data, then both go through
 * EndlessStart, which launches the battle and closes the panel. A charging-box purchase ends in
 * GoldBuyServerRes when the server's notification arrives. dropHandlers undoes the registrations
 * on each way out.
 */
#include "view/ui/SpecialModeUILayer.h"

#include "app/GameConfig.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/UiParts.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MyMenu.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <string>

engine::WeakRef<SpecialModeUILayer> SpecialModeUILayer::s_instance;

// The static reference is weak and the new panel is autoreleased, so the caller must add it to a
// parent to keep it alive. After the panel is destroyed, the next call makes another.
SpecialModeUILayer* SpecialModeUILayer::GetInstance() {
    if (SpecialModeUILayer* panel = s_instance.get()) return panel;
    auto* panel = new SpecialModeUILayer();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    s_instance = panel;
    return panel;
}

SpecialModeUILayer::~SpecialModeUILayer() { dropHandlers(); }

// Can run repeatedly: a rebuild, RemoveLayer, onExit and the destructor all call it, and the flag
// keeps the panel from being unregistered twice.
void SpecialModeUILayer::dropHandlers() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (m_bRegistered) uiparts::unregisterPanel(this);
    m_bRegistered = false;
}

void SpecialModeUILayer::InitUILayer() {
    // A second opening rebuilds the panel fresh.
    dropHandlers();
    removeAllChildren();
    m_bShown = true;
    const engine::Size w = uiparts::window();
    // Layout sizes are meant for a window 768 high; at 1152 the factor is 1.5.
    const float s = w.height / 768;
    ConfigData* profile = ConfigData::GetInstance();
    uiparts::stretchToWindow(uiparts::picture("EndlessUI/EndlessBg", this, {0, 0}));
    if (engine::Sprite* scores = uiparts::picture("EndlessUI/ScoreBg", this, {160, 0})) {
        scores->setScale(s);
        const uint32_t values[] = {static_cast<uint32_t>(profile->getEndlessScore()),
                                   static_cast<uint32_t>(profile->getEndlessBestScore())};
        const float ys[] = {295, 210};
        for (int i = 0; i < 2; ++i) {
            if (NumberSprite* row = uiparts::number(std::to_string(values[i]), NUMBER_TYPE_NORMAL, true)) {
                row->setPosition({425, ys[i]});
                scores->addChild(row);
            }
        }
    }
    if (engine::Sprite* info = uiparts::picture("EndlessUI/Endlessinfo", this, {-320, 0})) info->setScale(s);

    auto item = [s](const char* normal, const char* selected, std::function<void()> action, engine::Vec2 anchor,
                    engine::Vec2 at) {
        // The callback holds its own copy of the action, which outlives this function, and drops
        // the sender.
        auto* button = engine::MenuItemImage::create(normal, selected, [action](engine::Ref*) { action(); }, true);
        if (!button) return button;
        button->setScale(s);
        button->setAnchorPoint(anchor);
        button->setPosition(at);
        return button;
    };
    MyMenu* menu = MyMenu::create();
    if (!menu) return;
    menu->setPosition({0, 0});
    menu->setAnchorPoint({0, 0});
    // With s = 1.5 the two buttons stand at x = 160 - 210 = -50 and 160 + 210 = 370, both at y =
    // -240.
    for (engine::MenuItem* button :
         {item("EndlessUI/RestartBtn", "EndlessUI/RestartBtncur", [this] { EndlessRestart(); }, {0.5f, 0.5f},
               {160 - 140 * s, -160 * s}),
          item("EndlessUI/ContinueBtn", "EndlessUI/ContinueBtncur", [this] { EndlessContinue(); }, {0.5f, 0.5f},
               {160 + 140 * s, -160 * s})}) {
        if (button) menu->addChild(button);
    }
    // Positions count from the window centre, where the town puts the panel, so half the width and
    // height reach the edges.
    engine::MenuItem* back = item("warselect/backTownBtn", "warselect/backTownBtn", [this] { RemoveLayer(); }, {1, 0},
                                  {w.width / 2 - uiparts::kEdgeMargin, uiparts::kEdgeMargin - w.height / 2});
    // The store button ends 20 left of the back button. In a 1024 by 768 window with a back
    // picture 100 wide, that is 512 - 100 - 20 = 392; without the back button it moves to the
    // right edge.
    const float backLeft = back ? w.width / 2 - back->getContentSize().width * s - 20 : w.width / 2;
    engine::MenuItem* boxes =
        item("EndlessUI/chongdian", "EndlessUI/chongdian", [this] { BuyBujiXiang(); }, {1, 0}, {backLeft, -w.height / 2});
    engine::MenuItem* rank =
        item("CommonUI/Rank", "CommonUI/Rank", [this] { RankDialog(); }, {0, 1}, {20 - w.width / 2, w.height / 2 - 10});
    for (engine::MenuItem* button : {back, boxes, rank})
        if (button) menu->addChild(button);
    if (boxes) {
        if (NumberSprite* count = uiparts::number(std::to_string(profile->GetSupplyNum_Endless()), NUMBER_TYPE_SMALL, false)) {
            count->setPosition({25, 100});
            // Cancels the scale inherited from the button, so the digits keep their own size
            // whatever the window height.
            count->setScale(1 / boxes->getScale());
            boxes->addChild(count, 2);
            // Kept so that GoldBuyServerRes can change the count without rebuilding the panel.
            m_pBoxLabel = count;
        }
    }
    addChild(menu);
    m_pMenu = menu;
    uiparts::registerPanel(this);
    m_bRegistered = true;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { GoldBuyServerRes(); }, GameConfig::Server_Res_Gold_Use);
}

void SpecialModeUILayer::onExit() {
    // The town goes: so do the panel's handlers, whatever button closed it or none.
    dropHandlers();
    m_bShown = false;
    engine::Layer::onExit();
}

// Claims the touch even where no button lies, and remembers whether the menu took it, since the
// later touch events are relayed on that condition.
bool SpecialModeUILayer::ccTouchBegan(engine::Touch* touch) {
    MyMenu* menu = m_pMenu.get();
    m_bMenuTouch = menu && menu->ccTouchBegan(touch);
    return true;
}

void SpecialModeUILayer::ccTouchMoved(engine::Touch* touch) {
    if (MyMenu* menu = m_pMenu.get(); menu && m_bMenuTouch) menu->ccTouchMoved(touch);
}

void SpecialModeUILayer::ccTouchEnded(engine::Touch* touch) {
    const bool relay = m_bMenuTouch;
    m_bMenuTouch = false;
    // A button may call RemoveLayer, which takes the panel off its parent; this reference keeps it
    // alive until the method returns.
    engine::RefPtr<SpecialModeUILayer> keep(this);
    // The button may close the panel, and the menu with it, while the menu still runs.
    engine::RefPtr<MyMenu> menu(m_pMenu.get());
    if (menu && relay) menu->ccTouchEnded(touch);
}

void SpecialModeUILayer::ccTouchCancelled(engine::Touch* touch) {
    // None of the panel's buttons spends: a cancelled press acts as a release, as it always has.
    ccTouchEnded(touch);
}

// Marks the run as new and deletes the stored enemies and soldiers before the battle starts, so
// nothing of the last run's lists carries over.
void SpecialModeUILayer::EndlessRestart() {
    EndlessData* snapshot = EndlessData::GetInstance();
    snapshot->InitLastFightData();
    snapshot->SetEndlessType(ENDLESS_NEW);
    snapshot->DeleteMapEnemyList();
    snapshot->DeleteMapSoldierList();
    EndlessStart();
}

void SpecialModeUILayer::EndlessContinue() {
    EndlessData* snapshot = EndlessData::GetInstance();
    snapshot->InitLastFightData();
    // With no saved run, the continue button starts a new one.
    if (!snapshot->isSaved()) {
        EndlessRestart();
        return;
    }
    snapshot->SetEndlessType(ENDLESS_CONTINUE);
    EndlessStart();
}

void SpecialModeUILayer::EndlessStart() {
    // Set before the board is called, so the code it runs already sees the endless mode.
    GameConfig::IsEndlessMode = true;
    SelectWarBoard* board = SelectWarBoard::GetInstance();
    board->SelectWarBoardClear();
    board->AttackCallBack(nullptr);
    RemoveLayer();
}

void SpecialModeUILayer::RemoveLayer() {
    // A second call, or one after onExit, ends here.
    if (!m_bShown) return;
    m_bShown = false;
    GameConfig::ENDLESS_PANEL_SHOW = false;
    // Leaving the parent may drop the last other reference while this method still runs.
    engine::RefPtr<SpecialModeUILayer> keep(this);
    dropHandlers();
    removeAllChildren();
    removeFromParent();
}

void SpecialModeUILayer::RankDialog() { engine::NotificationCenter::getInstance().postNotification("OpenRank"); }

void SpecialModeUILayer::BuyBujiXiang() {
    if (m_store.keepOpen(this)) return;
    // The network is checked before a store opens; offline, the player gets a message instead.
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "购买充电箱需要连接网络!");
        return;
    }
    if (BuySupplyCratePanel* store = m_store.open(this, BUJI_CHARGING_BOX)) {
        const engine::Size w = uiparts::window();
        // Moves the store's origin from the window centre to its lower left corner: (-512, -384)
        // in a 1024 by 768 window.
        store->setPosition({-w.width / 2, -w.height / 2});
    }
}

// Runs on the server's gold-use notification. Unless the store slot confirms a pack, neither the
// supply count nor the label changes; otherwise the label is read afresh from the profile.
void SpecialModeUILayer::GoldBuyServerRes() {
    ConfigData* profile = ConfigData::GetInstance();
    if (!m_store.creditConfirmedPack(this, [profile](int pack) { profile->AddSupplyNum_EndLess(pack); })) return;
    if (NumberSprite* count = m_pBoxLabel.get()) count->ChangeNumberString(std::to_string(profile->GetSupplyNum_Endless()));
}
