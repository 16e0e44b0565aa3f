// Diagnostic lines in the form "file: row N (json path) field 'name': message".
#include "Diagnostics.h"

#include "KrdTable.h"

namespace krdpack {

// Turns a table position into readable text and stores it with the message. Both error() overloads
// also raise the count that failed() reads, while warning() leaves it alone. Row index 0 prints as
// row 1, and a row or field outside the table is left out, so row -1 with field 0 yields just the
// file name.
std::string Diagnostics::locate(const Table& table, int row, int field) const {
    std::string where = table.source;
    if (row >= 0 && static_cast<std::size_t>(row) < table.rows.size()) {
        where += ": row " + std::to_string(row + 1) + " (" + table.rows[static_cast<std::size_t>(row)].path + ")";
    }
    if (field >= 1 && field <= table.schema->fieldCount()) {
        where += " field " + std::to_string(field) + " '" +
                 std::string(table.schema->fields[static_cast<std::size_t>(field - 1)].name) + "'";
    }
    return where;
}

void Diagnostics::error(const Table& table, int row, int field, const std::string& message) {
    m_lines.push_back("error: " + locate(table, row, field) + ": " + message);
    ++m_errors;
}

void Diagnostics::warning(const Table& table, int row, int field, const std::string& message) {
    m_lines.push_back("warning: " + locate(table, row, field) + ": " + message);
}

void Diagnostics::error(const std::string& where, const std::string& message) {
    m_lines.push_back("error: " + where + ": " + message);
    ++m_errors;
}

}  // namespace krdpack
