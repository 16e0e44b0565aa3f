// Helpers for artgen tests: the repository's manifest, the generated resource folder and a
// TinyXML reader for sheet plists (frame name -> rectangle and untrimmed size).
#pragma once

#include "Manifest.h"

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

struct PlistFrame {
    int x = 0, y = 0, width = 0, height = 0;
    int sourceWidth = 0, sourceHeight = 0;
    bool rotated = true;
};

struct Plist {
    std::map<std::string, PlistFrame> frames;
    int format = 0;
    std::string textureFileName;
    int width = 0, height = 0;
};

// Nullopt when the text is not a well-formed sheet plist.
std::optional<Plist> parsePlist(const std::string& xml);

}  // namespace artgen::test
