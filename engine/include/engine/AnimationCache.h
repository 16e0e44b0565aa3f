// Named animations shared by the game (battle units preload theirs by name).
#pragma once

#include "engine/Animation.h"

#include <map>
#include <string>

namespace engine {

class AnimationCache {
public:
    static AnimationCache& getInstance();

    // Replaces an animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when absent.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    // Drops animations nobody else holds.
    void removeUnusedAnimations();
    std::size_t count() const { return m_animations.size(); }

private:
    std::map<std::string, RefPtr<Animation>> m_animations;
};

}  // namespace engine
