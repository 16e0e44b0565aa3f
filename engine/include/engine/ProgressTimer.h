// Shows part of a sprite as a progress bar (or a radial sweep). Bar: per normalised axis the
// visible extent is (1 - rate) + p * rate, centred on the midpoint and pushed back inside [0, 1].
#pragma once

#include "engine/Node.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
public:
    enum class Type { Bar, Radial };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Bar: where the bar grows from (0..1 per axis). Radial: the centre of the sweep.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    Vec2 getMidpoint() const { return m_midpoint; }
    // 1 on an axis lets the percentage move it, 0 keeps it whole.
    void setBarChangeRate(Vec2 rate) { m_rate = rate; }
    Vec2 getBarChangeRate() const { return m_rate; }
    // Radial sweeps clockwise unless reversed.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }

    float getPercentage() const override { return m_percentage; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;

    // The visible part of the sprite in normalised coordinates (origin bottom left).
    static Rect barRect(Vec2 midpoint, Vec2 rate, float percentage);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void drawBar(Renderer& renderer, const Vertex (&full)[4]);
    void drawRadial(Renderer& renderer, const Vertex (&full)[4]);

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Bar;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_rate{1, 1};
    bool m_reverse = false;
    float m_percentage = 0;
};

}  // namespace engine
