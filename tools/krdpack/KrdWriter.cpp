// Little-endian encoding of table files.
#include "KrdWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace krdpack {
namespace {

// Builds a whole table file in memory, then puts it on disk. encodeTable appends the header and
// then each row's fields through putInteger and putString; writeTable saves the bytes. Integers go
// out lowest byte first whatever the machine's own order: 258 becomes 02 01 00 00.
void putInteger(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The length counts bytes, not characters, and no terminator follows; empty text is just a zero
// length.
void putString(std::vector<std::uint8_t>& out, std::string_view text) {
    putInteger(out, static_cast<std::int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

std::vector<std::uint8_t> encodeTable(const Table& table) {
    std::vector<std::uint8_t> out(std::begin(krd::kMagic), std::end(krd::kMagic));
    putInteger(out, krd::kHeaderInteger);
    putString(out, table.schema->table);
    for (const Row& row : table.rows) {
        for (int n = 1; n <= table.schema->fieldCount(); ++n) {
            if (table.schema->fields[static_cast<std::size_t>(n - 1)].type == krd::FieldType::Int) {
                putInteger(out, row.i(n));
            } else {
                putString(out, row.s(n));
            }
        }
    }
    return out;
}

bool writeTable(const Table& table, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodeTable(table);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string temporary = path + ".tmp";
    {
        // The inner scope closes the file before it is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) return false;
    }
    // This call resets the error code, so the result reflects the rename and not the directory
    // step above.
    std::filesystem::rename(temporary, path, ignored);
    return !ignored;
}

}  // namespace krdpack
