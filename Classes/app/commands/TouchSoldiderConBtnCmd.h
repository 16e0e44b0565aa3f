// Soldier selection confirmed: only carries the selected-soldier array; executing changes nothing.
#pragma once

#include "app/commands/Command.h"

class TouchSoldiderConBtnCmd : public Command {
public:
    static TouchSoldiderConBtnCmd* create();

    // The pre-battle event's payload, copied without taking a reference.
    engine::Ref* selectedSoldiers = nullptr;
};
