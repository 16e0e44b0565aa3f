// Bounded little-endian reads over one table file.
#include "krDataInfo/CSPDFileIO.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Reads integers, floats and strings in sequence from a table file held in memory. Opening resets
// the position and the overrun flag; getHead then consumes the magic and the integer behind it,
// and later reads move the position on. Once take refuses a request, the flag stays set until the
// next open, and integers come back as 0 and strings as empty, so callers have to check the flag
// to tell these from stored values.
std::int32_t readLittleEndian(const std::uint8_t* p) {
    const std::uint32_t value = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                                (std::uint32_t(p[3]) << 24);
    std::int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

}  // namespace

double CSPDFileIO::openFile(const std::string& path) {
    engine::FileData file = engine::FileUtils::getInstance().getFileData(path);
    if (!file.ok) {
        engine::Log::error("@@@ getFileData error : %s   size=%d", path.c_str(), static_cast<int>(file.size()));
        openBytes({});
        return -9;
    }
    openBytes(std::move(file.bytes));
    return static_cast<double>(m_iSize);
}

void CSPDFileIO::openBytes(std::vector<std::uint8_t> bytes) {
    m_data = std::move(bytes);
    // A table file beyond 2 GiB cannot be addressed by the format's int32 counts.
    if (m_data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) m_data.clear();
    m_iSize = static_cast<std::int32_t>(m_data.size());
    m_iPoint = 0;
    m_iHead = 0;
    m_bOverrun = false;
}

bool CSPDFileIO::take(std::int32_t count) {
    // Subtracting cannot overflow, whereas adding a huge count to the position could. With size 10
    // and position 8, a count of 4 exceeds the 2 bytes left.
    if (m_bOverrun || count < 0 || count > m_iSize - m_iPoint) {
        m_bOverrun = true;
        return false;
    }
    return true;
}

std::string CSPDFileIO::getHead() {
    // A file shorter than three bytes yields a shorter magic, and the integer read after it sets
    // the overrun flag.
    const std::int32_t available = std::min<std::int32_t>(3, m_iSize - m_iPoint);
    std::string magic(reinterpret_cast<const char*>(m_data.data()) + m_iPoint, static_cast<std::size_t>(available));
    m_iPoint += available;
    engine::Log::debug("Head is %s\n", magic.c_str());
    m_iHead = getInteger();
    return magic;
}

std::int32_t CSPDFileIO::getInteger() {
    if (!take(4)) return 0;
    const std::int32_t value = readLittleEndian(m_data.data() + m_iPoint);
    m_iPoint += 4;
    return value;
}

float CSPDFileIO::getFloat() {
    const std::int32_t bits = getInteger();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    engine::Log::debug("getFloat is %f\n", static_cast<double>(value));
    return value;
}

std::string CSPDFileIO::getString() {
    const std::int32_t count = getInteger();
    if (m_bOverrun || count <= 0) return {};
    if (!take(count)) return {};
    const char* bytes = reinterpret_cast<const char*>(m_data.data()) + m_iPoint;
    // The position moves by the full stored count even if a NUL ends the text early: a count of 8
    // holding "abc" and a NUL returns "abc" but moves on 8 bytes.
    m_iPoint += count;
    return std::string(bytes, strnlen(bytes, static_cast<std::size_t>(count)));
}
