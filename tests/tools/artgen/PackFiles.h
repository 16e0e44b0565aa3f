// Helpers for artgen tests: the repository's manifest and content folders, the generated
// resource folder, and sheet plists read with the engine's own reader.
#pragma once

#include "Manifest.h"

#include "engine/SpriteSheet.h"

#include <map>
#include <optional>
#include <string>

namespace artgen::test {

// The repository's content/ and Classes/ folders, ending in "/".
std::string contentDir();
std::string classesDir();
// The repository's content/art/manifest.json, loaded once.
const Manifest& repositoryManifest();
// The generated resource folder, ending in "/".
std::string resourceRoot();
std::string readFile(const std::string& path);

// A sheet's frames by name, as the engine reads the plist; nullopt when it refuses the text.
struct SheetFrames {
    std::string textureFileName;
    std::map<std::string, engine::SpriteFrameRecord> frames;
};
std::optional<SheetFrames> parseSheet(const std::string& plistXml);

}  // namespace artgen::test
