#include "engine/ProgressTimer.h"

#include "engine/Renderer.h"
#include "nodes/CreateWith.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// A point of the sprite's full quad at normalised (s, t) of its box: position and texture coordinate.
Vertex sample(const Vertex (&q)[4], float s, float t, Color4B color) {
    return {lerp(lerp(q[0].position, q[1].position, s), lerp(q[2].position, q[3].position, s), t),
            lerp(lerp(q[0].uv, q[1].uv, s), lerp(q[2].uv, q[3].uv, s), t), color};
}

// One axis of the bar: extent centred on the midpoint, then pushed back inside [0, 1].
std::pair<float, float> barAxis(float midpoint, float rate, float p) {
    float extent = (1 - rate) + p * rate;
    float lo = midpoint - extent / 2, hi = midpoint + extent / 2;
    if (lo < 0) hi -= lo, lo = 0;
    if (hi > 1) lo -= hi - 1, hi = 1;
    return {std::max(0.f, lo), std::min(1.f, hi)};
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([&](ProgressTimer& timer) { return timer.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !init()) return false;
    m_sprite = sprite;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.f, 100.f); }

Rect ProgressTimer::barRect(Vec2 midpoint, Vec2 rate, float percentage) {
    float p = std::clamp(percentage, 0.f, 100.f) / 100;
    auto [x0, x1] = barAxis(midpoint.x, rate.x, p);
    auto [y0, y1] = barAxis(midpoint.y, rate.y, p);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_sprite || !m_sprite->getTexture() || m_percentage <= 0) return;
    // The sprite is drawn in this node's displayed colour and opacity; the bar divides its image.
    m_sprite->setOpacity(getDisplayedOpacity());
    m_sprite->setColor(getDisplayedColor());
    Vertex full[4];
    m_sprite->buildQuad(full, nodeToWorld);
    if (m_type == Type::Bar) drawBar(renderer, full);
    else drawRadial(renderer, full);
}

void ProgressTimer::drawBar(Renderer& renderer, const Vertex (&full)[4]) {
    Rect r = barRect(m_midpoint, m_rate, m_percentage);
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const Color4B c = full[0].color;
    const Vertex quad[4] = {sample(full, r.minX(), r.minY(), c), sample(full, r.maxX(), r.minY(), c),
                            sample(full, r.minX(), r.maxY(), c), sample(full, r.maxX(), r.maxY(), c)};
    renderer.drawQuad(m_sprite->getTexture()->name(), quad, m_sprite->getBlendFunc());
}

void ProgressTimer::drawRadial(Renderer& renderer, const Vertex (&full)[4]) {
    // A fan from the midpoint, clockwise from 12 o'clock to the sweep angle. Each triangle is drawn
    // as a quad with two equal corners, so the fan batches with the sprite's texture.
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    constexpr int kSteps = 32;
    const float sweep = m_percentage / 100 * kTurn;
    const float direction = m_reverse ? -1.f : 1.f;
    const Vec2 centre = m_midpoint;
    auto edgePoint = [&](float angle) {
        float dx = std::sin(angle) * direction, dy = std::cos(angle);
        float tx = dx > 1e-6f ? (1 - centre.x) / dx : dx < -1e-6f ? -centre.x / dx : 1e9f;
        float ty = dy > 1e-6f ? (1 - centre.y) / dy : dy < -1e-6f ? -centre.y / dy : 1e9f;
        float t = std::min(tx, ty);
        return Vec2(centre.x + dx * t, centre.y + dy * t);
    };
    // Even steps plus the box corners, so no corner is cut off.
    std::vector<float> angles;
    for (int i = 1; i <= kSteps; ++i) angles.push_back(kTurn * float(i) / kSteps);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        float angle = std::atan2((corner.x - centre.x) * direction, corner.y - centre.y);
        angles.push_back(angle < 0 ? angle + kTurn : angle);
    }
    angles.push_back(sweep);
    std::sort(angles.begin(), angles.end());

    const Color4B c = full[0].color;
    const TextureId texture = m_sprite->getTexture()->name();
    const Vertex middle = sample(full, centre.x, centre.y, c);
    Vec2 previous = edgePoint(0);
    for (float angle : angles) {
        if (angle <= 0) continue;
        if (angle > sweep) break;
        Vec2 next = edgePoint(angle);
        const Vertex quad[4] = {middle, sample(full, previous.x, previous.y, c), middle, sample(full, next.x, next.y, c)};
        renderer.drawQuad(texture, quad, m_sprite->getBlendFunc());
        previous = next;
    }
}

}  // namespace engine
