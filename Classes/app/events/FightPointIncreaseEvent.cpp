/*
 * Defines the battle-points event's name constant and its autoreleased factory.
 */
#include "app/events/FightPointIncreaseEvent.h"

const char* const FightPointIncreaseEvent::UPDATE_POINT = "updatePoint";

FightPointIncreaseEvent* FightPointIncreaseEvent::create() { return engine::createAutoreleased<FightPointIncreaseEvent>(); }
