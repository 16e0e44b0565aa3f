// The game quit and launched again on the same saves, as a returning player does it: what the
// boot reads must come from the files, and the boot must leave them as they were.
#pragma once

#include "GameSession.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace playthrough {

// Every file of the save folder, by name.
std::map<std::string, std::string> SaveFiles(const std::string& folder);

// Quits `game` wherever it is (a battle included) and launches the game again on the saves of
// `folder`: the title of a returning player.
std::unique_ptr<GameSession> Relaunch(std::unique_ptr<GameSession> game, const std::string& folder, uint64_t seed);

}  // namespace playthrough
