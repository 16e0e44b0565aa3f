/*
 * Lays out the level rush screen once in init and afterwards changes only two numbers on it, the
 * action points and the crate count. Touches pick a button by hit test, and its handler closes the
 * panel, opens a child panel or opens the crate store. The result of using or buying a crate comes
 * back through notifications observed since init; the handlers update ConfigData and redraw the
 * labels. Bought points are held twice, as a bonus in the profile and inside the total
 * m_iActionPoints, so both must change together.
 */
#include "view/ui/LevelRushPanel.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "engine/NotificationCenter.h"
#include "engine/Touch.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/SelectWarBoard.h"
#include "view/ui/TwoButtonPanel.h"
#include "view/ui/UiParts.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "vo/AssertBox.h"
#include "vo/ConfigData.h"

#include <string>

namespace {
constexpr const char* kSource = "Classes/view/ui/LevelRushPanel";
}

LevelRushPanel* LevelRushPanel::create() {
    return engine::createAutoreleased<LevelRushPanel>();
}

// Covers a panel that is destroyed without close(), including one whose init failed after
// registering. After close() the flag is false, so the panel is not unregistered twice.
LevelRushPanel::~LevelRushPanel() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (m_bRegistered) uiparts::unregisterPanel(this);
}

// Builds the screen from back to front. The window is registered early, so each later failure
// relies on the destructor to undo it. Pictures, buttons and numbers may fail to load, which is
// why each one is tested before use and only missing level data makes init fail.
bool LevelRushPanel::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size w = uiparts::window();
    // Artwork is scaled by window height against 768: a height of 768 gives 1, a height of 1536
    // gives 2.
    const float s = w.height / 768;
    uiparts::registerPanel(this);
    m_bRegistered = true;
    uiparts::stretchToWindow(uiparts::picture("LevelRushUI/RushBg", this, {w.width / 2, w.height / 2}));
    if (engine::Sprite* title = uiparts::picture("LevelRushUI/LevelRushTitle", this, {w.width / 2, w.height - 10})) {
        title->setAnchorPoint({0.5f, 1});
        title->setScale(0.8f * s);
    }
    engine::Sprite* back = uiparts::picture("warselect/backTownBtn", this, {w.width - uiparts::kEdgeMargin, uiparts::kEdgeMargin});
    if (back) {
        back->setAnchorPoint({1, 0});
        back->setScale(s);
    }
    // Stored before the stage check below, so the way back to town also works on the screen that
    // says all stages are done.
    m_pBackBtn = back;

    ConfigData* profile = ConfigData::GetInstance();
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const int stage = profile->getLevelRushID();
    // Past the last stage there is no level to describe. The panel ends here without a start
    // button, which is what isFinished() tests, and without supply button or observers.
    if (stage > data->GetLastRushLevelID()) {
        uiparts::picture("LevelRushUI/LevelRushAllDone", this, {w.width / 2, w.height / 2});
        return true;
    }
    if (engine::Sprite* info = uiparts::picture("LevelRushUI/RushInfo", this, {w.width / 5, w.height / 2})) info->setScale(s);
    engine::Sprite* board = uiparts::picture("LevelRushUI/CentBg", this, {2 * w.width / 3, w.height / 2});
    if (board) board->setScale(s);
    if (JButton* start = JButton::create("LevelRushUI/StartBtn", "LevelRushUI/StartBtn_down")) {
        start->setScale(s);
        // The button sits 130 board units below the board's centre. With the board at y 384 and
        // scale 1 that is y 254; at scale 2 the distance doubles to 260. Without a board it falls
        // back to the window's centre.
        start->setPosition(board ? engine::Vec2{board->getPositionX(), board->getPositionY() - board->getScale() * 130}
                                 : engine::Vec2{w.width / 2, w.height / 2});
        addChild(start, 1);
        m_pStartBtn = start;
    }
    if (!data->GetBattleAndLevelDataInfo(GameConfig::RUSH_BATTLE_ID)) {
        ShowAssertBox(kSource, "init", 119);
        return false;
    }
    const CKrLevelInfo* level = data->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, stage);
    if (!level) {
        ShowAssertBox(kSource, "init", 125);
        return false;
    }
    // The level's own budget plus the points gained from crates for this rush: a level with 300
    // and a bonus of 200 starts at 500. This sum is formed only here, so later changes must be
    // added to the member as well.
    m_iActionPoints = level->m_iStartPoints + profile->getCurrentRushExchangeMotion();
    if (board && level->m_pRewards) {
        // Shows one reward only: the first entry that is a KrInteger of at least 1. Entries of
        // another type, zero and negative amounts are skipped, and the break keeps a second amount
        // from being drawn over the first.
        for (const auto& [id, value] : *level->m_pRewards) {
            const auto* amount = dynamic_cast<const KrInteger*>(value.get());
            if (!amount || amount->getValue() < 1) continue;
            if (engine::Sprite* silver = uiparts::picture("CommonUI/Silver", board, {240, 212})) silver->setScale(0.6f);
            if (NumberSprite* reward = uiparts::number(std::to_string(amount->getValue()), NUMBER_TYPE_NORMAL, true)) {
                reward->setPosition({350, 212});
                board->addChild(reward);
            }
            break;
        }
    }
    if (board) {
        if (NumberSprite* stageRow = uiparts::number(std::to_string(stage), NUMBER_TYPE_NORMAL, true)) {
            stageRow->setPosition({350, 365});
            board->addChild(stageRow);
        }
        if (NumberSprite* points = uiparts::number(std::to_string(m_iActionPoints), NUMBER_TYPE_NORMAL, true)) {
            points->setPosition({350, 290});
            board->addChild(points);
            m_pMotionLabel = points;
        }
    }
    if (JButton* supply = JButton::create("LevelRushUI/bujixiang", "LevelRushUI/bujixiang")) {
        supply->setAnchorPoint({1, 0});
        supply->setScale(s);
        // The back button is anchored at its right edge, so its left edge is its x minus its
        // scaled width. The crate button ends 20 units left of that, cut to a whole number: a left
        // edge of 850.6 gives 830. Without a back button the window's right edge is used.
        const float backLeft = back ? back->getPositionX() - back->getContentSize().width * back->getScaleX() : w.width;
        supply->setPosition({static_cast<float>(static_cast<int>(backLeft - 20)), 0});
        addChild(supply, 1);
        m_pSupplyBtn = supply;
        if (NumberSprite* crates = uiparts::number(std::to_string(profile->getSupplyCrate()), NUMBER_TYPE_SMALL, false)) {
            // The pictures of a JButton sit at the node; the anchor (1, 0) puts them left of it.
            crates->setPosition({(25 - supply->getContentSize().width) * s, s * 100});
            supply->addChild(crates, 2);
            m_pCrateLabel = crates;
        }
    }
    // Registered last, when the labels the handlers redraw have been made. The callbacks capture
    // this, so they must be removed before the panel is destroyed; close() and the destructor both
    // do that.
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](engine::Ref*) { updateMotion(); }, GameConfig::SPEND_SILVER);
    centre.addObserver(this, [this](engine::Ref*) { onUseSupply(); }, GameConfig::USE_SUPPLY_CRATE);
    centre.addObserver(this, [this](engine::Ref*) { GoldBuyServerRes(); }, GameConfig::Server_Res_Gold_Use);
    return true;
}

