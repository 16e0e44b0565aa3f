// An offscreen 32-bit picture that nodes are drawn into between begin() and end(), in its own
// pixel space, whether or not they are on stage. Shown through its sprite (a child); read back
// as an Image or saved as a PNG in the writable folder. Comes back cleared after a lost context.
#pragma once

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class RenderTexture : public Node {
public:
    // Null for a side below 1 (or above the picture limit).
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    bool initWithSize(int width, int height, PixelFormat format);

    void begin();
    // Colour components 0..1, straight alpha.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears to the colour outside begin/end.
    void clear(float r, float g, float b, float a);
    // Draws a node (and its subtree) into the target at its own transform; between begin and end.
    void drawNode(Node* node);

    Sprite* getSprite() const { return m_sprite.get(); }
    Texture2D* getTexture() const { return m_texture.get(); }

    // The pixels, top row first (transparent without a GL backend).
    Image* newImage();
    // A plain relative name (no folders, no ".."); writes writablePath() + name.
    bool saveToFile(const std::string& name);

private:
    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    bool m_drawing = false;
};

}  // namespace engine
