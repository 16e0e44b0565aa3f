/*
 * Lets the player pick soldiers and heroes before a battle. init lays out the cards, creates the
 * slots and refills them from the battle model's list; moveShow then registers the observers
 * through which taps arrive. A card tap runs through selectItemCallback to addSelectItem, a slot
 * tap through delSelectItem. A pick lives in two places, a slot and the model's list, so a change
 * to one has to reach the other. onExit removes the observers.
 */
#include "view/ui/SoldierSelectPanel.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CLowTexture.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/ui/SelectionSlots.h"
#include "view/ui/SoldierIcon.h"
#include "view/ui/SoldierUseIcon.h"
#include "vo/ConfigData.h"
#include "vo/SelectionEntries.h"


namespace {

constexpr int kClickSound = 1000001;
constexpr int kRefusedSound = 1000004;
constexpr int kCloseSound = 1000009;

// Card grid on the background: four per row.
constexpr float kCardX = 110, kCardStepX = 165, kSoldierRowY = 448, kCardStepY = 130, kHeroRowY = 95;

// The main player's own id gets no card, even when unlocked and upgraded.
bool offered(int id) {
    const ConfigData* profile = ConfigData::GetInstance();
    return profile->GetIsUnlocked(id) && profile->GetCurLevelByID(id) > 0 && id != GameConfig::MAIN_PLAYER_ID;
}

}  // namespace

SoldierSelectPanel* SoldierSelectPanel::create() { return engine::createAutoreleased<SoldierSelectPanel>(); }

bool SoldierSelectPanel::init() {
    if (!engine::Layer::init()) return false;
    const CLowTexture lowTextures;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float root = CGameScale::ms_fRootNodeScale;
    m_pBackground = engine::Sprite::create("SoldierSkillSelect/SoldierSelectBg", true);
    if (!m_pBackground) return false;
    m_pBackground->setAnchorPoint({0, 1});
    m_pBackground->setPosition({20, win.height - 20});
    addChild(m_pBackground.get());

    ConfigData* profile = ConfigData::GetInstance();
    int n = 0;
    for (const SBaseInfo& soldier : profile->GetCurBarrackInfoVec()) {
        if (!offered(soldier.id)) continue;
        // The sixth card has n = 5, so column 1 and row 1: x = 110 + 165 = 275 and y = 448 - 130 =
        // 318.
        if (!addCard(soldier.id, {kCardX + float(n % 4) * kCardStepX, kSoldierRowY - float(n / 4) * kCardStepY}))
            return false;
        // Counts placed cards, not list entries, so a skipped soldier leaves no gap in the grid.
        ++n;
    }
    n = 0;
    for (const SBaseInfo& hero : profile->GetCurHeroInfoVec()) {
        if (!offered(hero.id)) continue;
        if (!addCard(hero.id, {kCardX + float(n % 4) * kCardStepX, kHeroRowY})) return false;
        ++n;
    }
    // The cards are children of the background and scale with it. The slots below belong to the
    // panel, so their scale and position take the factor separately.
    m_pBackground->setScale(root);

    engine::Texture2D* empty = engine::TextureCache::getInstance().addImage("SoldierSkillSelect/soldiernull", true);
    if (!empty) return false;
    const engine::Size size = empty->contentSize();
    for (int i = 0; i < GameConfig::SOLDIER_ALLOW_COUNT; ++i) {
        SoldierUseIcon* slot = SoldierUseIcon::create(empty);
        slot->setScale(root);
        // With a picture 120 wide and a root scale of 1, the slots stand at x = 90, 225, 360 and
        // so on, 15 apart edge to edge.
        slot->setPosition({(float(i) * (size.width + 15) + size.width / 2 + 30) * root, size.height / 2 * root});
        addChild(slot, 0, i);
        m_slots.push_back(slot);
    }
    restoreSelection();
    return true;
}

