// Guards for handing outside XML to TinyXML: how deeply a text nests its elements, found by a
// flat scan (no recursion), so documents that would take the recursive parser down with them are
// refused before they reach it; and a buffer the parser can read to its end.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The deepest element nesting, counted up to `limit` + 1 (the scan stops there). Comments,
// CDATA, declarations and quoted attribute values are skipped.
int xmlElementDepth(std::string_view xml, int limit);

// The text followed by enough NULs that the parser, which steps over a UTF-8 sequence by the
// length its lead byte announces, stays inside the buffer when the text ends mid-sequence.
std::string xmlParseBuffer(std::string_view xml);

}  // namespace engine
