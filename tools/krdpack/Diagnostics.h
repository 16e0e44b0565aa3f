// Collects krdpack's errors and warnings, each naming file, row and field.
#pragma once

#include <string>
#include <vector>

namespace krdpack {

struct Table;

class Diagnostics {
public:
    // row: index into the table's rows, or -1 for the table as a whole; field: 1-based or 0.
    void error(const Table& table, int row, int field, const std::string& message);
    void warning(const Table& table, int row, int field, const std::string& message);
    // Problems with no table, such as a file that cannot be read.
    void error(const std::string& where, const std::string& message);

    bool failed() const { return m_errors > 0; }
    int errorCount() const { return m_errors; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::string locate(const Table& table, int row, int field) const;
    std::vector<std::string> m_lines;
    int m_errors = 0;
};

}  // namespace krdpack
