// Writes a table in the table-file format: "KRD", the header integer, the table name, then rows.
#pragma once

#include "KrdTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krdpack {

std::vector<std::uint8_t> encodeTable(const Table& table);
// Writes through a temporary file and a rename, so a failed build never leaves half a table.
bool writeTable(const Table& table, const std::string& path);

}  // namespace krdpack
