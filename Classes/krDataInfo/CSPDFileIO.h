// Walks one table file held whole in memory: the header, then integers and strings in order.
// No read passes the end of the data: a read that would is refused, yields 0 or the empty
// text, and marks the reader as overrun so the loading table can drop the unfinished row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSPDFileIO {
public:
    // Reads the whole file; returns its size in bytes, or -9 when it cannot be read.
    double openFile(const std::string& path);
    // Reads the three magic bytes (fewer when the file is shorter) and the header integer.
    std::string getHead();
    std::int32_t getInteger();
    float getFloat();
    // An int32 byte count, then the bytes; the text stops at an embedded zero byte but the
    // position moves past the full count. A count of 0 or below gives the empty text.
    std::string getString();
    std::int32_t getFilePoint() const { return m_iPoint; }

    std::int32_t getSize() const { return m_iSize; }
    std::int32_t getHeadInteger() const { return m_iHead; }
    // True once a read was refused for lack of data.
    bool isOverrun() const { return m_bOverrun; }
    bool isAtEnd() const { return m_iPoint >= m_iSize; }

    // Reads from bytes already in memory (tests and the fuzz target).
    void openBytes(std::vector<std::uint8_t> bytes);

private:
    bool take(std::int32_t count);

    std::vector<std::uint8_t> m_data;
    std::int32_t m_iSize = 0;
    std::int32_t m_iPoint = 0;
    std::int32_t m_iHead = 0;
    bool m_bOverrun = false;
};
