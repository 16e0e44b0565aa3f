/*
 * Fades from 0, replacing the start opacity that the base call captured.
 */
#include "engine/FadeIn.h"

#include "engine/Node.h"

namespace engine {

FadeIn* FadeIn::create(float seconds) { return createAutoreleased<FadeIn>(seconds); }

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 0;
}

}  // namespace engine
