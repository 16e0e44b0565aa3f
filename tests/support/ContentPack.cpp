/*
 * Resolves the content pack folder at each call, treating an empty variable as unset.
 */
#include "support/ContentPack.h"

#include <cstdlib>

namespace testsupport {

std::string ContentPackFolder() {
    const char* folder = std::getenv("KORVATH_RESOURCES");
    return folder && *folder ? folder : KORVATH_RESOURCES_DIR;
}

}  // namespace testsupport
