// A layer filled with one RGBA colour (the node's colour and opacity).
#pragma once

#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    // Window-sized.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

};

using ColorLayer = LayerColor;

}  // namespace engine
