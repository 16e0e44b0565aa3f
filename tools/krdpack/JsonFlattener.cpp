// Flattening of nested JSON tables into schema rows.
#include "JsonFlattener.h"

#include <json/reader.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>

namespace krdpack {
namespace {

using krd::Part;
// Turns the nested JSON of one table into flat rows in schema order. loadTable parses the file and
// hands the root to flattenTable, which runs a Flattener; run() picks a walker by schema, and the
// walker decides which JSON objects share a row. It passes them to emit() as a Sources array with
// one slot per Part, and emit() copies the fields out. Problems are logged while the walk goes on,
// and flattenTable drops the table if the error count rose. The slot count is taken from Weighted,
// so that must stay the last Part.
constexpr std::size_t kPartCount = static_cast<std::size_t>(Part::Weighted) + 1;
using Sources = std::array<const Json::Value*, kPartCount>;

class Flattener {
public:
    Flattener(const krd::TableSchema& schema, const std::string& source, Diagnostics& diagnostics)
        : m_diagnostics(diagnostics) {
        // The schema is kept by address and run() compares that address with the krd tables, so a
        // copy of a schema would be treated as a flat table.
        m_table.schema = &schema;
        m_table.source = source;
    }

    Table run(const Json::Value& root) {
        const krd::TableSchema* s = m_table.schema;
        if (!root.isObject()) {
            fail("", "the table must be a JSON object");
        } else if (s == &krd::kLevelUp || s == &krd::kUpCharacter || s == &krd::kUpSkill) {
            twoLevel(root, "entries", "levels");
        } else if (s == &krd::kLevelStory) {
            twoLevel(root, "stories", "nodes");
        } else if (s == &krd::kEndless) {
            endless(root);
        } else if (s == &krd::kBattleAndLevel) {
            battles(root);
        } else {
            flat(root);
        }
        // The member is moved out, which leaves this object without its rows; a Flattener serves
        // for one run.
        return std::move(m_table);
    }

private:
    void fail(const std::string& path, const std::string& message) {
        m_diagnostics.error(m_table.source + " (" + (path.empty() ? "root" : path) + ")", message);
    }

    // The array member `name` of an object (an absent member is an empty array).
    const Json::Value& array(const Json::Value& object, const char* name, const std::string& path) {
        static const Json::Value s_empty(Json::arrayValue);
        if (!object.isMember(name)) return s_empty;
        const Json::Value& value = object[name];
        if (!value.isArray()) {
            fail(path.empty() ? name : path + "." + name, "must be an array");
            return s_empty;
        }
        return value;
    }

    // Refuses members that are neither fields of the part nor one of the nested arrays.
    void checkMembers(const Json::Value& object, Part part, std::initializer_list<const char*> nested,
                      const std::string& path) {
        if (!object.isObject()) {
            fail(path, "must be an object");
            return;
        }
        for (const std::string& name : object.getMemberNames()) {
            // fieldNumber gives 0 for a name that this part of the schema does not have. A field
            // that belongs to another part is therefore refused as well, unless it is listed as a
            // nested array.
            bool known = m_table.schema->fieldNumber(name, part) != 0;
            for (const char* n : nested) known = known || name == n;
            if (!known) fail(path + "." + name, "unknown field");
        }
    }

    // Builds one row from the objects set in sources. A field whose part has a null slot, or whose
    // name is absent from its object, keeps the default 0 or empty text. Values are copied, so the
    // rows do not depend on the JSON tree afterwards.
    void emit(const Sources& sources, const std::string& path) {
        Row row;
        row.path = path;
        // One extra slot, because fields are numbered from 1 and index 0 stays unused.
        row.fields.resize(static_cast<std::size_t>(m_table.schema->fieldCount()) + 1);
        for (int n = 1; n <= m_table.schema->fieldCount(); ++n) {
            const krd::Field& field = m_table.schema->fields[static_cast<std::size_t>(n - 1)];
            const Json::Value* source = sources[static_cast<std::size_t>(field.part)];
            if (!source) continue;
            Value& out = row.fields[static_cast<std::size_t>(n)];
            const std::string name(field.name);
            // A list entry (shown or preloaded unit) is the bare id.
            const Json::Value* value = source->isObject() ? (source->isMember(name) ? &(*source)[name] : nullptr)
                                                          : source;
            if (!value) continue;
            if (field.type == krd::FieldType::Int) {
                // A value of the wrong type or out of range, such as 2147483648, is reported and
                // the field stays 0.
                if (!value->isInt()) fail(path + "." + name, "must be a 32-bit integer");
                else out.integer = value->asInt();
            } else {
                if (!value->isString()) fail(path + "." + name, "must be a string");
                else out.text = value->asString();
            }
        }
        m_table.rows.push_back(std::move(row));
    }

