#include "tools/RandomPercent.h"

#include "engine/Random.h"

#include <cstdint>

namespace tools {

int drawPercent(engine::Random& stream) {
    const int64_t draw = stream.nextInt31();
    return static_cast<int>(draw * 100 / (int64_t{1} << 31));
}

}  // namespace tools
