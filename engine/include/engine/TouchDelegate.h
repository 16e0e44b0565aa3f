// Interfaces of touch handlers. A handler must also be a Ref (the dispatcher retains it).
#pragma once

#include "engine/Touch.h"

namespace engine {

// Offered each touch on its own; returning true from ccTouchBegan claims the touch.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool ccTouchBegan(Touch* touch) = 0;
    virtual void ccTouchMoved(Touch*) {}
    virtual void ccTouchEnded(Touch*) {}
    virtual void ccTouchCancelled(Touch*) {}
    // Unregistered while holding claimed touches: no cancel follows, so whatever the handler
    // tracks for them is to be forgotten here (called once, at the removal).
    virtual void touchClaimsDropped() {}
};

// Gets every touch no swallowing claimant took, as sets.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(const TouchSet&) {}
    virtual void ccTouchesMoved(const TouchSet&) {}
    virtual void ccTouchesEnded(const TouchSet&) {}
    virtual void ccTouchesCancelled(const TouchSet&) {}
};

}  // namespace engine
