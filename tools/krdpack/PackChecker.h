// krdpack --check: the content rules the game relies on. Format, key and reference rules always
// hold; fixture mode skips the campaign-shape and completeness rules so small test sets pass.
#pragma once

#include "Diagnostics.h"
#include "Pack.h"

namespace krdpack {

struct CheckOptions {
    bool fixture = false;
};

void checkPack(const Pack& pack, const CheckOptions& options, Diagnostics& diagnostics);

// The check families, one file each; checkPack runs them all.
class Checker {
public:
    Checker(const Pack& pack, const CheckOptions& options, Diagnostics& diagnostics)
        : m_pack(pack), m_options(options), m_diagnostics(diagnostics) {}

    void format();     // every table: integers, texts, paths, keys
    void units();      // characters, textures, events, sounds, bullets
    void upgrades();   // level-up, up-character, up-skill
    void campaign();   // battles and levels, endless
    void stories();    // stories, tutorial texts, items, gameplay constraints
    void roles();      // what attacking units, special roles and skills need of their rows

protected:
    void error(const krd::TableSchema& schema, int row, int field, const std::string& message) {
        m_diagnostics.error(m_pack.table(schema), row, field, message);
    }
    void warning(const krd::TableSchema& schema, int row, int field, const std::string& message) {
        m_diagnostics.warning(m_pack.table(schema), row, field, message);
    }
    const Row& at(const krd::TableSchema& schema, int row) const {
        return m_pack.table(schema).rows[static_cast<std::size_t>(row)];
    }
    // Errors unless the field is 0 or names a row of the target table.
    void reference(const krd::TableSchema& schema, int row, int field, const krd::TableSchema& target);
    // Errors unless the field's level rows are numbered 1..n.
    void levelsNumbered(const krd::TableSchema& schema, const Entry& entry);
    // Number of level rows an up-character / up-skill entry has (0 when absent).
    int rowsOf(const krd::TableSchema& schema, int id) const;
    // A level row (1-based position) of an upgrade entry, or null.
    const Row* levelRow(const krd::TableSchema& schema, int id, int level) const;

    const Pack& m_pack;
    const CheckOptions& m_options;
    Diagnostics& m_diagnostics;
};

}  // namespace krdpack
