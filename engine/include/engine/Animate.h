// Plays an Animation on a target that implements AnimationFrameDisplay; ends on the last frame.
#pragma once

#include "engine/Action.h"
#include "engine/Animation.h"

#include <vector>

namespace engine {

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return m_animation.get(); }

private:
    RefPtr<Animation> m_animation;
    // Start of each frame as a fraction of one loop.
    std::vector<float> m_splits;
    int m_shown = -1;
};

}  // namespace engine
