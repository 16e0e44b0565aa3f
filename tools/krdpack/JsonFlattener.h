// Reads one authored table (content/tables/<Table>.json) and flattens it into rows exactly as the
// game's loader expects them:
//   flat tables      {"rows": [ {field: value, ...} ]}
//   upgrade tables   {"entries": [ {entry fields, "levels": [ {level fields} ]} ]}
//   LevelStory       {"stories": [ {"id": n, "nodes": [ {node fields} ]} ]}
//   Endless          {"entries": [ {entry fields, "steps": [...], "enemies": [...]} ]}
//   BattleAndLevel   {"battles": [ {"id", "name", "levels": [ {level fields, "rewards": [{"key",
//                    "amount"}], "show": [ids], "preload": [ids], "groups": [ {"id", "enemies":
//                    [ {enemy fields} ]} ]} ]} ]}
// An entry's first nested row rides on its opening row; fields left out are 0 or "".
#pragma once

#include "Diagnostics.h"
#include "KrdTable.h"

#include <json/value.h>
#include <optional>
#include <string>

namespace krdpack {

std::optional<Table> flattenTable(const krd::TableSchema& schema, const Json::Value& root, const std::string& source,
                                  Diagnostics& diagnostics);
// Reads and parses the file first; a missing or malformed file is an error.
std::optional<Table> loadTable(const krd::TableSchema& schema, const std::string& path, Diagnostics& diagnostics);

}  // namespace krdpack
