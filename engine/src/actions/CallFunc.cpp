/*
 * Runs a callback, unless a guard object was given and is gone.
 */
#include "engine/CallFunc.h"


namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback, Ref* guard) {
    return createAutoreleased<CallFunc>(std::move(callback), guard);
}

bool CallFunc::init(std::function<void()> callback, Ref* guard) {
    m_callback = std::move(callback);
    m_guard.reset(guard);
    m_guarded = guard != nullptr;
    return true;
}

void CallFunc::fire() {
    RefPtr<Ref> guard(m_guard.get());
    // The local reference keeps the guard alive during the callback; m_guarded tells a lost guard
    // from none.
    if (m_guarded && !guard) return;
    if (m_callback) m_callback();
}

}  // namespace engine
