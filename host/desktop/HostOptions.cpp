/*
 * Turns the command line into a HostOptions value and works out the settings that depend on
 * several options. The arguments are walked once, with small parsers checking sizes, counts,
 * payment answers and scripted events. A bad value or unknown option ends the walk with a message,
 * the usage text and a null result. The writable folder and payment answer are resolved on
 * request, so the order of the options does not affect them.
 */
#include "HostOptions.h"

#include <cstdio>
#include <cstdlib>

namespace desktop {

namespace {
bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // The last %c catches trailing characters: "1024x768" converts three items, "1024x768px" four
    // and is refused. The outputs are written only after every check passes.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
    width = w;
    height = h;
    return true;
}

bool parseCount(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Empty text needs its own test, as strtol then stops on the terminator too. "60f" stops at
    // the f and is refused; an overflowing number is clamped by strtol and fails the range check.
    if (text.empty() || *end || value < 1 || value > 1000000) return false;
    out = int(value);
    return true;
}

std::optional<PayAnswer> parsePayAnswer(const std::string& text) {
    if (text == "ok") return PayAnswer::Ok;
    if (text == "cancel") return PayAnswer::Cancel;
    if (text == "ask") return PayAnswer::Ask;
    return std::nullopt;
}
}  // namespace

std::optional<ScriptedEvent> ScriptedEvent::parse(const std::string& text) {
    ScriptedEvent event;
    char kind[16] = {};
    int consumed = 0;
    // %n is not counted in the result, hence 2. For "30:down:512,438" it stores 7, leaving
    // ":512,438" as the rest. The width of 15 leaves room for the terminator in kind.
    if (std::sscanf(text.c_str(), "%d:%15[a-z0-9]%n", &event.frame, kind, &consumed) != 2 || event.frame < 0)
        return std::nullopt;
    std::string name = kind, rest = text.substr(std::size_t(consumed));
    if (name == "back" || name == "f8") {
        if (!rest.empty()) return std::nullopt;
        event.kind = name == "back" ? Kind::Back : Kind::LoseContext;
        return event;
    }
    // Everything after the first colon is text, further colons included: "50:text:a:b" types
    // "a:b". Empty text is refused.
    if (name == "text") {
        // SDL carries at most 31 bytes of typed text in one event.
        if (rest.size() < 2 || rest[0] != ':' || rest.size() - 1 > 31) return std::nullopt;
        event.kind = Kind::Text;
        event.text = rest.substr(1);
        return event;
    }
    if (name == "down") event.kind = Kind::Down;
    else if (name == "move") event.kind = Kind::Move;
    else if (name == "up") event.kind = Kind::Up;
    else return std::nullopt;
    char tail = 0;
    // Exactly two conversions are wanted; a third means something follows the coordinates, as in
    // ":512,438,".
    if (std::sscanf(rest.c_str(), ":%d,%d%c", &event.x, &event.y, &tail) != 2) return std::nullopt;
    return event;
}

const char* HostOptions::usage() {
    return "usage: korvath_desktop [options]\n"
           "  --size WxH           window size in pixels (default 1024x768)\n"
           "  --screenshot FILE    render the frames, write the last one as PNG and exit\n"
           "  --frames N           frames to render before the screenshot (default 60)\n"
           "  --data DIR           writable folder (default $XDG_DATA_HOME/korvath/)\n"
           "  --resources DIR      the content pack (default: $KORVATH_RESOURCES, Resources beside the\n"
           "                       program, or the Resources folder of the build it was built in)\n"
           "  --input EVENT        feed an event at a frame: FRAME:down|move|up:X,Y (window pixels),\n"
           "                       FRAME:back, FRAME:f8 or FRAME:text:TEXT (typed); may repeat\n"
           "  --pay ok|cancel|ask  answer payment orders: pay, cancel, or ask in a box in the window\n"
           "                       (default ask; with --screenshot or --input, ok)\n"
           "  --showcase           run the engine showcase instead of the game\n"
           "  --help               this text\n"
           "with --screenshot the exit status is 3 when a resource was missing\n"
           "keys: Escape = back, F8 = lose and restore the GL context\n";
}

std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& arguments) {
    HostOptions options;
    auto fail = [](const std::string& message) -> std::optional<HostOptions> {
        std::fprintf(stderr, "korvath_desktop: %s\n%s", message.c_str(), usage());
        return std::nullopt;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a wrong argument after --help still gives null.
            options.help = true;
            continue;
        }
        if (arg == "--showcase") {
            options.showcase = true;
            continue;
        }
        // Options from here on take a value. An unknown option in last place also ends here, which
        // is why the message names both cases.
        if (i + 1 >= arguments.size()) return fail("unknown option or missing value: " + arg);
        // The next argument is taken whatever it looks like: "--data --showcase" names a folder
        // "--showcase".
        const std::string& value = arguments[++i];
        if (arg == "--size") {
            if (!parseSize(value, options.width, options.height)) return fail("--size wants WxH, e.g. 1024x768");
        } else if (arg == "--screenshot") {
            options.screenshotFile = value;
        } else if (arg == "--frames") {
            if (!parseCount(value, options.frames)) return fail("--frames wants a positive count");
        } else if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--resources") {
            options.resourceDir = value;
        } else if (arg == "--pay") {
            const auto answer = parsePayAnswer(value);
            if (!answer) return fail("--pay wants ok, cancel or ask");
            options.pay = *answer;
        } else if (arg == "--input") {
            auto event = ScriptedEvent::parse(value);
            if (!event) return fail("--input wants FRAME:down|move|up:X,Y, FRAME:back, FRAME:f8 or FRAME:text:TEXT");
            // Repeated events add up in command-line order and are not sorted by frame; for the
            // other options with a value, the last one wins.
            options.script.push_back(*event);
        } else {
            return fail("unknown option: " + arg);
        }
    }
    // Zero means --frames was not given, since parseCount refuses 0. The default waits until after
    // the loop because --frames may follow --screenshot.
    if (!options.screenshotFile.empty() && options.frames == 0) options.frames = 60;
    return options;
}

std::string HostOptions::writableFolder() const {
    // Returned exactly as given, with no slash added, while the fallbacks below end in one. An
    // empty environment variable counts as unset.
    if (!dataDir.empty()) return dataDir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/korvath/";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/korvath/";
    return "korvath-data/";
}

PayAnswer HostOptions::payAnswer() const {
    if (pay) return *pay;
    // A host that is merely stepped does not count as scripted here, though it does for
    // fixedSteps; without --pay it still asks.
    const bool scripted = !screenshotFile.empty() || !script.empty();
    return scripted ? PayAnswer::Ok : PayAnswer::Ask;
}

}  // namespace desktop
