// The gold packs on sale: the type 1 items of the store list the server hands out.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace korvath::server {

// Item id -> gold; empty when the list is missing or holds no pack.
std::map<std::string, int> ReadGoldPacks(const std::filesystem::path& storeList);

}  // namespace korvath::server
