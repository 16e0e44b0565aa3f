// Fades to a town scene with the war-select board open at the current chapter choice.
#pragma once

#include "app/commands/Command.h"

class ChangeToChapterChooseCmd : public Command {
public:
    static ChangeToChapterChooseCmd* create();
    ~ChangeToChapterChooseCmd() override;
    void execute() override;
};
