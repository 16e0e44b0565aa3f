/*
 * Parses property-list XML into a tree of PlistValue and reads it leniently. parse() checks the
 * nesting, lets TinyXML build its document and has parseElement copy that into values. The
 * accessors convert between scalar types and fall back to a null or empty result, so callers can
 * look up optional entries without testing each step.
 */
#include "engine/Plist.h"

#include "engine/Log.h"
#include "resources/XmlSafety.h"

#include <tinyxml.h>

#include <cstdlib>

namespace engine {

namespace {
constexpr int kMaxDepth = 64;
// Elements around the deepest container: the plist root and the value itself.
constexpr int kMaxElementDepth = kMaxDepth + 2;

PlistValue parseElement(const TiXmlElement* element, std::string_view what, int depth) {
    std::string_view tag = element->Value();
    const char* text = element->GetText();
    // Dates and data blocks stay as their text; nothing is decoded here.
    if (tag == "string" || tag == "date" || tag == "data") return PlistValue(std::string(text ? text : ""));
    // Integers are held as double too, so they are exact only up to 2^53. A missing text gives 0.
    if (tag == "integer" || tag == "real") return PlistValue(text ? std::strtod(text, nullptr) : 0.0);
    if (tag == "true") return PlistValue(true);
    if (tag == "false") return PlistValue(false);
    // Scalars have returned above, so the limit applies to containers; one at depth 64 becomes a
    // null value while the rest of the document is kept.
    if (depth >= kMaxDepth) {
        Log::warn("Plist: %.*s nests deeper than %d", int(what.size()), what.data(), kMaxDepth);
        return {};
    }
    if (tag == "dict") {
        PlistValue::Dict dict;
        const TiXmlElement* child = element->FirstChildElement();
        while (child) {
            // Elements that stand where a key is expected are skipped. After a key, the next
            // element is taken as its value, whatever its tag.
            if (std::string_view(child->Value()) != "key") {
                child = child->NextSiblingElement();
                continue;
            }
            const char* key = child->GetText();
            const TiXmlElement* value = child->NextSiblingElement();
            // A last key without a value is dropped.
            if (!value) break;
            // A repeated key keeps its last value; an empty key element is stored under "".
            dict.insert_or_assign(key ? key : "", parseElement(value, what, depth + 1));
            child = value->NextSiblingElement();
        }
        return PlistValue(std::move(dict));
    }
    if (tag == "array") {
        PlistValue::Array array;
        // An unknown element still adds a null entry, so later items keep their positions.
        for (auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
            array.push_back(parseElement(child, what, depth + 1));
        return PlistValue(std::move(array));
    }
    Log::warn("Plist: %.*s has an unknown element <%s>", int(what.size()), what.data(), element->Value());
    return {};
}

const PlistValue& nullValue() {
    // One shared object, so that operator[] can return a reference even when nothing was found.
    static const PlistValue none;
    return none;
}
}  // namespace

// A missing key or a value that is no dict gives the null value, so chained lookups such as
// v["a"]["b"] work when "a" is absent.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    const Dict* d = dict();
    if (!d) return nullValue();
    auto it = d->find(key);
    return it == d->end() ? nullValue() : it->second;
}

const PlistValue::Dict* PlistValue::dict() const {
    auto* p = std::get_if<std::shared_ptr<Dict>>(&m_value);
    return p ? p->get() : nullptr;
}

const PlistValue::Array* PlistValue::array() const {
    auto* p = std::get_if<std::shared_ptr<Array>>(&m_value);
    return p ? p->get() : nullptr;
}

std::string PlistValue::string() const {
    if (auto* s = std::get_if<std::string>(&m_value)) return *s;
    if (auto* n = std::get_if<double>(&m_value)) {
        char buffer[32];
        // %g keeps six significant digits: 0.5 gives "0.5", but 1234567 gives "1.23457e+06".
        std::snprintf(buffer, sizeof buffer, "%g", *n);
        return buffer;
    }
    if (auto* b = std::get_if<bool>(&m_value)) return *b ? "true" : "false";
    return {};
}

double PlistValue::number() const {
    if (auto* n = std::get_if<double>(&m_value)) return *n;
    // Reads the leading number only: "12px" gives 12 and "abc" gives 0.
    if (auto* s = std::get_if<std::string>(&m_value)) return std::strtod(s->c_str(), nullptr);
    if (auto* b = std::get_if<bool>(&m_value)) return *b ? 1 : 0;
    return 0;
}

bool PlistValue::boolean() const {
    if (auto* b = std::get_if<bool>(&m_value)) return *b;
    // Strings go through number(), so "1" is true and "yes" is false.
    return number() != 0;
}

std::optional<PlistValue> PlistValue::parse(std::string_view xml, std::string_view what) {
    // TinyXML recurses per level: deeper documents would exhaust the stack inside it.
    if (xmlElementDepth(xml, kMaxElementDepth) > kMaxElementDepth) {
        Log::warn("Plist: %.*s nests deeper than %d elements; refused", int(what.size()), what.data(), kMaxElementDepth);
        return std::nullopt;
    }
    TiXmlDocument document;
    document.Parse(xmlParseBuffer(xml).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        Log::warn("Plist: cannot parse %.*s: %s", int(what.size()), what.data(), document.ErrorDesc());
        return std::nullopt;
    }
    const TiXmlElement* root = document.RootElement();
    // The plist wrapper is optional: a document whose root is a dict is accepted as well.
    if (root && std::string_view(root->Value()) == "plist") root = root->FirstChildElement();
    if (!root) {
        Log::warn("Plist: %.*s is empty", int(what.size()), what.data());
        return std::nullopt;
    }
    return parseElement(root, what, 0);
}

}  // namespace engine