// Only gives the pressed look to the start button; the action waits for ccTouchEnded. Returning
// true for any point lets a touch that begins elsewhere still be followed to its end.
bool LevelRushPanel::ccTouchBegan(engine::Touch* touch) {
    if (JButton* start = m_pStartBtn.get(); uiparts::hitButton(start, convertTouchToNodeSpace(touch))) start->down();
    return true;
}

void LevelRushPanel::ccTouchMoved(engine::Touch* touch) {
    // The hit test is negated, so the null check has to come first: otherwise a missing button
    // could count as not hit and be called.
    if (JButton* start = m_pStartBtn.get(); start && !uiparts::hitButton(start, convertTouchToNodeSpace(touch))) start->up();
}

void LevelRushPanel::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    // The back and start handlers take the panel out of its parent, which may drop the last
    // reference to it. This one keeps the object alive until the function returns.
    engine::RefPtr<LevelRushPanel> keep(this);
    if (uiparts::hitScaled(m_pBackBtn.get(), p)) {
        CSound::GetInstance()->PlaySound(1000009);
        onTownBackBtnClick();
    } else if (JButton* start = m_pStartBtn.get(); uiparts::hitButton(start, p)) {
        CSound::GetInstance()->PlaySound(1000001);
        start->up();
        onEnterBtnClick();
    } else if (uiparts::hitDrawn(m_pSupplyBtn.get(), {1, 0}, p)) {
        CSound::GetInstance()->PlaySound(1000001);
        onSupplyBtnClick();
    }
}

