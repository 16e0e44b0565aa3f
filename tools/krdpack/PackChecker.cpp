// Runs every check family and holds the helpers they share.
#include "PackChecker.h"

namespace krdpack {

// Judges an indexed pack by passing one Checker through the check families; findings collect in
// the shared diagnostics, so an error in one family does not keep the next from running.
// Pack::index must come first, because the helpers look ids up in its indexes.
void checkPack(const Pack& pack, const CheckOptions& options, Diagnostics& diagnostics) {
    Checker checker(pack, options, diagnostics);
    checker.format();
    checker.units();
    checker.upgrades();
    checker.campaign();
    checker.stories();
    checker.roles();
}

void Checker::reference(const krd::TableSchema& schema, int row, int field, const krd::TableSchema& target) {
    const int id = at(schema, row).i(field);
    // Id 0 means "no reference" and passes without a lookup.
    if (id != 0 && !m_pack.has(target, id)) {
        error(schema, row, field, std::to_string(id) + " names no row of " + std::string(target.table));
    }
}

void Checker::levelsNumbered(const krd::TableSchema& schema, const Entry& entry) {
    for (std::size_t n = 0; n < entry.levelRows.size(); ++n) {
        const int level = at(schema, entry.levelRows[n]).i(5);
        // Rows numbered 1, 2, 4, 5 fail at n = 2 (expected 3, found 4); returning there avoids
        // reporting the shifted rows after it.
        if (level != static_cast<int>(n) + 1) {
            error(schema, entry.levelRows[n], 5,
                  "level rows of " + std::to_string(entry.key) + " must be numbered 1..n; expected " +
                      std::to_string(n + 1) + ", found " + std::to_string(level));
            return;
        }
    }
}

int Checker::rowsOf(const krd::TableSchema& schema, int id) const {
    const Entry* entry = m_pack.entry(schema, id);
    return entry ? static_cast<int>(entry->levelRows.size()) : 0;
}

const Row* Checker::levelRow(const krd::TableSchema& schema, int id, int level) const {
    const Entry* entry = m_pack.entry(schema, id);
    // Testing level < 1 first keeps a negative level from wrapping to a huge size_t.
    if (!entry || level < 1 || static_cast<std::size_t>(level) > entry->levelRows.size()) return nullptr;
    return &at(schema, entry->levelRows[static_cast<std::size_t>(level - 1)]);
}

}  // namespace krdpack
