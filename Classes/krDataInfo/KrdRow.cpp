// Reads one row field by field in the order its schema gives.
#include "krDataInfo/KrdRow.h"

#include "krDataInfo/CSPDFileIO.h"

// Slot 0 in both arrays stays unused, so field n sits at index n. The schema is held by reference
// and must outlive the row.
KrdRow::KrdRow(const krd::TableSchema& schema)
    : m_schema(schema),
      m_ints(static_cast<std::size_t>(schema.fieldCount()) + 1, 0),
      m_strings(static_cast<std::size_t>(schema.fieldCount()) + 1) {}

bool KrdRow::read(CSPDFileIO& reader) {
    std::size_t number = 1;
    for (const krd::Field& field : m_schema.fields) {
        if (field.type == krd::FieldType::Int) {
            m_ints[number] = reader.getInteger();
        } else {
            m_strings[number] = reader.getString();
        }
        ++number;
    }
    // One check is enough: after a refused read the remaining fields only get 0 or empty text.
    return !reader.isOverrun();
}
