// Connects the engine's services to the desktop: sound through SDL2_mixer (silent without a
// device), HTTP through libcurl, analytics appended to <writable folder>/analytics.log, and the
// on-screen keyboard to SDL text input.
#pragma once

#include <string>

namespace desktop {

void installDesktopServices(const std::string& writableFolder);

}  // namespace desktop
