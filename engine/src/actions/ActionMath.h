// Small helpers the actions share: interpolation and positions inside composites, in ticks.
#pragma once

#include "engine/Action.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {

inline uint8_t lerp(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

// The position inside a run of `duration` ticks at fraction t (0..1), rounded.
inline Ticks ticksAt(float t, Ticks duration) {
    return static_cast<Ticks>(static_cast<double>(t) * static_cast<double>(duration) + 0.5);
}

// part / whole in 0..1; a zero-length whole is complete.
inline float fraction(Ticks part, Ticks whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 1.f;
}

// Retains the children of a composite; a null child fails its creation.
inline bool collect(const std::vector<FiniteTimeAction*>& actions, std::vector<RefPtr<FiniteTimeAction>>& into,
                    const char* what) {
    for (FiniteTimeAction* a : actions) {
        if (!a) {
            Log::error("%s: a null child action", what);
            return false;
        }
        into.emplace_back(a);
    }
    return true;
}

}  // namespace engine
