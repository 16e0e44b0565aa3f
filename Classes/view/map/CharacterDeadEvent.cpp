/*
 * Defines the name the death notification is posted under and the event's autoreleased factory.
 */
#include "view/map/CharacterDeadEvent.h"

const char* const CharacterDeadEvent::SOME_ONE_DEAD = "someOneDeadEvent";

CharacterDeadEvent* CharacterDeadEvent::create() { return engine::createAutoreleased<CharacterDeadEvent>(); }
