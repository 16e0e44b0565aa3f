// String helpers on std::string: trimming, splitting, case, prefix and suffix tests, path
// splitting and "*" wildcard matching. Stateless.
#pragma once

#include <string>
#include <vector>

namespace tools {

class StringUtil {
public:
    static const std::string BLANK;

    // Strips spaces, tabs and carriage returns (not line feeds) from the chosen ends.
    static void trim(std::string& str, bool left = true, bool right = true);
    // Pieces between runs of any of the delimiters; empty pieces are skipped, but an empty
    // string gives one empty piece. After maxSplits splits (0: no limit) the rest is one piece.
    static std::vector<std::string> split(const std::string& str, const std::string& delims = "\t\n ",
                                          unsigned int maxSplits = 0);
    static void toLowerCase(std::string& str);
    static void toUpperCase(std::string& str);
    // With lowerCase, the string's prefix is lower-cased before the comparison; the pattern never is.
    static bool startsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);
    static bool endsWith(const std::string& str, const std::string& pattern, bool lowerCase = true);
    // Backslashes become "/" and a trailing "/" is ensured.
    static std::string standardisePath(const std::string& init);
    static void splitFilename(const std::string& qualifiedName, std::string& outBasename, std::string& outPath);
    static void splitBaseFilename(const std::string& fullName, std::string& outBasename, std::string& outExtension);
    static void splitFullFilename(const std::string& qualifiedName, std::string& outBasename,
                                  std::string& outExtension, std::string& outPath);
    // "*" matches any run of characters, including none; every other character matches itself.
    static bool match(const std::string& str, const std::string& pattern, bool caseSensitive = true);
};

}  // namespace tools
