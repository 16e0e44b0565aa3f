#include "tools/StringConverter.h"

#include "tools/StringUtil.h"

#include <sstream>

namespace tools {

namespace {

// Precision matters for floats only; 6 is the stream's own default.
template <class T>
std::string write(T val, unsigned short width, char fill, std::ios::fmtflags flags, unsigned short precision = 6) {
    std::ostringstream stream;
    stream.precision(precision);
    stream.width(width);
    stream.fill(fill);
    if (flags) stream.setf(flags);
    stream << val;
    return stream.str();
}

template <class T>
T read(const std::string& val) {
    std::istringstream stream(val);
    T result = 0;
    stream >> result;
    return stream.fail() ? T(0) : result;
}

}  // namespace

std::string StringConverter::toString(float val, unsigned short precision, unsigned short width, char fill,
                                      std::ios::fmtflags flags) {
    return write(val, width, fill, flags, precision);
}

std::string StringConverter::toString(int val, unsigned short width, char fill, std::ios::fmtflags flags) {
    return write(val, width, fill, flags);
}

std::string StringConverter::toString(unsigned int val, unsigned short width, char fill, std::ios::fmtflags flags) {
    return write(val, width, fill, flags);
}

std::string StringConverter::toString(int64_t val, unsigned short width, char fill, std::ios::fmtflags flags) {
    return write(val, width, fill, flags);
}

std::string StringConverter::toString(uint64_t val, unsigned short width, char fill, std::ios::fmtflags flags) {
    return write(val, width, fill, flags);
}

std::string StringConverter::toString(bool val, bool yesNo) {
    if (yesNo) return val ? "yes" : "no";
    return val ? "true" : "false";
}

std::string StringConverter::toString(const std::vector<std::string>& val) {
    std::string joined;
    for (std::size_t i = 0; i < val.size(); ++i) {
        if (i) joined += '|';
        joined += val[i];
    }
    return joined;
}

float StringConverter::parseFloat(const std::string& val) { return read<float>(val); }
int StringConverter::parseInt(const std::string& val) { return read<int>(val); }
unsigned int StringConverter::parseUnsignedInt(const std::string& val) { return read<unsigned int>(val); }
long StringConverter::parseLong(const std::string& val) { return read<long>(val); }
unsigned long StringConverter::parseUnsignedLong(const std::string& val) { return read<unsigned long>(val); }

bool StringConverter::parseBool(const std::string& val) {
    return StringUtil::startsWith(val, "true") || StringUtil::startsWith(val, "yes") ||
           StringUtil::startsWith(val, "1");
}

std::vector<std::string> StringConverter::parseStringVector(const std::string& val) {
    return StringUtil::split(val, "|");
}

bool StringConverter::isNumber(const std::string& val) {
    std::istringstream stream(val);
    float number;
    stream >> number;
    return !stream.fail() && stream.eof();
}

}  // namespace tools
