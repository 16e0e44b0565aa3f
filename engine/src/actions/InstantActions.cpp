/*
 * Actions that do their whole work in a single fire() call: running a callback, showing or hiding
 * the target, or removing it from its parent. Callbacks are moved in at init and skipped when
 * empty.
 */
#include "engine/InstantActions.h"

#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback, Ref* guard) {
    return createAutoreleased<CallFunc>(std::move(callback), guard);
}

bool CallFunc::init(std::function<void()> callback, Ref* guard) {
    m_callback = std::move(callback);
    m_guard.reset(guard);
    // Remembers that a guard was given, so fire() can tell a guard that is gone from none at all.
    m_guarded = guard != nullptr;
    return true;
}

void CallFunc::fire() {
    // Holding a reference here keeps the guard alive until the callback returns.
    RefPtr<Ref> guard(m_guard.get());
    if (m_guarded && !guard) return;
    if (m_callback) m_callback();
}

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

CallFuncO* CallFuncO::create(std::function<void(Ref*)> callback, Ref* object) {
    return createAutoreleased<CallFuncO>(std::move(callback), object);
}

bool CallFuncO::init(std::function<void(Ref*)> callback, Ref* object) {
    m_callback = std::move(callback);
    m_object = object;
    return true;
}

void CallFuncO::fire() {
    // The local reference outlasts any change the callback makes to m_object.
    RefPtr<Ref> object = m_object;
    if (m_callback) m_callback(object.get());
}

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::fire() { getTarget()->setVisible(true); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::fire() { getTarget()->setVisible(false); }

RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }

void RemoveSelf::fire() { getTarget()->removeFromParentAndCleanup(true); }

}  // namespace engine
