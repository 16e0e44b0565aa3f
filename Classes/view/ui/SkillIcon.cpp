/*
 * Draws one skill entry as a card or a slot and turns taps on it into notifications. setData
 * switches between the filled and empty looks, and emptying a slot also removes its entry from the
 * battle model's selection list. Taps change nothing here: the listening panel decides and calls
 * setData in return. The lock is a separate state that onTapped tests before the entry.
 */
#include "view/ui/SkillIcon.h"

#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/ui/SelectionSlots.h"

SkillIcon* SkillIcon::create(engine::Texture2D* emptyTexture, float delOffset) {
    if (!emptyTexture) return nullptr;
    return engine::createAutoreleased<SkillIcon>(emptyTexture, delOffset);
}

bool SkillIcon::init(engine::Texture2D* emptyTexture, float delOffset) {
    if (!initWithTexture(emptyTexture)) return false;
    // Kept so that an emptied slot can get its first look back.
    m_pEmptyTexture = emptyTexture;
    m_fDelOffset = delOffset;
    return true;
}

// In the null case the type argument is ignored: the stored type decides, and it stays
// SKILL_ICON_SLOT afterwards. Cards and slots that are already empty are left untouched.
void SkillIcon::setData(SkillIconVO* data, int type) {
    if (data) {
        // Takes over the caller's reference, so callers pass a fresh entry or a copy and must not
        // release it afterwards.
        m_pData = engine::RefPtr<SkillIconVO>::adopt(data);
        m_eType = type;
        if (engine::Sprite* old = m_pPortrait.get()) old->removeFromParent();
        if (auto* portrait = engine::Sprite::create(data->iconName, true)) {
            const engine::Size size = getContentSize();
            portrait->setPosition({size.width / 2, size.height / 2});
            addChild(portrait);
            m_pPortrait = portrait;
        }
        if (type == SKILL_ICON_SLOT) addCloseBtn();
        if (!m_pFilledTexture)
            m_pFilledTexture = engine::TextureCache::getInstance().addImage("SoldierSkillSelect/skillcell", true);
        selection::showTexture(this, m_pFilledTexture.get());
        return;
    }
    if (m_eType != SKILL_ICON_SLOT || !m_pData) return;
    removeCloseBtn();
    if (engine::Sprite* portrait = m_pPortrait.get()) portrait->removeFromParent();
    m_pPortrait.reset();
    selection::showTexture(this, m_pEmptyTexture.get());
    // Needs the id from m_pData, so it has to come before the reset below.
    selection::removeFirstWithId<SkillIconVO>(GameModel::GetInstance()->m_pSkillSelItems.get(), m_pData->id);
    m_pData.reset();
}

void SkillIcon::addCloseBtn() {
    // Refilling a slot that was not emptied first would otherwise add a second mark.
    if (m_pCloseBtn) return;
    if (auto* mark = engine::Sprite::create("SoldierSkillSelect/del", true)) {
        mark->setPosition({m_fDelOffset + 20, m_fDelOffset + 20});
        addChild(mark, 1);
        m_pCloseBtn = mark;
    }
}

void SkillIcon::removeCloseBtn() {
    if (engine::Sprite* mark = m_pCloseBtn.get()) mark->removeFromParent();
    m_pCloseBtn.reset();
}

void SkillIcon::setLockState(bool locked) {
    // The flag is set before the sign is loaded, so the slot is locked even if the picture is
    // missing.
    m_bLocked = locked;
    if (!locked) {
        if (engine::Sprite* lock = m_pLock.get()) lock->removeFromParent();
        m_pLock.reset();
        return;
    }
    if (m_pLock) return;
    if (auto* lock = engine::Sprite::create("SoldierSkillSelect/slotBuy", true)) {
        const engine::Size size = m_pEmptyTexture->contentSize();
        lock->setPosition({size.width / 2, size.height / 2});
        addChild(lock);
        m_pLock = lock;
    }
}

void SkillIcon::onTapped() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (isLocked()) {
        if (!CTeachingMgr::instance()->IsPrewarSceneTutorialProgress()) centre.postNotification("clickThiredSkilSLot");
        return;
    }
    if (!m_pData) return;
    PrewarSceneEvent* event = PrewarSceneEvent::create();
    if (m_eType == SKILL_ICON_SLOT) {
        event->eventName = PrewarSceneEvent::REMOVE_CHOOSE_SKILL;
        // Carries the id instead of the entry, because the panel's handler releases the slot's
        // entry while emptying it.
        event->id = m_pData->id;
    } else {
        event->eventName = PrewarSceneEvent::TOUCH_SELECT_SKILL;
        event->payload = m_pData.get();
    }
    centre.postNotification(event->eventName, event);
}
