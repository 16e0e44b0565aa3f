// A returning player's saves, written through the game's own profile calls before the game
// starts, and the player on the local server: the campaign open to a level, money and honour for
// the town's cards, the tutorial behind the player.
#pragma once

#include "Tour.h"

#include <cstdint>

namespace tour {

struct ReturningPlayer {
    int openLevels = 21;  // the third war open: the rush and the endless run too
    uint32_t gold = 800;
    uint32_t silver = 30000;
    uint32_t honour = 500;
    bool firstPurchaseTaken = true;
    int supplyCrates = 3;
};

// The player's uid on the server; rivals with better and worse scores come first for the ranking.
uint32_t SaveReturningPlayer(Tour& tour, const ReturningPlayer& player);

}  // namespace tour
