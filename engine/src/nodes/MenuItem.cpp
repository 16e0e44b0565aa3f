/*
 * Builds a menu item around a callback and runs it on activation, provided the item is enabled and
 * a callback is set.
 */
#include "engine/MenuItem.h"

#include "nodes/CreateWith.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    return createWith<MenuItem>([&](MenuItem& item) { return item.initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    m_callback = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    // The callback may drop the last other reference to this item.
    RefPtr<MenuItem> keep(this);
    Callback callback = m_callback;  // the callback may replace itself
    callback(this);
}

}  // namespace engine
