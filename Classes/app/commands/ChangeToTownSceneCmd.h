// Fades to a new town scene.
#pragma once

#include "app/commands/Command.h"

class ChangeToTownSceneCmd : public Command {
public:
    static ChangeToTownSceneCmd* create();
    void execute() override;
};
