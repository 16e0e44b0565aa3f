// Fades to the pre-battle scene.
#pragma once

#include "app/commands/Command.h"

class ChangeToPrewarCmd : public Command {
public:
    static ChangeToPrewarCmd* create();
    ~ChangeToPrewarCmd() override;
    void execute() override;
};