    void flat(const Json::Value& root) {
        checkMembers(root, Part::Entry, {"rows"}, "");
        const Json::Value& rows = array(root, "rows", "");
        for (Json::ArrayIndex i = 0; i < rows.size(); ++i) {
            const std::string path = "rows[" + std::to_string(i) + "]";
            checkMembers(rows[i], Part::Row, {}, path);
            Sources sources{};
            sources[static_cast<std::size_t>(Part::Row)] = &rows[i];
            emit(sources, path);
        }
    }

    // An entry with three nested objects gives three rows: the first carries the entry's fields
    // and the first nested object, the other two carry nested fields alone.
    void twoLevel(const Json::Value& root, const char* entriesName, const char* nestedName) {
        checkMembers(root, Part::Entry, {entriesName}, "");
        const Json::Value& entries = array(root, entriesName, "");
        for (Json::ArrayIndex e = 0; e < entries.size(); ++e) {
            const std::string entryPath = std::string(entriesName) + "[" + std::to_string(e) + "]";
            checkMembers(entries[e], Part::Entry, {nestedName}, entryPath);
            const Json::Value& nested = array(entries[e], nestedName, entryPath);
            Sources sources{};
            sources[static_cast<std::size_t>(Part::Entry)] = &entries[e];
            // An entry without nested objects still gets a row, or its own fields would be lost.
            if (nested.empty()) emit(sources, entryPath);
            for (Json::ArrayIndex n = 0; n < nested.size(); ++n) {
                const std::string path = entryPath + "." + nestedName + "[" + std::to_string(n) + "]";
                checkMembers(nested[n], Part::Row, {}, path);
                sources[static_cast<std::size_t>(Part::Row)] = &nested[n];
                emit(sources, path);
                // Clearing the slot keeps the entry's id off the following rows. A nonzero id in
                // field 1 starts a new entry when the pack is indexed, so a repeated id would
                // split the entry.
                sources[static_cast<std::size_t>(Part::Entry)] = nullptr;
            }
        }
    }

    void endless(const Json::Value& root) {
        checkMembers(root, Part::Entry, {"entries"}, "");
        const Json::Value& entries = array(root, "entries", "");
        for (Json::ArrayIndex e = 0; e < entries.size(); ++e) {
            const std::string entryPath = "entries[" + std::to_string(e) + "]";
            checkMembers(entries[e], Part::Entry, {"steps", "enemies"}, entryPath);
            const Json::Value& steps = array(entries[e], "steps", entryPath);
            const Json::Value& enemies = array(entries[e], "enemies", entryPath);
            // Steps and enemies run side by side, matched by index: 2 steps and 3 enemies give 3
            // rows, the last without a step. The lower bound of 1 keeps the row of an entry that
            // has neither.
            const Json::ArrayIndex rows = std::max<Json::ArrayIndex>(1, std::max(steps.size(), enemies.size()));
            for (Json::ArrayIndex k = 0; k < rows; ++k) {
                Sources sources{};
                if (k == 0) sources[static_cast<std::size_t>(Part::Entry)] = &entries[e];
                std::string path = entryPath;
                if (k < steps.size()) {
                    path += ".steps[" + std::to_string(k) + "]";
                    checkMembers(steps[k], Part::Step, {}, path);
                    sources[static_cast<std::size_t>(Part::Step)] = &steps[k];
                }
                if (k < enemies.size()) {
                    // A row fed by both lists names both, as in entries[0].steps[1]+enemies[1];
                    // with an enemy alone the path reads entries[0].enemies[2].
                    path += (k < steps.size() ? "+" : ".") + std::string("enemies[") + std::to_string(k) + "]";
                    checkMembers(enemies[k], Part::Weighted, {}, entryPath + ".enemies[" + std::to_string(k) + "]");
                    sources[static_cast<std::size_t>(Part::Weighted)] = &enemies[k];
                }
                emit(sources, path);
            }
        }
    }

    void battles(const Json::Value& root) {
        checkMembers(root, Part::Entry, {"battles"}, "");
        const Json::Value& list = array(root, "battles", "");
        for (Json::ArrayIndex b = 0; b < list.size(); ++b) {
            const std::string battlePath = "battles[" + std::to_string(b) + "]";
            checkMembers(list[b], Part::Entry, {"levels"}, battlePath);
            const Json::Value& levels = array(list[b], "levels", battlePath);
            // A battle without levels still gets one row, which holds its own fields.
            if (levels.empty()) {
                Sources sources{};
                sources[static_cast<std::size_t>(Part::Entry)] = &list[b];
                emit(sources, battlePath);
            }
            for (Json::ArrayIndex l = 0; l < levels.size(); ++l) {
                // The battle's fields go with its first level alone; later levels pass null, so
                // their rows do not open the battle again.
                level(levels[l], l == 0 ? &list[b] : nullptr, battlePath + ".levels[" + std::to_string(l) + "]");
            }
        }
    }

