/*
 * Wraps the hero's blood figures in an event object and posts it through the notification center
 * under the event's own name.
 */
#include "view/map/MainPlayerHurtEvent.h"

#include "engine/NotificationCenter.h"

const char* const MainPlayerHurtEvent::SELF_BE_HURT = "selfBeHurt";

MainPlayerHurtEvent* MainPlayerHurtEvent::create() { return engine::createAutoreleased<MainPlayerHurtEvent>(); }

// The event is autoreleased, so the caller has nothing to free. The flag is stored as 1 or 0.
void MainPlayerHurtEvent::Post(int blood, int totalBlood, bool dropped) {
    MainPlayerHurtEvent* event = create();
    event->eventName = SELF_BE_HURT;
    event->m_fBlood = static_cast<float>(blood);
    event->m_fTotalBlood = static_cast<float>(totalBlood);
    event->m_bDropped = dropped ? 1 : 0;
    engine::NotificationCenter::getInstance().postNotification(SELF_BE_HURT, event);
}
