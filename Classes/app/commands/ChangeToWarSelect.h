// A command that no code creates; it changes nothing.
#pragma once

#include "app/commands/Command.h"

class ChangeToWarSelect : public Command {
public:
    static ChangeToWarSelect* create();
    ~ChangeToWarSelect() override;
};
