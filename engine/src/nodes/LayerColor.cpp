/*
 * A layer that fills its content box with one colour, drawn as a single quad using the displayed
 * colour and opacity.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init() { return initWithColor({0, 0, 0, 0}, getContentSize().width, getContentSize().height); }

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Names `Layer::init` explicitly, as this class's own `init` calls this method and would
    // recurse without end. It also sets the window size, so the requested size has to be set
    // afterwards.
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B c = getDisplayedColor();
    // Channels are scaled by opacity in `int` arithmetic: red 200 at opacity 128 gives 25600 / 255
    // = 100, while opacity 255 leaves each channel unchanged.
    const uint8_t a = getDisplayedOpacity();
    // Premultiplied, as every quad the backends take.
    const Color4B fill{static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                       static_cast<uint8_t>(c.b * a / 255), a};
    const Size s = getContentSize();
    const Vertex quad[4] = {{nodeToWorld.apply({0, 0}), {0, 1}, fill},
                            {nodeToWorld.apply({s.width, 0}), {1, 1}, fill},
                            {nodeToWorld.apply({0, s.height}), {0, 0}, fill},
                            {nodeToWorld.apply({s.width, s.height}), {1, 0}, fill}};
    renderer.drawQuad(0, quad, BlendFunc::premultiplied());
}

}  // namespace engine
