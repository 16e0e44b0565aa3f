// Where the built content pack is: $KORVATH_RESOURCES (CTest and the test presets set it), else
// this build's own, so a suite run by hand finds it too.
#pragma once

#include <string>

namespace testsupport {

std::string ContentPackFolder();

}  // namespace testsupport
