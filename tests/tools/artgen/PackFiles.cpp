// Test helpers: manifest, folders and sheets.
#include "PackFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen::test {

std::string contentDir() { return ARTGEN_TEST_CONTENT_DIR "/"; }
std::string classesDir() { return ARTGEN_TEST_CLASSES_DIR "/"; }

const Manifest& repositoryManifest() {
    static const Manifest manifest = Manifest::load(contentDir() + "art/manifest.json");
    return manifest;
}

std::string resourceRoot() {
    const char* root = std::getenv("KORVATH_RESOURCES");
    if (!root) throw std::runtime_error("KORVATH_RESOURCES is not set");
    const std::string path = root;
    return path.back() == '/' ? path : path + "/";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<SheetFrames> parseSheet(const std::string& plistXml) {
    const auto sheet = engine::SpriteSheet::parse(plistXml, "test sheet");
    if (!sheet) return std::nullopt;
    SheetFrames out{sheet->textureFileName, {}};
    for (const auto& f : sheet->frames) out.frames[f.name] = f;
    return out;
}

}  // namespace artgen::test
