// A unit's blood reached 0 ("someOneDeadEvent"); posted once per unit, for every side.
#pragma once

#include "app/events/Event.h"

class CBaseCharacter;

class CharacterDeadEvent : public Event {
public:
    static const char* const SOME_ONE_DEAD;

    static CharacterDeadEvent* create();

    CBaseCharacter* m_pCharacter = nullptr;  // the dead unit, not retained
};
