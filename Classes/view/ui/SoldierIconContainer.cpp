/*
 * Turns a tap on a card's frame into a notification carrying the card's entry, which
 * SoldierSelectPanel receives once moveShow has registered its observers.
 */
#include "view/ui/SoldierIconContainer.h"

#include "engine/NotificationCenter.h"
#include "view/scene/PrewarSceneEvent.h"

SoldierIconContainer* SoldierIconContainer::create(engine::Texture2D* texture, SoldierIconVO* data) {
    if (!texture) return nullptr;
    SoldierIconContainer* container = engine::createAutoreleased<SoldierIconContainer>();
    if (!container || !container->initWidthTexture(texture)) return nullptr;
    container->m_pData = data;
    return container;
}

bool SoldierIconContainer::initWidthTexture(engine::Texture2D* texture) { return initWithTexture(texture); }

void SoldierIconContainer::onTapped() {
    // The reference is weak: once the entry is gone this is null and the tap posts nothing.
    SoldierIconVO* data = m_pData.get();
    if (!data) return;
    PrewarSceneEvent* event = PrewarSceneEvent::create();
    event->eventName = PrewarSceneEvent::TOUCH_SELECT_SOLDIER;
    event->payload = data;
    engine::NotificationCenter::getInstance().postNotification(event->eventName, event);
}
