/*
 * Fades from 255, replacing the start opacity that the base call captured.
 */
#include "engine/FadeOut.h"

#include "engine/Node.h"

namespace engine {

FadeOut* FadeOut::create(float seconds) { return createAutoreleased<FadeOut>(seconds); }

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    m_from = 255;
}

}  // namespace engine
