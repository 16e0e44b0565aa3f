/*
 * Shows the frames of an Animation in turn: init turns their delays into start fractions, and
 * update maps the action's progress to a loop and a frame, calling the target only when that
 * changes.
 */
#include "engine/Animate.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
    if (!animation || animation->getFrames().empty()) {
        Log::warn("Animate: no animation or no frames");
        return false;
    }
    m_animation = animation;
    const float total = animation->getTotalDelayUnits();
    float at = 0;
    for (const AnimationFrame& f : animation->getFrames()) {
        // Delays of 1, 2 and 1 units give 0, 0.25 and 0.75.
        m_splits.push_back(total > 0 ? at / total : 0);
        at += f.delayUnits;
    }
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame is numbered -1, so the first update shows one.
    m_shown = -1;
}

void Animate::update(float t) {
    auto* display = dynamic_cast<AnimationFrameDisplay*>(getTarget());
    if (!display) return;
    const unsigned loops = std::max(1u, m_animation->getLoops());
    const float looped = t * static_cast<float>(loops);
    // The end of the last loop shows the last frame, never the first again.
    const float within = t >= 1 ? 1 : looped - std::floor(looped);
    int index = 0;
    for (std::size_t i = 0; i < m_splits.size(); ++i) {
        if (m_splits[i] <= within) index = static_cast<int>(i);
    }
    const int loop = t >= 1 ? static_cast<int>(loops) - 1 : static_cast<int>(looped);
    // Numbered across loops, so a one-frame animation is shown again in each loop. With splits 0,
    // 0.25 and 0.75, two loops and t at 0.7, looped is 1.4 and within 0.4: index 1 in loop 1 gives
    // 4.
    const int shown = loop * static_cast<int>(m_splits.size()) + index;
    if (shown == m_shown) return;
    m_shown = shown;
    display->displayAnimationFrame(m_animation->getFrames()[static_cast<std::size_t>(index)].frame.get());
}

}  // namespace engine