bool SoldierSelectPanel::addCard(int id, engine::Vec2 at) {
    SoldierIconVO* entry = NewSoldierEntry(id, ConfigData::GetInstance()->GetCurLevelByID(id));
    if (!entry) return false;
    SoldierIcon* card = SoldierIcon::create();
    card->setData(entry);
    // The card now holds its own reference; this gives up the one that came with the new entry.
    entry->release();
    card->setPosition(at);
    m_pBackground->addChild(card);
    m_cards.push_back(card);
    return true;
}

// Fills the slots directly instead of through addSelectItem, which would append entries to the
// model's list that are already in it. The predicate accepts any slot, as none is locked here.
void SoldierSelectPanel::restoreSelection() {
    selection::restore<SoldierIconVO>(
        GameModel::GetInstance()->m_pSoldierSelItems.get(), m_cards, m_slots, [](const SoldierUseIcon*) { return true; },
        [](SoldierUseIcon* slot, SoldierIconVO* entry) { slot->setData(entry->copy()); });
}

SoldierUseIcon* SoldierSelectPanel::getSlot(int index) const {
    return index >= 0 && index < int(m_slots.size()) ? m_slots[std::size_t(index)] : nullptr;
}

void SoldierSelectPanel::moveShow() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](engine::Ref* object) { selectItemCallback(object); },
                       PrewarSceneEvent::TOUCH_SELECT_SOLDIER);
    centre.addObserver(this, [this](engine::Ref* object) { delSelectItem(object); }, PrewarSceneEvent::REMOVE_CHOOSE_SOLDIER);
    setPositionX(-GameConfig::SOLDIER_PANEL_WIDTH);
    runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {0, getPositionY()}));
}

// Stops a slide-in that is still running, so two moves do not pull at the position. The observers
// stay registered until onExit.
void SoldierSelectPanel::hide() {
    stopAllActions();
    runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {-GameConfig::SOLDIER_PANEL_WIDTH, getPositionY()}));
}

// The observers capture this panel, so they must go before it does.
void SoldierSelectPanel::onExit() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, PrewarSceneEvent::TOUCH_SELECT_SOLDIER);
    centre.removeObserver(this, PrewarSceneEvent::REMOVE_CHOOSE_SOLDIER);
    stopAllActions();
    engine::Layer::onExit();
}

void SoldierSelectPanel::selectItemCallback(engine::Ref* object) {
    auto* event = dynamic_cast<PrewarSceneEvent*>(object);
    auto* entry = event ? dynamic_cast<SoldierIconVO*>(event->payload) : nullptr;
    if (!entry) return;
    // Reported before the duplicate check, so a refused pick is reported too.
    if (entry->id > 0) CTeachingMgr::instance()->OnSelected(1);
    for (const SoldierUseIcon* slot : m_slots) {
        if (slot->getData() && slot->getData()->id == entry->id) {
            CSound::GetInstance()->PlaySound(kRefusedSound);
            return;
        }
    }
    CSound::GetInstance()->PlaySound(kClickSound);
    addSelectItem(entry);
}

// Takes the first free slot; with all slots filled, neither the slots nor the model's list change.
void SoldierSelectPanel::addSelectItem(SoldierIconVO* entry) {
    for (SoldierUseIcon* slot : m_slots) {
        if (slot->getData()) continue;
        // The slot takes over its copy's reference, so the model's list gets a separate copy.
        slot->setData(entry->copy());
        GameModel::GetInstance()->addSoliderSelItem(entry->copy());
        return;
    }
}

// Both callbacks change slot and list together: setData(nullptr) also drops the entry from the
// model's list, and addSelectItem puts a shifted one back into a slot and the list.
void SoldierSelectPanel::delSelectItem(engine::Ref* object) {
    auto* event = dynamic_cast<PrewarSceneEvent*>(object);
    if (!event) return;
    const bool removed = selection::removeAndShift<SoldierUseIcon, SoldierIconVO>(
        m_slots, event->id, [](SoldierUseIcon* slot) { slot->setData(nullptr); },
        [this](SoldierIconVO* entry) { addSelectItem(entry); });
    if (removed) CSound::GetInstance()->PlaySound(kCloseSound);
}
