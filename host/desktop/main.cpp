// The desktop host's entry point: parses the command line and starts the game through its
// renderer-init entry, as the phone's host does (or the engine showcase with --showcase).
#include "DesktopHost.h"
#include "HostActivity.h"
#include "HostOptions.h"
#include "PayDialog.h"
#include "ResourceFolder.h"
#include "app/GameEntry.h"
#include "showcase/ShowcaseApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv0, error) : program).parent_path().string();
}

}  // namespace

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
    // Without its content pack the game would start on missing files and save over an empty catalogue.
    const char* environment = std::getenv("KORVATH_RESOURCES");
    const desktop::ResourceFolder resources = desktop::findResources(
        {options->resourceDir, environment ? environment : "", programFolder(argv[0]), KORVATH_BUILD_RESOURCES});
    if (resources.folder.empty()) {
        std::fprintf(stderr, "korvath_desktop: %s\n", resources.error.c_str());
        return 2;
    }
    options->resourceDir = resources.folder;
    desktop::HostActivity::install({options->payAnswer(), desktop::askToPay});
    desktop::DesktopHost host(*options, [](int width, int height) {
        GameEntry::onSurfaceCreated(width, height);
        return true;
    });
    const int status = host.run();
    // The application (and the sound manager it owns) goes before the engine it uses.
    GameEntry::destroyApplication();
    return status;
}
