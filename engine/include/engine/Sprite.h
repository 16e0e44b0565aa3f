// A textured rectangle: a picture, a sprite frame or a rectangle of a texture. Anchor (0.5, 0.5);
// the size is the rect's or the frame's untrimmed size. Flip mirrors the image only.
#pragma once

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>
#include <string_view>

namespace engine {

class Sprite : public Node, public AnimationFrameDisplay {
public:
    // An empty sprite (no texture, size 0).
    static Sprite* create();
    // Null (logged by the loader) for a missing picture.
    static Sprite* create(std::string_view file, bool addExtension = false);
    static Sprite* createWithSpriteFrameName(std::string_view name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // The whole texture when `rect` is empty.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect = {});

    bool init() override;
    bool initWithFile(std::string_view file, bool addExtension = false);
    bool initWithTexture(Texture2D* texture, const Rect& rect = {}, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);

    Texture2D* getTexture() const { return m_texture.get(); }
    // Keeps the texture rect; a null texture draws nothing.
    void setTexture(Texture2D* texture);
    // In texture pixels (y down from the top of the texture); sets the content size.
    void setTextureRect(const Rect& rect, bool rotated = false, Size untrimmedSize = {});
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }

    // Shows the frame (and its texture): rect, offset and untrimmed size. Null is ignored.
    void setDisplayFrame(SpriteFrame* frame);
    // A frame made of what the sprite shows now.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;
    // The Animate hook: shows a SpriteFrame.
    void displayAnimationFrame(Ref* frame) override;

    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    // The picture or frame name this sprite was made from ("" for textures and empty sprites).
    const std::string& sourceName() const { return m_sourceName; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The quad this sprite draws, in world units, coloured by displayed colour and opacity.
    void buildQuad(Vertex (&quad)[4], const AffineTransform& nodeToWorld) const;

private:
    void resetForFrame();

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;  // centre of the trimmed rect from the untrimmed centre, y up
    bool m_flipX = false, m_flipY = false;
    BlendFunc m_blend = BlendFunc::premultiplied();
    std::string m_sourceName;
};

}  // namespace engine
