// The banned-word list's rules: a UTF-8, LF-only file whose first line is the header
// "# banned words", then one word of at least two bytes a line, no blanks, no duplicates.
#pragma once

#include "Diagnostics.h"

#include <string>

namespace krdpack {

void checkWordFilter(const std::string& text, const std::string& source, Diagnostics& diagnostics);

}  // namespace krdpack
