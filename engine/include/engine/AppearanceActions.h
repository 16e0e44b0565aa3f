// Actions on opacity, colour and visibility.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Protected so that FadeIn and FadeOut can reach both ends. Keep differences in a signed type:
    // going from 255 to 0, m_to - m_from is promoted to int and gives -255, which would wrap to 1
    // if stored back in a uint8_t.
    uint8_t m_from = 255, m_to = 255;
};

// 0 → 255 whatever the start opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    // Passes on only the end opacity; init has no parameter for the start, which is left to the
    // startWithTarget override. This overload also hides the two-argument FadeTo::init for callers
    // holding a FadeIn.
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
    void startWithTarget(Node* target) override;
};

// 255 → 0 whatever the start opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    void startWithTarget(Node* target) override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, uint8_t r, uint8_t g, uint8_t b);
    bool init(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_from, m_to;
};

// `times` blinks; stopping (or finishing) restores the visibility it found.
class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, unsigned times);
    bool init(float seconds, unsigned times);
    void startWithTarget(Node* target) override;
    // Overridden because a blink cut short partway could otherwise leave the node hidden.
    void stop() override;
    void update(float t) override;

private:
    unsigned m_times = 1;
    // Remembered, not assumed, so a node that was already hidden ends hidden again.
    bool m_originalVisible = true;
};

}  // namespace engine
