/*
 * Chooses the content pack folder by trying the candidates in a fixed order and testing each for
 * one known file. The result holds either a folder or an error line, not both, so callers can test
 * the folder for emptiness.
 */
#include "ResourceFolder.h"

#include "krDataInfo/KrdSchema.h"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

constexpr const char* kWhatToPass = "pass --resources DIR with a build's content pack, e.g. build/default/Resources";

// The catalogue's first table stands for the whole pack.
bool holdsContentPack(const std::string& folder) {
    // The error_code overload makes an unreadable path count as "no pack" instead of throwing. An
    // empty folder is refused first, since joining "" with the file name would look in the current
    // directory.
    std::error_code error;
    return !folder.empty() && std::filesystem::is_regular_file(std::filesystem::path(folder) / krd::kAllTables[0]->file, error);
}

std::string noPackIn(const std::string& where, const std::string& folder) {
    return "no content pack (" + std::string(krd::kAllTables[0]->file) + ") in " + where + " " + folder + ": " + kWhatToPass;
}

}  // namespace

ResourceFolder findResources(const ResourceSearch& search) {
    // A folder named by the player is the one to use, or none.
    if (!search.option.empty())
        return holdsContentPack(search.option) ? ResourceFolder{search.option, ""}
                                               : ResourceFolder{"", noPackIn("the --resources folder", search.option)};
    // Reached only without an option. A set variable is final as well: a wrong folder gives an
    // error, not a fall through to the next place.
    if (!search.environment.empty())
        return holdsContentPack(search.environment) ? ResourceFolder{search.environment, ""}
                                                    : ResourceFolder{"", noPackIn("$KORVATH_RESOURCES", search.environment)};
    const std::string beside = (std::filesystem::path(search.programFolder) / "Resources").string();
    if (holdsContentPack(beside)) return {beside, ""};
    // buildFolder may be empty; holdsContentPack then answers false and the message below leaves
    // it out.
    if (holdsContentPack(search.buildFolder)) return {search.buildFolder, ""};
    std::string looked = "no content pack beside the program (" + beside + ")";
    if (!search.buildFolder.empty()) looked += " or in its build (" + search.buildFolder + ")";
    return {"", looked + ": " + kWhatToPass};
}

}  // namespace desktop
