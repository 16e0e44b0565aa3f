// The state file of the servers before the store ("server-state.json", one JSON document),
// read into a new store once so that its players keep their accounts.
#pragma once

#include "server/SqliteStore.h"

#include <filesystem>

namespace korvath::server {

// Copies every record of the file into the store in one transaction and renames the file
// "<file>.imported". Throws StoreError when the file cannot be read or a record does not fit;
// the file is then left as it was.
void ImportStateFile(SqliteStore& store, const std::filesystem::path& file);

}  // namespace korvath::server
