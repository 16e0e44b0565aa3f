/*
 * Lets the player choose skills for a battle and buy the locked slot. Cards and slots post events,
 * which moveShow subscribes to and onExit drops; the handlers then change the slots and the battle
 * model's list together, so both keep the same order. A purchase runs as a chain: a tap on the
 * locked slot loads the exchange list, its arrival opens a price box, OK sends the gold change,
 * and the server's confirmation unlocks the slot. Message box answers are told apart by their
 * tags.
 */
#include "view/ui/SkillSelectPanel.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/LoadingLayer.h"
#include "view/ui/SelectionSlots.h"
#include "view/ui/SkillIcon.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"
#include "vo/SelectionEntries.h"

#include <cstring>

namespace {

constexpr int kClickSound = 1000001;
constexpr int kRefusedSound = 1000004;
constexpr int kCloseSound = 1000009;

constexpr const char* kClickLockedSlot = "clickThiredSkilSLot";
constexpr const char* kBuySlotTag = "buySkillSlot";
constexpr const char* kBuyGoldTag = "buyGoldForSkillSlot";

// Cards sit in the background's own points and slots in the panel's, which is why init multiplies
// the slot values by the root scale and leaves the card values alone.
constexpr float kCardX = 150, kCardStepX = 195, kCardY = 433, kCardStepY = 152;
constexpr float kSlotX = 165, kSlotStepX = 170, kSlotY = 65;

// The third slot's price in the exchange list; -1 when the list has no such entry.
int slotPrice() { return GameModel::GetInstance()->getExchangeNum(EXCHANGE_THIRD_SKILL_SLOT, 0); }

// A skill gets a card when it is unlocked, has a level above 0 and is not SKILL_FIGHT_POINT.
bool offered(int id) {
    const ConfigData* profile = ConfigData::GetInstance();
    return id != GameConfig::SKILL_FIGHT_POINT && profile->GetIsUnlocked(id) && profile->GetCurLevelByID(id) > 0;
}

bool hasTag(engine::Ref* object, const char* tag) {
    const auto* text = dynamic_cast<engine::String*>(object);
    return text && text->getString() == tag;
}

}  // namespace

SkillSelectPanel* SkillSelectPanel::create() { return engine::createAutoreleased<SkillSelectPanel>(); }

bool SkillSelectPanel::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float root = CGameScale::ms_fRootNodeScale;
    m_pBackground = engine::Sprite::create("SoldierSkillSelect/SkillSelectBg", true);
    if (!m_pBackground) return false;
    m_pBackground->setAnchorPoint({0, 1});
    m_pBackground->setPosition({20, win.height - 20});
    addChild(m_pBackground.get());
    engine::Texture2D* empty = engine::TextureCache::getInstance().addImage("SoldierSkillSelect/skilllock", true);
    if (!empty) return false;

    // Counts just the offered skills, so a skipped one leaves no gap in the grid.
    int n = 0;
    for (const SBaseInfo& skill : ConfigData::GetInstance()->GetCurSkillInfoVec()) {
        if (!offered(skill.id)) continue;
        if (!addCard(skill.id, n++)) return false;
    }
    // Scales the cards as well, since they are children of the background. The slots are children
    // of the panel and are scaled one by one below.
    m_pBackground->setScale(root);

    for (int i = 0; i < GameConfig::SKILL_ALLOW_COUT; ++i) {
        SkillIcon* slot = SkillIcon::create(empty, SkillIcon::kSlotDelOffset);
        slot->setScale(root);
        slot->setPosition({(kSlotX + kSlotStepX * float(i)) * root, kSlotY * root});
        addChild(slot, 0, i);
        m_slots.push_back(slot);
    }
    // The lock has to be in place before restoreSelection, which asks each slot whether it is
    // locked. Otherwise a saved third skill could land in a slot the player does not own.
    if (!ConfigData::GetInstance()->getHaveThiredSkillSlot()) {
        m_slots[kThirdSlot]->setLockState(true);
        m_pLockedSlot = m_slots[kThirdSlot];
    }
    restoreSelection();
    return true;
}

// The new entry's reference passes to the card in setData. If the card cannot be made, that
// handover never happens and the entry is released here.
bool SkillSelectPanel::addCard(int id, int n) {
    SkillIconVO* entry = NewSkillEntry(id, ConfigData::GetInstance()->GetCurLevelByID(id));
    if (!entry) return false;
    engine::Texture2D* empty = engine::TextureCache::getInstance().addImage("SoldierSkillSelect/skilllock", true);
    SkillIcon* card = SkillIcon::create(empty, SkillIcon::kCardDelOffset);
    if (!card) {
        entry->release();
        return false;
    }
    card->setData(entry, SkillIcon::SKILL_ICON_CARD);
    // Three cards to a row, filled from the left and then downwards: n = 4 is column 1, row 1, at
    // x = 150 + 195 = 345 and y = 433 - 152 = 281.
    card->setPosition({kCardX + float(n % 3) * kCardStepX, kCardY - float(n / 3) * kCardStepY});
    m_pBackground->addChild(card);
    m_cards.push_back(card);
    return true;
}

