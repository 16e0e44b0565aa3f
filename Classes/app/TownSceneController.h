// Turns the town's attack and defence buttons, and the battle's return to the war select,
// into scene-change commands. Created at launch and kept, with its observers, for the whole run.
#pragma once

#include "engine/Ref.h"

#include <string>

class TownSceneController : public engine::Ref {
public:
    static TownSceneController* GetInstance();
    static TownSceneController* create();
    bool init();
    ~TownSceneController() override;

    // "touchAttackBtn" / "touchDefenceBtn": the event's name pointer picks the command.
    void excuteCommand(engine::Ref* object);
    // "GameBackToWarSelect", posted without an object.
    void excuteCommand1(engine::Ref* object);

private:
    void registerCommand(const std::string& name, void (TownSceneController::*handler)(engine::Ref*));
};
