// Numbers, booleans and string lists to and from text, through string streams.
#pragma once

#include <cstdint>
#include <ios>
#include <string>
#include <vector>

namespace tools {

class StringConverter {
public:
    // Format flags are applied only when not 0.
    static std::string toString(float val, unsigned short precision = 6, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(int val, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(unsigned int val, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(int64_t val, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    static std::string toString(uint64_t val, unsigned short width = 0, char fill = ' ',
                                std::ios::fmtflags flags = std::ios::fmtflags(0));
    // "yes"/"no" with yesNo, else "true"/"false".
    static std::string toString(bool val, bool yesNo = false);
    // The elements joined with "|".
    static std::string toString(const std::vector<std::string>& val);

    // The number read from the start of the text; 0 when none can be read.
    static float parseFloat(const std::string& val);
    static int parseInt(const std::string& val);
    static unsigned int parseUnsignedInt(const std::string& val);
    static long parseLong(const std::string& val);
    static unsigned long parseUnsignedLong(const std::string& val);
    // True for texts starting with "true", "yes" or "1" in any case.
    static bool parseBool(const std::string& val);
    // The inverse of toString of a vector: split at "|".
    static std::vector<std::string> parseStringVector(const std::string& val);
    // True when the whole text reads as one float.
    static bool isNumber(const std::string& val);
};

}  // namespace tools
