// Rules every table obeys: no INT_MIN, clean UTF-8 texts, safe resource paths, sound keys.
#include "PackChecker.h"

#include <climits>
#include <map>

namespace krdpack {
namespace {

// Walks the text one encoded character at a time: the lead byte sets the length, and each
// following byte must have 10 as its top two bits. Empty text passes, since the loop does not run.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte select the length: 0xE4 >> 4 is 0xE, so three bytes. A
        // byte that cannot lead, such as 0x80 or 0xFF, matches no case and yields 0, which the
        // next line rejects.
        const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // This bounds test must come before the continuation loop, which otherwise would read past
        // the end of a text cut off in mid-character.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        }
        // Lead bytes 0xC0 and 0xC1 can only encode values below 0x80, which fit in a single byte.
        if (length == 2 && c < 0xC2) return false;  // overlong
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// An empty name passes because some of the checked fields are optional; units() reports an empty
// sheet name or sound file itself.
bool safeRelativePath(std::string_view name) {
    if (name.empty()) return true;
    if (name.front() == '/' || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" fails at its second segment while "a..b" passes. On the
    // last segment end equals the size, so start becomes size + 1 and the loop stops.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Tables whose rows are kept only when the key is above 0.
bool keptAboveZero(const krd::TableSchema* schema) {
    // Schemas are told apart by address, so the pointers must refer to these krd objects
    // themselves and not to copies.
    return schema == &krd::kCharacter || schema == &krd::kEvent || schema == &krd::kTexture ||
           schema == &krd::kSound || schema == &krd::kBullet || schema == &krd::kTeachingMsg ||
           schema == &krd::kItem || schema == &krd::kAppStoreProduct;
}

}  // namespace

void Checker::format() {
    for (const auto& [schema, table] : m_pack.tables) {
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const int row = static_cast<int>(r);
            // Field numbers count from 1, as in the error reports, while schema->fields counts
            // from 0; hence the n - 1 below.
            for (int n = 1; n <= schema->fieldCount(); ++n) {
                if (schema->fields[static_cast<std::size_t>(n - 1)].type == krd::FieldType::Int) {
                    if (table.rows[r].i(n) == INT_MIN) error(*schema, row, n, "INT_MIN is not a valid value");
                    continue;
                }
                const std::string& text = table.rows[r].s(n);
                if (!validUtf8(text)) error(*schema, row, n, "text is not valid UTF-8");
                // The explicit length 3 keeps the NUL in the search set; built from the bare
                // literal, the string would end before it and hold only the two line-break
                // characters.
                if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
                    error(*schema, row, n, "text holds a raw line break or NUL (write \\n as backslash + n)");
                }
            }
        }
        std::map<int, int> seen;
        // kHonorTips keys must be unique too, but may be 0 or negative, so it skips the sign test
        // in the loop.
        const bool flat = keptAboveZero(schema) || schema == &krd::kHonorTips;
        for (std::size_t r = 0; r < table.rows.size() && flat; ++r) {
            const int key = table.rows[r].i(1);
            if (keptAboveZero(schema) && key <= 0) error(*schema, static_cast<int>(r), 1, "key must be above 0");
            // emplace leaves the first row in place, so the error lands on each later row that
            // repeats the key.
            if (!seen.emplace(key, static_cast<int>(r)).second) {
                error(*schema, static_cast<int>(r), 1, "duplicate key " + std::to_string(key));
            }
        }
    }
    // Grouped tables: no opening id twice (the later entry would silently replace the earlier).
    for (const krd::TableSchema* schema : {&krd::kLevelUp, &krd::kUpCharacter, &krd::kUpSkill, &krd::kLevelStory,
                                           &krd::kEndless, &krd::kBattleAndLevel}) {
        std::map<int, int> seen;
        // In these three tables the sign is not part of the identity: -1001 and 1001 open the same
        // entry and collide. In the others the sign counts, so story -1 and story 1 can both
        // exist.
        const bool absolute = schema == &krd::kLevelUp || schema == &krd::kUpCharacter || schema == &krd::kUpSkill;
        const Table& table = m_pack.table(*schema);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const int id = table.rows[r].i(1);
            // A 0 means the row opens nothing. INT_MIN was already reported above and must be
            // skipped here, because negating it would overflow an int.
            if (id == 0 || id == INT_MIN) continue;
            const int key = absolute && id < 0 ? -id : id;
            if (!seen.emplace(key, static_cast<int>(r)).second) {
                error(*schema, static_cast<int>(r), 1, "opening id " + std::to_string(key) + " used twice");
            }
        }
    }
    struct PathField {
        const krd::TableSchema* schema;
        int field;
    };
    for (const PathField& path : {PathField{&krd::kTexture, 3}, PathField{&krd::kTexture, 9},
                                  PathField{&krd::kSound, 3}, PathField{&krd::kLevelUp, 4},
                                  PathField{&krd::kEvent, 11}}) {
        const Table& table = m_pack.table(*path.schema);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            if (!safeRelativePath(table.rows[r].s(path.field))) {
                error(*path.schema, static_cast<int>(r), path.field,
                      "resource names are relative, without \"..\", a leading \"/\" or a backslash");
            }
        }
    }
}

}  // namespace krdpack
