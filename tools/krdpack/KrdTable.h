// A table as krdpack holds it: rows of values in schema order, each row remembering where in
// the authored JSON it came from, so every diagnostic can name file, row and field.
#pragma once

#include "krDataInfo/KrdSchema.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krdpack {

struct Value {
    std::int32_t integer = 0;
    std::string text;
};

struct Row {
    std::string path;           // JSON path of the object that produced the row
    std::vector<Value> fields;  // index 0 unused: fields are numbered from 1

    std::int32_t i(int field) const { return fields[static_cast<std::size_t>(field)].integer; }
    const std::string& s(int field) const { return fields[static_cast<std::size_t>(field)].text; }
};

struct Table {
    const krd::TableSchema* schema = nullptr;
    std::string source;  // the JSON file it was read from
    std::vector<Row> rows;
};

}  // namespace krdpack