    // One level's rows: one per enemy (a group's first enemy opens the group), an enemy-less group
    // on a row of its own, then padding rows while rewards or list entries remain.
    void level(const Json::Value& levelObject, const Json::Value* battle, const std::string& levelPath) {
        checkMembers(levelObject, Part::Level, {"rewards", "show", "preload", "groups"}, levelPath);
        const Json::Value& rewards = array(levelObject, "rewards", levelPath);
        const Json::Value& show = array(levelObject, "show", levelPath);
        const Json::Value& preload = array(levelObject, "preload", levelPath);
        const Json::Value& groups = array(levelObject, "groups", levelPath);

        // A null group means the row continues the group opened above it; a null enemy means the
        // group has none. The pointers refer into the JSON tree, which stays unchanged during the
        // walk.
        struct Slot {
            const Json::Value* group;
            const Json::Value* enemy;
            std::string path;
        };
        std::vector<Slot> slots;
        for (Json::ArrayIndex g = 0; g < groups.size(); ++g) {
            const std::string groupPath = levelPath + ".groups[" + std::to_string(g) + "]";
            checkMembers(groups[g], Part::Group, {"enemies"}, groupPath);
            const Json::Value& enemies = array(groups[g], "enemies", groupPath);
            if (enemies.empty()) slots.push_back({&groups[g], nullptr, groupPath});
            for (Json::ArrayIndex e = 0; e < enemies.size(); ++e) {
                const std::string enemyPath = groupPath + ".enemies[" + std::to_string(e) + "]";
                checkMembers(enemies[e], Part::Enemy, {}, enemyPath);
                slots.push_back({e == 0 ? &groups[g] : nullptr, &enemies[e], enemyPath});
            }
        }
        // The longest list sets the row count: groups with 2 and 1 enemies fill 3 slots, and 5
        // rewards stretch the level to 5 rows. The 1 covers a level whose lists are all empty. The
        // casts give the arguments the single type that std::max needs for a list.
        const std::size_t rows = std::max({slots.size(), std::size_t(1), std::size_t(rewards.size()),
                                           std::size_t(show.size()), std::size_t(preload.size())});
        for (std::size_t r = 0; r < rows; ++r) {
            Sources sources{};
            const auto index = static_cast<Json::ArrayIndex>(r);
            std::string path = levelPath;
            // The level's own fields belong on its first row alone, since a nonzero field 3 opens
            // a new level when the pack is indexed.
            if (r == 0) {
                sources[static_cast<std::size_t>(Part::Entry)] = battle;
                sources[static_cast<std::size_t>(Part::Level)] = &levelObject;
            }
            if (r < slots.size()) {
                sources[static_cast<std::size_t>(Part::Group)] = slots[r].group;
                sources[static_cast<std::size_t>(Part::Enemy)] = slots[r].enemy;
                path = slots[r].path;
            }
            // Rewards, shown units and preloaded units are placed by index from the level's first
            // row. They share rows with enemies without being related to them.
            if (index < rewards.size()) {
                checkMembers(rewards[index], Part::Reward, {}, levelPath + ".rewards[" + std::to_string(r) + "]");
                sources[static_cast<std::size_t>(Part::Reward)] = &rewards[index];
            }
            // These entries are bare ids and have no members to check; emit() takes the value
            // itself and checks its type.
            if (index < show.size()) sources[static_cast<std::size_t>(Part::ListA)] = &show[index];
            if (index < preload.size()) sources[static_cast<std::size_t>(Part::ListB)] = &preload[index];
            emit(sources, path);
        }
    }

    Table m_table;
    Diagnostics& m_diagnostics;
};

}  // namespace

std::optional<Table> flattenTable(const krd::TableSchema& schema, const Json::Value& root, const std::string& source,
                                  Diagnostics& diagnostics) {
    // The same Diagnostics may already hold errors from elsewhere, so the count is compared with
    // its value before this table instead of with 0.
    const int before = diagnostics.errorCount();
    Table table = Flattener(schema, source, diagnostics).run(root);
    if (diagnostics.errorCount() != before) return std::nullopt;
    return table;
}

std::optional<Table> loadTable(const krd::TableSchema& schema, const std::string& path, Diagnostics& diagnostics) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        diagnostics.error(path, "cannot be read");
        return std::nullopt;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // A repeated key becomes a parse error; otherwise one of the two values would be dropped
    // silently.
    builder["rejectDupKeys"] = true;
    Json::Value root;
    std::string errors;
    if (!Json::parseFromStream(builder, file, &root, &errors)) {
        diagnostics.error(path, "malformed JSON: " + errors);
        return std::nullopt;
    }
    return flattenTable(schema, root, path, diagnostics);
}

}  // namespace krdpack
