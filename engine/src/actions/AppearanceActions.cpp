/*
 * Animates a node's opacity, colour and visibility as functions of a progress value t. Starting an
 * action captures the node's current value, and each update computes from that capture, not from
 * the previous frame's result. The fades with a fixed start reuse the opacity update and only
 * replace the captured start.
 */
#include "engine/AppearanceActions.h"

#include "engine/Node.h"

#include <cmath>

namespace engine {

namespace {
uint8_t lerp(uint8_t from, uint8_t to, float t) {
    // Rounds to the nearest value: 255 to 0 at t 0.5 gives 127.5, which becomes 128.
    return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}
}  // namespace

FadeTo* FadeTo::create(float seconds, uint8_t opacity) { return createAutoreleased<FadeTo>(seconds, opacity); }

bool FadeTo::init(float seconds, uint8_t opacity) {
    m_to = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerp(m_from, m_to, t));
}

FadeIn* FadeIn::create(float seconds) { return createAutoreleased<FadeIn>(seconds); }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which sets m_from to the node's current opacity.
    m_from = 0;
}

FadeOut* FadeOut::create(float seconds) { return createAutoreleased<FadeOut>(seconds); }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 255;
}

TintTo* TintTo::create(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    return createAutoreleased<TintTo>(seconds, r, g, b);
}

bool TintTo::init(float seconds, uint8_t r, uint8_t g, uint8_t b) {
    m_to = {r, g, b};
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setColor({lerp(m_from.r, m_to.r, t), lerp(m_from.g, m_to.g, t), lerp(m_from.b, m_to.b, t)});
    }
}

Blink* Blink::create(float seconds, unsigned times) { return createAutoreleased<Blink>(seconds, times); }

bool Blink::init(float seconds, unsigned times) {
    // At least one blink, because update() divides by this count.
    m_times = times > 0 ? times : 1;
    return initWithDuration(seconds);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop() {
    // A blink cut short may be in its hidden half, so the captured visibility is put back while
    // the target is still available.
    if (Node* target = getTarget()) target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    const float slice = 1.f / static_cast<float>(m_times);
    // Each slice hides the node for its first half and shows it for the second. With 2 blinks a
    // slice is 0.5, so t 0.1 hides and t 0.3 shows.
    target->setVisible(t >= 1 ? m_originalVisible : std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
