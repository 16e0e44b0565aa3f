/*
 * Holds animation frames with a delay per unit and a loop count.
 */
#include "engine/Animation.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops) {
    for (Ref* f : frames) addFrame(f);
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    return true;
}

// Sums the frames' delay units in floating point. The result is in units, not seconds, and is 0
// when there are no frames.
float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const AnimationFrame& f : m_frames) total += f.delayUnits;
    return total;
}

}  // namespace engine
