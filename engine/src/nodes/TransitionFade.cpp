/*
 * Draws a scene change as a fade through a solid colour. The inherited progress() drives both the
 * choice of scene and the opacity of a window-sized quad laid over it.
 */
#include "engine/TransitionFade.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float seconds, Scene* incoming, const Color3B& color) {
    return createAutoreleased<TransitionFade>(seconds, incoming, color);
}

bool TransitionFade::init(float seconds, Scene* incoming, const Color3B& color) {
    m_color = color;
    return initWithDuration(seconds, incoming);
}

uint8_t TransitionFade::coverAlpha() const {
    const float p = progress();
    // Rises to full cover at the midpoint and falls again: progress 0.25 and 0.75 both give 0.5,
    // so alpha 128. The scenes are exchanged at 0.5, hidden behind alpha 255.
    const float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(cover * 255 + 0.5f);
}

void TransitionFade::drawTransition(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = progress() < 0.5f ? getOutScene() : getInScene();
    if (shown) shown->visit(renderer, parentToWorld);
    const uint8_t a = coverAlpha();
    if (a == 0) return;
    // Premultiplied to suit the blend mode below: red 200 at alpha 128 becomes 100.
    const Color4B fill{static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                       static_cast<uint8_t>(m_color.b * a / 255), a};
    const Size win = Director::getInstance()->getWinSize();
    const Vertex quad[4] = {{{0, 0}, {0, 1}, fill},
                            {{win.width, 0}, {1, 1}, fill},
                            {{0, win.height}, {0, 0}, fill},
                            {{win.width, win.height}, {1, 0}, fill}};
    renderer.drawQuad(0, quad, BlendFunc::premultiplied());
}

}  // namespace engine
