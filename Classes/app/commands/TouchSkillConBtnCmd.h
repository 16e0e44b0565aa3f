// Fades to the battle's loading scene once the skills are chosen.
#pragma once

#include "app/commands/Command.h"

class TouchSkillConBtnCmd : public Command {
public:
    static TouchSkillConBtnCmd* create();
    void execute() override;
};
