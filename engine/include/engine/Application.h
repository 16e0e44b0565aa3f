// The game's lifecycle hooks, called by the host.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    // The one instance, or nullptr before the host created it.
    static Application* getInstance();

    // Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // Runs the launch hook.
    bool run() { return applicationDidFinishLaunching(); }
};

}  // namespace engine
