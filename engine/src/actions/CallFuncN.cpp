/*
 * Runs a callback that receives the action's target node; an empty callback is skipped, since
 * calling one would throw.
 */
#include "engine/CallFuncN.h"

#include "engine/Node.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createAutoreleased<CallFuncN>(std::move(callback));
}

bool CallFuncN::init(std::function<void(Node*)> callback) {
    m_callback = std::move(callback);
    return true;
}

void CallFuncN::fire() {
    if (m_callback) m_callback(getTarget());
}

}  // namespace engine
