// Command line of the desktop host.
#pragma once

#include "HostPayment.h"

#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Input the host feeds itself at a given frame, through the same path as real events (tests).
struct ScriptedEvent {
    enum class Kind { Down, Move, Up, Back, LoseContext, Text };
    int frame = 0;
    Kind kind = Kind::Down;
    int x = 0, y = 0;  // window pixels, origin top left (mouse kinds)
    std::string text;  // typed text (Text), at most 31 bytes

    // "30:down:512,438", "31:move:520,438", "32:up:520,438", "40:back", "45:f8", "50:text:tester";
    // null when malformed.
    static std::optional<ScriptedEvent> parse(const std::string& text);
};

struct HostOptions {
    int width = 1024, height = 768;  // window pixels
    std::string screenshotFile;      // write the last frame here and exit
    int frames = 0;                  // frames to render before the screenshot
    std::string dataDir;             // writable folder; "" = $XDG_DATA_HOME/korvath/
    std::string resourceDir;         // --resources; "" = the engine's default resource root
    std::vector<ScriptedEvent> script; // synthetic input for tests
    std::optional<PayAnswer> pay;    // how payment orders are answered, when --pay says
    bool showcase = false;           // the engine showcase instead of the game
    bool stepped = false;            // fixed frames without vsync, for programs that drive the host
    bool help = false;

    // Null (and a message on stderr) when the arguments are wrong.
    static std::optional<HostOptions> parse(const std::vector<std::string>& arguments);
    static const char* usage();
    // The writable folder to use: --data, else $XDG_DATA_HOME/korvath/, else ~/.local/share/korvath/.
    std::string writableFolder() const;
    // Fixed 1/60 s frames as fast as they draw (screenshot runs and driven hosts), else real time.
    bool fixedSteps() const { return stepped || !screenshotFile.empty(); }
    // --pay, else Ask; scripted runs (--screenshot, --input) pay unless --pay says otherwise.
    PayAnswer payAnswer() const;
};

}  // namespace desktop
