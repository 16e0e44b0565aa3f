// What the tour looks for in the scene tree: the first node of a class anywhere under the running
// scene, depth first in child order.
#pragma once

#include "engine/Director.h"
#include "engine/Scene.h"

namespace tour {

template <class Wanted>
Wanted* findUnder(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* wanted = dynamic_cast<Wanted*>(node)) return wanted;
    for (const auto& child : node->getChildren())
        if (Wanted* found = findUnder<Wanted>(child.get())) return found;
    return nullptr;
}

template <class Wanted>
Wanted* find() {
    return findUnder<Wanted>(engine::Director::getInstance()->getRunningScene());
}

inline bool settled() { return !engine::Director::getInstance()->isInTransition(); }

}  // namespace tour
