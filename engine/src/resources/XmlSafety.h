// How deeply an XML text nests its elements, found by a flat scan (no recursion), so documents
// that would take a recursive parser down with them are refused before they reach it.
#pragma once

#include <string_view>

namespace engine {

// The deepest element nesting, counted up to `limit` + 1 (the scan stops there). Comments,
// CDATA, declarations and quoted attribute values are skipped.
int xmlElementDepth(std::string_view xml, int limit);

}  // namespace engine
