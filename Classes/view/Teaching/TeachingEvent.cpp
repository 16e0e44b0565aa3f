/*
 * Creates tutorial events and posts them through the notification center, with the event itself as
 * the object so that receivers can read its value.
 */
#include "view/Teaching/TeachingEvent.h"

#include "engine/NotificationCenter.h"

const char* const TeachingEvent::TEACHING_TOWN_SCENE = "teachingTown";
const char* const TeachingEvent::TEACHING_PREWAR_SCENE = "teachingPrewar";
const char* const TeachingEvent::TEACHING_FIGHT_SCENE = "teachingFight";
const char* const TeachingEvent::TEACHING_FIGHT_SCENE_TOUCHING = "teachingFight_Touching";

TeachingEvent* TeachingEvent::create() { return engine::createAutoreleased<TeachingEvent>(); }

void TeachingEvent::Post(const char* name, int value) {
    TeachingEvent* event = create();
    // Without an event nothing is posted, and the caller is not told.
    if (!event) return;
    event->eventName = name;
    event->value = value;
    engine::NotificationCenter::getInstance().postNotification(name, event);
}
