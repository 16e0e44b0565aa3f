// A picture stretched by nine patches: the corners keep their size, the edges stretch along one
// axis and the centre along both. Cap insets give the centre patch in picture pixels from the
// top left (empty: the middle third). Anchor (0.5, 0.5); the size is the preferred size.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <array>
#include <string_view>

namespace engine {

class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create(std::string_view file, const Rect& capInsets = {}, bool addExtension = false);
    static Scale9Sprite* createWithSpriteFrameName(std::string_view name, const Rect& capInsets = {});
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const { return m_frame ? m_frame->rect().size : Size(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void buildPatches();

    RefPtr<SpriteFrame> m_frame;
    Rect m_capInsets;
    std::array<RefPtr<Sprite>, 9> m_patches;  // row-major from the top left
};

}  // namespace engine
