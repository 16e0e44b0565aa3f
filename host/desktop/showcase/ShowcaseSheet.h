// Writes the showcase's sprite sheet (a PNG and its plist) into a folder, so the showcase
// loads real files the way the game does. Frames: "red.png", "green.png", "two_tone.png"
// (stored turned 90° clockwise; upright it is yellow above blue), "bar.png",
// "button_normal.png" (blue) and "button_selected.png" (orange).
#pragma once

#include <string>

namespace showcase {

// Returns the plist's path, or "" when the files cannot be written.
std::string writeShowcaseSheet(const std::string& folder);

}  // namespace showcase
