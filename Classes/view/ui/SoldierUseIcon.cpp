/*
 * Shows one chosen soldier or hero and keeps the battle model's list in step when the slot is
 * emptied. setData switches between the filled and the empty look. A tap changes nothing here: it
 * posts the id, and SoldierSelectPanel's delSelectItem answers by calling setData(nullptr).
 */
#include "view/ui/SoldierUseIcon.h"

#include "engine/NotificationCenter.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "view/map/CLowTexture.h"
#include "view/scene/PrewarSceneEvent.h"
#include "view/ui/SelectionSlots.h"
#include "view/ui/SoldierIcon.h"

namespace {
const engine::Vec2 kPortraitAt{60, 80};
}  // namespace

SoldierUseIcon* SoldierUseIcon::create(engine::Texture2D* emptyTexture) {
    if (!emptyTexture) return nullptr;
    return engine::createAutoreleased<SoldierUseIcon>(emptyTexture);
}

bool SoldierUseIcon::init(engine::Texture2D* emptyTexture) {
    if (!initWithTexture(emptyTexture)) return false;
    m_pEmptyTexture = emptyTexture;
    setTouchMargin(kTouchMargin);
    return true;
}

void SoldierUseIcon::setData(SoldierIconVO* data) {
    const CLowTexture lowTextures;
    if (data) {
        // Adopts the caller's reference without adding one, which is why callers pass a fresh
        // copy. Filling does not touch the model's list; that is left to the caller.
        m_pData = engine::RefPtr<SoldierIconVO>::adopt(data);
        if (!m_pFilledTexture)
            m_pFilledTexture = engine::TextureCache::getInstance().addImage("SoldierSkillSelect/HeroNull", true);
        selection::showTexture(this, m_pFilledTexture.get());
        // A slot filled twice in a row would otherwise show both portraits.
        if (engine::Sprite* old = m_pPortrait.get()) old->removeFromParent();
        if (auto* portrait = engine::Sprite::create(data->iconName, true)) {
            portrait->setPosition(kPortraitAt);
            // The cost hangs on the portrait, so removing the portrait clears it as well.
            SoldierIcon::addCallCost(portrait, portrait->getContentSize().width, 0, data->callCost);
            addChild(portrait);
            m_pPortrait = portrait;
        }
        addCloseBtn();
        return;
    }
    // Emptying an empty slot stops here and leaves the model's list alone.
    if (!m_pData) return;
    // Must come before the reset, as the id is read from the entry being dropped.
    selection::removeFirstWithId<SoldierIconVO>(GameModel::GetInstance()->m_pSoldierSelItems.get(), m_pData->id);
    m_pData.reset();
    removeCloseBtn();
    if (engine::Sprite* portrait = m_pPortrait.get()) portrait->removeFromParent();
    m_pPortrait.reset();
    selection::showTexture(this, m_pEmptyTexture.get());
}

void SoldierUseIcon::addCloseBtn() {
    // A refill keeps the existing mark instead of adding a second.
    if (m_pCloseBtn) return;
    if (auto* mark = engine::Sprite::create("SoldierSkillSelect/del", true)) {
        mark->setPosition({m_fDelOffset + 20, m_fDelOffset + 20});
        addChild(mark, 1);
        m_pCloseBtn = mark;
    }
}

void SoldierUseIcon::removeCloseBtn() {
    if (engine::Sprite* mark = m_pCloseBtn.get()) mark->removeFromParent();
    m_pCloseBtn.reset();
}

void SoldierUseIcon::onTapped() {
    if (!m_pData) return;
    PrewarSceneEvent* event = PrewarSceneEvent::create();
    event->eventName = PrewarSceneEvent::REMOVE_CHOOSE_SOLDIER;
    event->id = m_pData->id;
    engine::NotificationCenter::getInstance().postNotification(event->eventName, event);
}
