// Typed reads of an element's attribute: a missing or empty attribute gives the default,
// any other text is converted as StringConverter does (unreadable text gives 0 or false).
#pragma once

#include "tools/XMLElement.h"

namespace tools {

float getFloatAttribute(const char* name, const XMLElement& element, float defaultValue);
int getIntAttribute(const char* name, const XMLElement& element, int defaultValue);
unsigned int getUIntAttribute(const char* name, const XMLElement& element, unsigned int defaultValue);
bool getBoolAttribute(const char* name, const XMLElement& element, bool defaultValue);

}  // namespace tools
