// The application the desktop host runs until the game's shell replaces it: it writes the
// showcase sheet into the writable folder and shows the showcase scene.
#pragma once

#include "engine/Application.h"

namespace showcase {

class ShowcaseApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The renderer-init entry: the first call sets the frame size and launches the showcase; later
// calls follow a lost GL context and reload every texture.
bool rendererInit(int width, int height);

}  // namespace showcase
