// Test helpers: manifest, resource folder and plist reader.
#include "PackFiles.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen::test {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) throw std::runtime_error(std::string(name) + " is not set");
    return v;
}

// "{{x,y},{w,h}}" or "{w,h}"
bool numbers(const char* text, int* out, int count) {
    if (!text) return false;
    int found = 0;
    for (const char* p = text; *p && found < count;) {
        if ((*p >= '0' && *p <= '9') || *p == '-') {
            char* end = nullptr;
            out[found++] = static_cast<int>(std::strtol(p, &end, 10));
            p = end;
        } else {
            ++p;
        }
    }
    return found == count;
}

}  // namespace

std::string contentDir() { return ARTGEN_TEST_CONTENT_DIR "/"; }
std::string classesDir() { return ARTGEN_TEST_CLASSES_DIR "/"; }

const Manifest& repositoryManifest() {
    static const Manifest manifest = Manifest::load(contentDir() + "art/manifest.json");
    return manifest;
}

std::string resourceRoot() {
    std::string root = env("KORVATH_RESOURCES");
    if (root.back() != '/') root += '/';
    return root;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<Plist> parsePlist(const std::string& xml) {
    TiXmlDocument doc;
    doc.Parse(xml.c_str());
    if (doc.Error()) return std::nullopt;
    const TiXmlElement* root = doc.FirstChildElement("plist");
    const TiXmlElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    if (!dict) return std::nullopt;
    Plist plist;
    for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const TiXmlElement* value = key->NextSiblingElement();
        if (!value || !key->GetText()) return std::nullopt;
        const std::string section = key->GetText();
        if (section == "frames") {
            for (const TiXmlElement* name = value->FirstChildElement("key"); name; name = name->NextSiblingElement("key")) {
                const TiXmlElement* fd = name->NextSiblingElement("dict");
                if (!fd || !name->GetText()) return std::nullopt;
                PlistFrame frame;
                for (const TiXmlElement* k = fd->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
                    const TiXmlElement* v = k->NextSiblingElement();
                    const std::string field = k->GetText() ? k->GetText() : "";
                    if (!v) return std::nullopt;
                    int n[4];
                    if (field == "frame") {
                        if (!numbers(v->GetText(), n, 4)) return std::nullopt;
                        frame = {n[0], n[1], n[2], n[3], frame.sourceWidth, frame.sourceHeight, frame.rotated};
                    } else if (field == "sourceSize") {
                        if (!numbers(v->GetText(), n, 2)) return std::nullopt;
                        frame.sourceWidth = n[0];
                        frame.sourceHeight = n[1];
                    } else if (field == "rotated") {
                        frame.rotated = std::string(v->Value()) == "true";
                    }
                }
                plist.frames[name->GetText()] = frame;
            }
        } else if (section == "metadata") {
            for (const TiXmlElement* k = value->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
                const TiXmlElement* v = k->NextSiblingElement();
                const std::string field = k->GetText() ? k->GetText() : "";
                if (!v) return std::nullopt;
                const char* text = v->GetText() ? v->GetText() : "";
                int n[2];
                if (field == "format") plist.format = std::atoi(text);
                if (field == "textureFileName") plist.textureFileName = text;
                if (field == "size" && numbers(text, n, 2)) {
                    plist.width = n[0];
                    plist.height = n[1];
                }
            }
        }
    }
    return plist;
}

}  // namespace artgen::test
