// One unit of the endless snapshot: where it stood, its health and what it is.
#pragma once

#include <cstdint>

struct SCharacterData {
    float x = 0;
    float y = 0;
    int32_t health = 0;
    uint8_t level = 0;
    int32_t characterId = 0;  // the unit's up-character id
    uint8_t drop = 0;         // set for enemies by the battle model; 0 for own units
    int32_t uniqueId = 0;     // the map key
};