// Observers go first, so no notification reaches a panel that is being taken apart. The flag is
// cleared to tell the destructor that unregistering is done.
void LevelRushPanel::close() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (m_bRegistered) uiparts::unregisterPanel(this);
    m_bRegistered = false;
    removeAllChildren();
    removeFromParent();
}

void LevelRushPanel::onTownBackBtnClick() {
    GameConfig::LEVEL_RUSH_PANEL_SHOW = false;
    close();
}

// The panel is closed before the war board is reset and the attack starts. IsRushMode is set ahead
// of both board calls, so they already run in rush mode.
void LevelRushPanel::onEnterBtnClick() {
    close();
    GameConfig::IsRushMode = true;
    SelectWarBoard* board = SelectWarBoard::GetInstance();
    board->SelectWarBoardClear();
    board->AttackCallBack(nullptr);
}

// With a crate in stock this opens the use panel and spends nothing yet; the crate is taken in
// onUseSupply when USE_SUPPLY_CRATE is posted. With none, the store opens, but only after the
// network check.
void LevelRushPanel::onSupplyBtnClick() {
    if (m_store.keepOpen(this)) return;
    if (ConfigData::GetInstance()->getSupplyCrate() > 0) {
        if (UseSupplyCratePanel* use = UseSupplyCratePanel::create()) addChild(use, 10);
        return;
    }
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "使用补给箱需要连接网络!");
        return;
    }
    m_store.open(this, BUJI_SUPPLY_CRATE);
}

void LevelRushPanel::onUseSupply() {
    ConfigData* profile = ConfigData::GetInstance();
    // Without a crate there is nothing to use (the counter never goes below 0).
    if (profile->getSupplyCrate() <= 0) return;
    // One crate turns into kPointsPerCrate points. With 2 crates, a bonus of 100 and a total of
    // 400, this leaves 1 crate, a bonus of 200 and a total of 500. The profile is saved before the
    // labels change.
    profile->setSupplyCrate(profile->getSupplyCrate() - 1);
    profile->setCurrentRushExchangeMotion(profile->getCurrentRushExchangeMotion() + kPointsPerCrate);
    profile->SaveConfig();
    m_iActionPoints += kPointsPerCrate;
    refreshLabels();
}

void LevelRushPanel::GoldBuyServerRes() {
    ConfigData* profile = ConfigData::GetInstance();
    // The callback adds the pack's crates to those owned, so 1 crate and a pack of 5 give 6. If
    // the slot reports that nothing was credited, no notification goes out.
    if (!m_store.creditConfirmedPack(this, [profile](int pack) { profile->setSupplyCrate(profile->getSupplyCrate() + pack); }))
        return;
    // This panel observes SPEND_SILVER itself, so the post also leads to updateMotion and redraws
    // the new crate count.
    engine::NotificationCenter::getInstance().postNotification(GameConfig::SPEND_SILVER);
}

void LevelRushPanel::updateMotion() { refreshLabels(); }

void LevelRushPanel::CancelBuy() { m_store.close(this); }

// Writes the current values into the existing sprites and recomputes nothing. Either label may be
// missing, because init goes on when a number or its parent could not be made.
void LevelRushPanel::refreshLabels() {
    if (NumberSprite* points = m_pMotionLabel.get()) points->ChangeNumberString(std::to_string(m_iActionPoints));
    if (NumberSprite* crates = m_pCrateLabel.get())
        crates->ChangeNumberString(std::to_string(ConfigData::GetInstance()->getSupplyCrate()));
}
