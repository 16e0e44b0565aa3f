// A fixed-size little-endian record, the plain form of every save file: fields are read and
// written at their offsets, never through struct layouts, so the format holds on any compiler.
// Reads outside the record give zero and writes outside it are dropped.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class ByteRecord {
public:
    explicit ByteRecord(std::size_t size) : m_bytes(size, 0) {}
    // The first `size` bytes of `data`; missing bytes count as zero.
    ByteRecord(const uint8_t* data, std::size_t available, std::size_t size) : m_bytes(size, 0) {
        std::memcpy(m_bytes.data(), data, available < size ? available : size);
    }

    std::size_t size() const { return m_bytes.size(); }
    const uint8_t* data() const { return m_bytes.data(); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

    uint8_t u8(std::size_t offset) const { return fits(offset, 1) ? m_bytes[offset] : 0; }
    uint32_t u32(std::size_t offset) const {
        if (!fits(offset, 4)) return 0;
        return uint32_t(m_bytes[offset]) | uint32_t(m_bytes[offset + 1]) << 8 | uint32_t(m_bytes[offset + 2]) << 16 |
               uint32_t(m_bytes[offset + 3]) << 24;
    }
    int32_t i32(std::size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    float f32(std::size_t offset) const {
        uint32_t bits = u32(offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Up to `width` bytes from `offset`, ending at the first NUL.
    std::string text(std::size_t offset, std::size_t width) const {
        if (!fits(offset, width)) return {};
        const char* start = reinterpret_cast<const char*>(m_bytes.data() + offset);
        return std::string(start, strnlen(start, width));
    }

    void setU8(std::size_t offset, uint8_t value) {
        if (fits(offset, 1)) m_bytes[offset] = value;
    }
    void setU32(std::size_t offset, uint32_t value) {
        if (!fits(offset, 4)) return;
        for (int i = 0; i < 4; ++i) m_bytes[offset + i] = uint8_t(value >> (8 * i));
    }
    void setI32(std::size_t offset, int32_t value) { setU32(offset, static_cast<uint32_t>(value)); }
    void setF32(std::size_t offset, float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        setU32(offset, bits);
    }
    // Copies at most `width` bytes, NUL-padded; a text of exactly `width` bytes has no terminator.
    void setText(std::size_t offset, std::size_t width, std::string_view text) {
        if (!fits(offset, width)) return;
        std::memset(m_bytes.data() + offset, 0, width);
        std::memcpy(m_bytes.data() + offset, text.data(), text.size() < width ? text.size() : width);
    }

private:
    bool fits(std::size_t offset, std::size_t width) const { return offset + width <= m_bytes.size(); }
    std::vector<uint8_t> m_bytes;
};
