// The desktop host's entry point: parses the command line and runs the showcase.
#include "DesktopHost.h"
#include "HostOptions.h"
#include "showcase/ShowcaseApp.h"

#include <cstdio>

int main(int argc, char** argv) {
    auto options = desktop::HostOptions::parse({argv + 1, argv + argc});
    if (!options) return 2;
    if (options->help) {
        std::fputs(desktop::HostOptions::usage(), stdout);
        return 0;
    }
    desktop::DesktopHost host(*options, showcase::rendererInit);
    return host.run();
}
