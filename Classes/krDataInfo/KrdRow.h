// One table row read in full by its schema; fields are numbered from 1 as the tables number them.
#pragma once

#include "krDataInfo/KrdSchema.h"

#include <cstdint>
#include <string>
#include <vector>

class CSPDFileIO;

class KrdRow {
public:
    explicit KrdRow(const krd::TableSchema& schema);

    // Reads every field of the next row; false when the data ends inside the row.
    bool read(CSPDFileIO& reader);

    std::int32_t i(int field) const { return m_ints[static_cast<std::size_t>(field)]; }
    const std::string& s(int field) const { return m_strings[static_cast<std::size_t>(field)]; }

private:
    const krd::TableSchema& m_schema;
    std::vector<std::int32_t> m_ints;
    std::vector<std::string> m_strings;
};
