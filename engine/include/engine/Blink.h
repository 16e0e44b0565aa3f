// Blinks a node, then gives it back the visibility it had.
#pragma once

#include "engine/Action.h"

namespace engine {

// `times` blinks; stopping (or finishing) restores the visibility it found.
class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, unsigned times);
    bool init(float seconds, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    unsigned m_times = 1;
    bool m_originalVisible = true;
};

}  // namespace engine