// Runs after the cards are built, because saved entries without a card are dropped from the list.
// Slots receive copies, so emptying a slot releases its own entry and not the one in the list.
void SkillSelectPanel::restoreSelection() {
    selection::restore<SkillIconVO>(
        GameModel::GetInstance()->m_pSkillSelItems.get(), m_cards, m_slots,
        [](const SkillIcon* slot) { return !slot->isLocked(); },
        [](SkillIcon* slot, SkillIconVO* entry) { slot->setData(entry->copy(), SkillIcon::SKILL_ICON_SLOT); });
}

// An index outside the slots gives null, so callers need to test the result.
SkillIcon* SkillSelectPanel::getSlot(int index) const {
    return index >= 0 && index < int(m_slots.size()) ? m_slots[std::size_t(index)] : nullptr;
}

// Subscribes before sliding in from the left edge. The message box events can come from other
// boxes too, so their handlers check the tag first.
void SkillSelectPanel::moveShow() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](engine::Ref* o) { selectItemCallback(o); }, PrewarSceneEvent::TOUCH_SELECT_SKILL);
    centre.addObserver(this, [this](engine::Ref* o) { delItem(o); }, PrewarSceneEvent::REMOVE_CHOOSE_SKILL);
    centre.addObserver(this, [this](engine::Ref* o) { onThiredIconClick(o); }, kClickLockedSlot);
    centre.addObserver(this, [this](engine::Ref* o) { onMessageBoxOk(o); }, KRMessageBox::ON_OK_EVENT);
    centre.addObserver(this, [this](engine::Ref* o) { onMessageBoxCancel(o); }, KRMessageBox::ON_CANCEL_EVENT);
    setPositionX(-GameConfig::SOLDIER_PANEL_WIDTH);
    runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {0, getPositionY()}));
}

void SkillSelectPanel::hide() {
    // Stops a slide-in that is still running, which would otherwise pull the panel the other way.
    // The observers stay registered until onExit.
    stopAllActions();
    runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {-GameConfig::SOLDIER_PANEL_WIDTH, getPositionY()}));
}

void SkillSelectPanel::onExit() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The exchange list event is included because the panel can leave the stage while it still
    // waits for the list.
    for (const char* name : {PrewarSceneEvent::TOUCH_SELECT_SKILL, PrewarSceneEvent::REMOVE_CHOOSE_SKILL, kClickLockedSlot,
                             KRMessageBox::ON_OK_EVENT, KRMessageBox::ON_CANCEL_EVENT, GameConfig::EXCHANGE_XML_ON_LOAD})
        centre.removeObserver(this, name);
    stopAllActions();
    engine::Layer::onExit();
}

// A skill already held by an open slot is refused with a sound. With all open slots full, the
// click sound still plays but addItem changes nothing.
void SkillSelectPanel::selectItemCallback(engine::Ref* object) {
    auto* event = dynamic_cast<PrewarSceneEvent*>(object);
    auto* entry = event ? dynamic_cast<SkillIconVO*>(event->payload) : nullptr;
    if (!entry) return;
    if (entry->id > 0) CTeachingMgr::instance()->OnSelected(2);
    for (const SkillIcon* slot : m_slots) {
        if (!slot->isLocked() && slot->getData() && slot->getData()->id == entry->id) {
            CSound::GetInstance()->PlaySound(kRefusedSound);
            return;
        }
    }
    CSound::GetInstance()->PlaySound(kClickSound);
    addItem(entry);
}

// Uses the first open, empty slot and makes two copies, one for the battle model's list and one
// for the slot, which takes over its copy's reference. Without such a slot neither side changes.
void SkillSelectPanel::addItem(SkillIconVO* entry) {
    for (SkillIcon* slot : m_slots) {
        if (slot->isLocked() || slot->getData()) continue;
        GameModel::GetInstance()->addSkillSelItem(entry->copy());
        slot->setData(entry->copy(), SkillIcon::SKILL_ICON_SLOT);
        return;
    }
}

// Removing A from slots A, B, C empties the first slot and leaves the list B, C. B is then added
// again (B, C, B) and its old slot emptied, which drops the older B (C, B). The same steps for C
// end with B, C in both the slots and the list.
void SkillSelectPanel::delItem(engine::Ref* object) {
    auto* event = dynamic_cast<PrewarSceneEvent*>(object);
    if (!event) return;
    const bool removed = selection::removeAndShift<SkillIcon, SkillIconVO>(
        m_slots, event->id, [](SkillIcon* slot) { slot->setData(nullptr, SkillIcon::SKILL_ICON_NONE); },
        [this](SkillIconVO* entry) { addItem(entry); });
    if (removed) CSound::GetInstance()->PlaySound(kCloseSound);
}

