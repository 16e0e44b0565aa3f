// Test helpers: manifest, folders and sheets.
#include "PackFiles.h"

#include "support/ContentPack.h"

#include <fstream>
#include <sstream>

namespace artgen::test {

// Gives the tests their folders, one shared manifest, and plain reading of files and sheet plists.
// The content and class folders are fixed when the tests are compiled.
std::string contentDir() { return ARTGEN_TEST_CONTENT_DIR "/"; }
std::string classesDir() { return ARTGEN_TEST_CLASSES_DIR "/"; }

const Manifest& repositoryManifest() {
    static const Manifest manifest = Manifest::load(contentDir() + "art/manifest.json");
    return manifest;
}

std::string resourceRoot() {
    const std::string path = testsupport::ContentPackFolder();
    return path.back() == '/' ? path : path + "/";
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened yields an empty string, not an error, so callers check for
    // emptiness or size.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<SheetFrames> parseSheet(const std::string& plistXml) {
    const auto sheet = engine::SpriteSheet::parse(plistXml, "test sheet");
    if (!sheet) return std::nullopt;
    SheetFrames out{sheet->textureFileName, {}};
    // Of two frames with the same name the later one wins, which leaves the map smaller than the
    // sheet's list.
    for (const auto& f : sheet->frames) out.frames[f.name] = f;
    return out;
}

}  // namespace artgen::test
