// The authored content pack as JSON documents, loaded from the source tree, ready to be broken
// on purpose and then flattened, indexed and checked.
#pragma once

#include "Diagnostics.h"
#include "JsonFlattener.h"
#include "Pack.h"
#include "PackChecker.h"

#include <json/json.h>

#include <fstream>
#include <map>
#include <string>

namespace packsource {

inline std::string tablesFolder() {
    return std::string(KORVATH_SOURCE_TREE) + "/content/tables";
}

inline std::map<const krd::TableSchema*, Json::Value> readDocuments(const std::string& folder = tablesFolder()) {
    std::map<const krd::TableSchema*, Json::Value> documents;
    for (const krd::TableSchema* schema : krd::kAllTables) {
        std::ifstream file(folder + "/" + std::string(schema->table) + ".json");
        Json::Value root;
        file >> root;
        documents[schema] = root;
    }
    return documents;
}

// Flattens and indexes every document; flattening errors land in diagnostics.
inline krdpack::Pack buildPack(const std::map<const krd::TableSchema*, Json::Value>& documents,
                               krdpack::Diagnostics& diagnostics) {
    krdpack::Pack pack;
    for (const auto& [schema, root] : documents) {
        auto table = krdpack::flattenTable(*schema, root, std::string(schema->table) + ".json", diagnostics);
        pack.tables[schema] = table ? std::move(*table) : krdpack::Table{schema, std::string(schema->table), {}};
    }
    pack.index();
    return pack;
}

inline krdpack::Diagnostics check(const std::map<const krd::TableSchema*, Json::Value>& documents,
                                  bool fixture = false) {
    krdpack::Diagnostics diagnostics;
    const krdpack::Pack pack = buildPack(documents, diagnostics);
    krdpack::CheckOptions options;
    options.fixture = fixture;
    krdpack::checkPack(pack, options, diagnostics);
    return diagnostics;
}

}  // namespace packsource