// ---- The third slot -----------------------------------------------------------------------------

void SkillSelectPanel::stopWaitingForList() {
    engine::NotificationCenter::getInstance().removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
}

void SkillSelectPanel::onThiredIconClick(engine::Ref*) {
    // A slot already owned, or paid and awaiting the server, is not bought again.
    if (!m_pLockedSlot || ConfigData::GetInstance()->getHaveThiredSkillSlot() || m_bPurchaseSent) return;
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "开启此技能栏需要连接网络！");
        return;
    }
    // Registered before the load starts, so the list's arrival cannot be missed.
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref* o) { onExchangeLoad(o); },
                                                          GameConfig::EXCHANGE_XML_ON_LOAD);
    LoadingLayer* overlay = LoadingLayer::create();
    if (!overlay || !getParent()) return;
    getParent()->addChild(overlay, kOverlayDepth);
    overlay->startLoadFile(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL, GameConfig::EXCHANGE_XML_ON_LOAD);
}

// The price is read again from the game model now that the list has arrived. A price of 0 still
// counts as an offer; only a negative one means there is none.
void SkillSelectPanel::onExchangeLoad(engine::Ref*) {
    const int price = slotPrice();
    if (price < 0) {
        // The store offers no slot: no price to show, nothing to buy.
        stopWaitingForList();
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "暂时无法购买此技能栏位！");
        return;
    }
    KRMessageBox::showMsgBox(MSG_TYPE_CONFIRM, tools::formatString("需要花费%d金币来购买此技能栏位哦，是否购买？", price),
                             kBuySlotTag);
}

// Declining the price box ends the wait for the list; cancelling other boxes has no effect here.
void SkillSelectPanel::onMessageBoxCancel(engine::Ref* object) {
    if (hasTag(object, kBuySlotTag)) stopWaitingForList();
}

void SkillSelectPanel::onMessageBoxOk(engine::Ref* object) {
    const bool wo = std::strcmp(GameConfig::CURRENT_APP_CHANLE, GameConfig::APP_CHANLE_Wo) == 0;
    if (hasTag(object, kBuySlotTag)) {
        // Repeats the test made at the tap, since the slot may have been bought, or a request
        // sent, while the box was open.
        if (m_bPurchaseSent || ConfigData::GetInstance()->getHaveThiredSkillSlot()) return;
        const int price = slotPrice();
        if (price < 0) return;
        // The cast cannot wrap, because negative prices have already returned. With a price of
        // 100, a player holding 90 is refused and one holding exactly 100 goes on.
        if (ConfigData::GetInstance()->getGold() < uint32_t(price)) {
            // This channel gets a plain notice, while the others are offered the store through
            // kBuyGoldTag, handled further down.
            if (wo) KRMessageBox::showMsgBox(MSG_TYPE_TIP, "金条不足,无法购买此栏位!");
            else
                KRMessageBox::showMsgBox(
                    MSG_TYPE_CONFIRM, tools::formatString("金条不足%d,无法购买此栏位，是否到商城购买金条？", price), kBuyGoldTag);
            return;
        }
        if (!ShowTip::CheckNetOK()) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "花费金条需要连接网络！");
            return;
        }
        // Set before the request goes out, so further taps and OKs are ignored until an answer
        // comes. Setting it afterwards could overwrite the reset made by a callback that had
        // already run.
        m_bPurchaseSent = true;
        GoldChangeWatch watch;
        // Heard while the panel is off stage too, so the slot is open when it comes back.
        watch.owner = this;
        watch.onConfirmed = [this] { buySkillSlotSuccess(nullptr); };
        // A failed purchase clears the flag, so the player can try again; the slot stays locked.
        watch.onFailed = [this] { m_bPurchaseSent = false; };
        // The amount is a change in gold, so spending is passed as a negative number: a price of
        // 100 goes out as -100.
        MsgReqRes::GetInstance()->ReqChangeGold(-price, BUY_THIRD_SKILL_SLOT, 0, 1, std::move(watch));
        return;
    }
    if (hasTag(object, kBuyGoldTag) && !wo) {
        stopWaitingForList();
        CommonDialog* store = CommonDialog::CreateDialog();
        if (!store || !getParent()) return;
        getParent()->addChild(store, 999);
        store->SetBoardBase({0, 0}, "TownDialog/DialogBg", "TownDialog/ShopTitle", DIALOG_STORE);
    }
}

// Once unlocked, the slot counts as open for addItem. Clearing m_pLockedSlot also makes
// onThiredIconClick return at once from then on.
void SkillSelectPanel::buySkillSlotSuccess(engine::Ref*) {
    m_bPurchaseSent = false;
    stopWaitingForList();
    if (m_pLockedSlot) {
        m_pLockedSlot->setLockState(false);
        m_pLockedSlot = nullptr;
    }
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "恭喜你拥有了第三个技能栏位!");
}
