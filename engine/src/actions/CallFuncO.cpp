/*
 * Runs a callback with an object supplied at creation.
 */
#include "engine/CallFuncO.h"


namespace engine {

CallFuncO* CallFuncO::create(std::function<void(Ref*)> callback, Ref* object) {
    return createAutoreleased<CallFuncO>(std::move(callback), object);
}

bool CallFuncO::init(std::function<void(Ref*)> callback, Ref* object) {
    m_callback = std::move(callback);
    m_object = object;
    return true;
}

void CallFuncO::fire() {
    // This extra reference keeps the object alive until the callback returns, even if m_object
    // changes.
    RefPtr<Ref> object = m_object;
    if (m_callback) m_callback(object.get());
}

}  // namespace engine
