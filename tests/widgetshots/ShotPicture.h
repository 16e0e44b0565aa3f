// Taking and reading the screenshots of the widget tests: a PNG as pixels addressed bottom-left
// based (as in the design space), a colour comparison with a tolerance, and a shot program run.
#pragma once

#include "support/Screenshot.h"

#include <string>

namespace widgetshots {

using Picture = testsupport::ShotPicture<4>;
using RGBA = Picture::Colour;

// The colour channels (not alpha) each within the tolerance.
inline bool near(RGBA a, RGBA b, int tolerance = 12) { return testsupport::nearColour(a, b, tolerance); }

inline std::string describe(RGBA c) { return "(" + testsupport::colourText(c) + ")"; }

// A picture of the content pack, by its file name below the resource root.
inline Picture resourcePicture(const std::string& file) {
    Picture picture;
    picture.load(std::string(KORVATH_RESOURCE_ROOT) + "/" + file);
    return picture;
}

// Runs a shot program for 20 frames at 1024 x 768 with its own arguments, writing `out` (copied to
// $KORVATH_KEEP_SHOTS when set) and loading it into `shot`; 0 when that all worked.
inline int runShot(const std::string& program, const std::string& arguments, const std::string& out,
                   const std::string& dataFolder, Picture& shot) {
    return testsupport::shoot({.program = program, .arguments = arguments, .screenshot = out,
                               .dataFolder = dataFolder, .resources = KORVATH_RESOURCE_ROOT},
                              shot);
}

}  // namespace widgetshots
