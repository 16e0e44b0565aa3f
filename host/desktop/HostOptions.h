// Command line of the desktop host.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    int width = 1024, height = 768;  // window pixels
    std::string screenshotFile;      // write the last frame here and exit
    int frames = 0;                  // frames to render before the screenshot
    std::string dataDir;             // writable folder; "" = $XDG_DATA_HOME/korvath/
    std::string resourceDir;         // "" = the engine's default resource root
    std::vector<std::string> script; // synthetic input for tests, e.g. "30:press:512,384"
    bool help = false;

    // Null (and a message on stderr) when the arguments are wrong.
    static std::optional<HostOptions> parse(const std::vector<std::string>& arguments);
    static const char* usage();
    // The writable folder to use: --data, else $XDG_DATA_HOME/korvath/, else ~/.local/share/korvath/.
    std::string writableFolder() const;
};

}  // namespace desktop
