// A command that no code creates; it changes nothing.
#pragma once

#include "app/commands/Command.h"

class SelectSoldierCmd : public Command {
public:
    static SelectSoldierCmd* create();
};
