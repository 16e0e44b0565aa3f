// Animation data: frames with per-frame delays. A frame is whatever the target displays (a
// sprite frame); targets that can show frames implement AnimationFrameDisplay.
#pragma once

#include "engine/Ref.h"

#include <vector>

namespace engine {

class AnimationFrameDisplay {
public:
    virtual ~AnimationFrameDisplay() = default;
    virtual void displayAnimationFrame(Ref* frame) = 0;
};

struct AnimationFrame {
    RefPtr<Ref> frame;
    float delayUnits = 1;  // multiples of the animation's delay per unit
};

class Animation : public Ref {
public:
    static Animation* create();
    // Every frame lasting `delayPerUnit` seconds.
    static Animation* create(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init() { return true; }
    bool init(const std::vector<Ref*>& frames, float delayPerUnit, unsigned loops);

    void addFrame(Ref* frame, float delayUnits = 1) { m_frames.push_back({RefPtr<Ref>(frame), delayUnits}); }
    const std::vector<AnimationFrame>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    // Sum of the frames' delays, in delay units.
    float getTotalDelayUnits() const;
    // Seconds for all loops.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit * static_cast<float>(m_loops); }

private:
    std::vector<AnimationFrame> m_frames;
    float m_delayPerUnit = 0;
    unsigned m_loops = 1;
};

}  // namespace engine
