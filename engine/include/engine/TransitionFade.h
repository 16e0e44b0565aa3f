// Fade through a colour: the first half covers the outgoing scene, the second uncovers the incoming one.
#pragma once

#include "engine/TransitionScene.h"

namespace engine {

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float seconds, Scene* incoming, const Color3B& color = {0, 0, 0});
    bool init(float seconds, Scene* incoming, const Color3B& color);
    // 0..255 at the current point of the fade.
    uint8_t coverAlpha() const;

protected:
    void drawTransition(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Color3B m_color;
};

}  // namespace engine
