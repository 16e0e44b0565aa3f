/*
 * The typed readers hand their StringConverter parser to one shared template, so the rule for
 * falling back to the default is kept in a single place.
 */
#include "tools/XMLAttributeReaders.h"

#include "tools/StringConverter.h"

namespace tools {

namespace {

// T is deduced from defaultValue, and what parse returns is converted to it.
template <class T, class Parse>
T readAttribute(const char* name, const XMLElement& element, T defaultValue, Parse parse) {
    const std::string text = element.getAttribute(name);
    // getAttribute also gives "" for a null handle, so reading from a null element yields the
    // default too.
    return text.empty() ? defaultValue : parse(text);
}

}  // namespace

float getFloatAttribute(const char* name, const XMLElement& element, float defaultValue) {
    return readAttribute(name, element, defaultValue, StringConverter::parseFloat);
}

int getIntAttribute(const char* name, const XMLElement& element, int defaultValue) {
    return readAttribute(name, element, defaultValue, StringConverter::parseInt);
}

unsigned int getUIntAttribute(const char* name, const XMLElement& element, unsigned int defaultValue) {
    return readAttribute(name, element, defaultValue, StringConverter::parseUnsignedInt);
}

bool getBoolAttribute(const char* name, const XMLElement& element, bool defaultValue) {
    return readAttribute(name, element, defaultValue, StringConverter::parseBool);
}

}  // namespace tools
