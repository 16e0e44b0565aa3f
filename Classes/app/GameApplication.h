// The engine's application object: the launch handler builds the process-wide singletons in a
// fixed order and runs the boot scene; the background and foreground handlers pause and resume
// the game in two steps (a return first only restarts drawing).
#pragma once

#include "engine/Application.h"

class GameApplication : public engine::Application {
public:
    // The tag the battle scene gives itself.
    static constexpr int kFightSceneTag = 8001;

    // Frees the sound manager; nothing else is freed at teardown.
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The returned-from-background flag: set by the background handler, cleared by the next
    // foreground call.
    static bool isReturnedFromBackground();
};
