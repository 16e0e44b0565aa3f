// Short personal texts (the lottery's postal details) kept in the user-default store enciphered
// with the profile's file cipher, as hex, so no name, address or phone lies there in the clear.
#pragma once

#include <string>

namespace sealedtext {

std::string seal(const std::string& plain);
// The plain text, or "" for a value that is not a sealed text (an old plain entry, say).
std::string unseal(const std::string& sealed);

}  // namespace sealedtext
