/*
 * Stores typed settings as text in memory and in an XML file in the writable folder. Getters and
 * setters load the file on first use, and flush() writes the whole set back. m_values is the full
 * picture, while m_unflushed holds what was set since the last successful write. That second map
 * lets settings survive a change of folder: moveTo() forgets what the old file gave, and the next
 * load lays the unflushed values over the new file.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "resources/XmlSafety.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
UserDefault* g_instance = nullptr;

constexpr const char* kRoot = "userDefaultRoot";
constexpr const char* kEntry = "entry";
// The store is a root of entries; anything much deeper is not ours and could overflow the parser.
constexpr int kMaxElementDepth = 8;

const char* typeName(int type) {
    // The order must match the values of Type, which are cast to and from this index. The words
    // are also what the file stores, so changing one makes older entries of that type unreadable.
    static const char* const names[] = {"bool", "int", "float", "string"};
    return names[type];
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    const std::string& folder = FileUtils::getInstance().writablePath();
    // No writable folder yet: in memory only, until one is set.
    std::string path = folder.empty() ? std::string() : folder + kFileName;
    if (!g_instance) g_instance = new UserDefault(std::move(path));
    else if (g_instance->m_path != path) g_instance->moveTo(std::move(path));
    return g_instance;
}

void UserDefault::moveTo(std::string filePath) {
    // What was read from the old file stays there; what was set since its last flush comes along.
    m_path = std::move(filePath);
    m_values.clear();
    // The new file is read at the next access, not here.
    m_loaded = false;
    m_changed = !m_unflushed.empty();
}

void UserDefault::flushIfChanged() {
    // Does not create the store, so nothing is written if no one has used it.
    if (g_instance && g_instance->m_changed) g_instance->flush();
}

void UserDefault::load() {
    if (m_loaded) return;
    // Set before reading, so a missing or broken file is tried once and not at each access.
    m_loaded = true;
    readFile();
    // Unflushed values win: if the new file says 3 and 5 was set before the move, the result is 5.
    for (const auto& [key, value] : m_unflushed) m_values[key] = value;
}

void UserDefault::readFile() {
    const std::string& path = m_path;
    std::error_code ec;
    // No path or no file yet is a normal first run and is not logged.
    if (path.empty() || !std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("UserDefault: could not open %s; starting empty", path.c_str());
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed early because the file may be moved aside below, which Windows can refuse while it is
    // open.
    in.close();
    const char* fault = nullptr;
    TiXmlDocument doc;
    // Must come before Parse(), which recurses per level. A settings file needs depth 1, as its
    // entries are normally self-closing; a scan result of 9 means too deep.
    if (xmlElementDepth(text, kMaxElementDepth) > kMaxElementDepth) {
        fault = "nested too deeply";
    } else {
        doc.Parse(xmlParseBuffer(text).c_str());
        if (doc.Error()) fault = doc.ErrorDesc();
        else if (!doc.RootElement() || std::strcmp(doc.RootElement()->Value(), kRoot) != 0) fault = "not a settings file";
    }
    if (fault) {
        // Never destroyed: the player's settings may still be recoverable by hand.
        const std::string aside = FileUtils::moveAside(path, ".corrupt");
        Log::error("UserDefault: %s is unreadable (%s); kept as %s, starting empty", path.c_str(), fault,
                   aside.empty() ? "(could not be moved)" : aside.c_str());
        return;
    }
    const TiXmlElement* root = doc.RootElement();
    for (const TiXmlElement* e = root->FirstChildElement(kEntry); e; e = e->NextSiblingElement(kEntry)) {
        const char* key = e->Attribute("key");
        const char* type = e->Attribute("type");
        const char* value = e->Attribute("value");
        // An entry lacking an attribute is skipped without giving up the rest.
        if (!key || !type || !value) continue;
        for (int t = 0; t < 4; ++t) {
            // A repeated key takes its last value. An entry of unknown type matches nothing and is
            // left out, so the next flush drops it from the file.
            if (std::strcmp(type, typeName(t)) == 0) m_values[key] = {static_cast<Type>(t), value};
        }
    }
}

const std::string* UserDefault::find(const std::string& key, Type type) {
    load();
    auto it = m_values.find(key);
    // Types are not converted: a key stored as an integer is absent to getFloatForKey(), which
    // then returns its default.
    if (it == m_values.end() || it->second.type != type) return nullptr;
    return &it->second.text;
}

void UserDefault::set(const std::string& key, Type type, std::string text) {
    load();
    // The copy has to be made before the move in the next line, which leaves text without its
    // value.
    m_unflushed[key] = {type, text};
    m_values[key] = {type, std::move(text)};
    m_changed = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* v = find(key, Type::Bool);
    // Text other than "true" reads as false; the default applies when the key is absent or has
    // another type.
    return v ? *v == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* v = find(key, Type::Integer);
    // Stops at the first character that is no digit: "12abc" gives 12, and text without a leading
    // number gives 0.
    return v ? std::atoi(v->c_str()) : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* v = find(key, Type::Float);
    return v ? std::strtof(v->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* v = find(key, Type::String);
    return v ? *v : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, Type::Bool, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, Type::Integer, std::to_string(value)); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char text[32];
    // Nine significant digits bring back the same float: 0.1f is stored as 0.100000001. The
    // longest finite results, such as -1.17549435e-38, take 15 characters.
    std::snprintf(text, sizeof text, "%.9g", value);
    set(key, Type::Float, text);
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, Type::String, value); }

bool UserDefault::flush() {
    // After a move the new file may not have been read yet; loading first keeps its entries from
    // being lost when the file is replaced.
    load();
    TiXmlDocument doc;
    // LinkEndChild() takes ownership of the nodes, so they are not deleted here.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "utf-8", ""));
    auto* root = new TiXmlElement(kRoot);
    doc.LinkEndChild(root);
    for (const auto& [key, value] : m_values) {
        auto* e = new TiXmlElement(kEntry);
        e->SetAttribute("key", key.c_str());
        e->SetAttribute("type", typeName(static_cast<int>(value.type)));
        e->SetAttribute("value", value.text.c_str());
        root->LinkEndChild(e);
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    const std::string& path = m_path;
    if (path.empty()) {
        Log::error("UserDefault: no writable folder yet; settings kept in memory");
        // m_changed stays set, so the settings are written once a folder exists and a flush
        // follows.
        return false;
    }
    if (!FileUtils::writeFileAtomically(path, printer.CStr(), printer.Size())) {
        Log::error("UserDefault: could not write %s", path.c_str());
        return false;
    }
    // Cleared after a successful write and not before; after a failure the values still count as
    // unflushed, to be retried or carried to another folder.
    m_unflushed.clear();
    m_changed = false;
    return true;
}

}  // namespace engine
