/*
 * Defines the fight-result event's name constant and its autoreleased factory.
 */
#include "app/events/ShowFightResultEvent.h"

const char* const ShowFightResultEvent::SHOW_FIGHT_RESULT = "ShowFightResultEvent";

ShowFightResultEvent* ShowFightResultEvent::create() { return engine::createAutoreleased<ShowFightResultEvent>(); }
