// The desktop host's entry point: parses the command line and starts the game through its
// renderer-init entry, as the phone's host does (or the engine showcase with --showcase).
#include "DesktopHost.h"
#include "HostActivity.h"
#include "HostOptions.h"
#include "app/GameEntry.h"
#include "showcase/ShowcaseApp.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto options = desktop::HostOptions::parse({argv + 1, argv + argc});
    if (!options) return 2;
    if (options->help) {
        std::fputs(desktop::HostOptions::usage(), stdout);
        return 0;
    }
    if (options->showcase) {
        desktop::DesktopHost host(*options, showcase::rendererInit);
        return host.run();
    }
    desktop::HostActivity::install();
    desktop::DesktopHost host(*options, [](int width, int height) {
        GameEntry::onSurfaceCreated(width, height);
        return true;
    });
    const int status = host.run();
    // The application (and the sound manager it owns) goes before the engine it uses.
    GameEntry::destroyApplication();
    return status;
}
