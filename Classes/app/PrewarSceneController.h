// Turns the pre-battle scene's back and continue events into scene-change commands.
// Created at launch and kept, with its observers, for the whole run.
#pragma once

#include "engine/Ref.h"

#include <string>

class PrewarSceneController : public engine::Ref {
public:
    static PrewarSceneController* GetInstance();
    static PrewarSceneController* create();
    bool init();

    // The event's name pointer picks the command; a null or unknown event does nothing.
    void excuteCmd(engine::Ref* object);

private:
    void registerCmd(const std::string& name);
};
