/*
 * Holds animations by name in one process-wide map that is never destroyed.
 */
#include "engine/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache* instance = new AnimationCache();
    return *instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Null is ignored; a name already present gets the new animation.
    if (animation) m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) { m_animations.erase(name); }

void AnimationCache::removeUnusedAnimations() {
    // A count of one means that only the map still holds the animation.
    std::erase_if(m_animations, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
