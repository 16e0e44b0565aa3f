// Where the desktop host finds the content pack: --resources, else $KORVATH_RESOURCES, else
// Resources beside the program (an installed game), else the Resources folder of the build the
// program was built in (a program run straight from its build folder).
#pragma once

#include <string>

namespace desktop {

struct ResourceSearch {
    std::string option;         // --resources, or ""
    std::string environment;    // $KORVATH_RESOURCES, or ""
    std::string programFolder;  // the folder holding the program
    std::string buildFolder;    // the build's Resources folder, or ""
};

struct ResourceFolder {
    std::string folder;  // the folder holding the content pack; empty when none does
    std::string error;   // then one line saying where it looked and what to pass
};

ResourceFolder findResources(const ResourceSearch& search);

}  // namespace desktop
