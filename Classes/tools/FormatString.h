// printf into a std::string, capped at 255 characters.
#pragma once

#include <string>

namespace tools {

// Longer output is cut to its first 255 characters.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same without a length limit (request bodies and token inputs).
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace tools
