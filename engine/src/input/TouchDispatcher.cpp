/*
 * Tracks active touches by id and routes each phase, first to targeted delegates one touch at a
 * time, then to standard delegates with all the touches left unswallowed. A targeted delegate that
 * accepts a touch in its began phase claims it, and only claimants among the targeted ones get the
 * later phases. While a dispatch runs, additions wait in `m_pendingAdds` and removals just set a
 * flag; `applyPending` settles both once the outermost dispatch finishes. A touch must begin
 * before it can move or end, as unknown ids are ignored.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches) {
    if (!delegate) return;
    auto handler = std::make_shared<Handler>();
    handler->keep = RefPtr<Ref>(dynamic_cast<Ref*>(delegate));
    // The address of the complete object, so that the same delegate is recognised whichever of its
    // base classes the pointer came through.
    handler->identity = dynamic_cast<const void*>(delegate);
    handler->targeted = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    add(std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority) {
    if (!delegate) return;
    auto handler = std::make_shared<Handler>();
    handler->keep = RefPtr<Ref>(dynamic_cast<Ref*>(delegate));
    handler->identity = dynamic_cast<const void*>(delegate);
    handler->standard = delegate;
    handler->priority = priority;
    add(std::move(handler));
}

void TouchDispatcher::add(std::shared_ptr<Handler> handler) {
    if (!handler->keep) {
        Log::error("TouchDispatcher: a touch delegate must be a Ref; refused");
        return;
    }
    // One object may be registered once as targeted and once as standard; a repeat of the same
    // kind is dropped, even if the first is still pending.
    const bool targeted = handler->targeted != nullptr;
    auto sameKind = [&](const std::shared_ptr<Handler>& h) {
        return !h->removed && h->identity == handler->identity && (h->targeted != nullptr) == targeted;
    };
    auto& list = targeted ? m_targeted : m_standard;
    if (std::any_of(list.begin(), list.end(), sameKind) ||
        std::any_of(m_pendingAdds.begin(), m_pendingAdds.end(), sameKind)) {
        return;
    }
    // Numbered here rather than on insertion, so pending handlers keep their registration order.
    handler->order = m_nextOrder++;
    if (m_dispatchDepth > 0) m_pendingAdds.push_back(std::move(handler));
    else insertSorted(std::move(handler));
}

void TouchDispatcher::insertSorted(std::shared_ptr<Handler> handler) {
    auto& list = handler->targeted ? m_targeted : m_standard;
    // Ascending priority; at equal priority the later registration first.
    auto servedBefore = [](const std::shared_ptr<Handler>& a, const std::shared_ptr<Handler>& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order > b->order;
    };
    // `std::move` is just a cast here, so `upper_bound` still reads an intact handler whichever
    // argument is evaluated first.
    list.insert(std::upper_bound(list.begin(), list.end(), handler, servedBefore), std::move(handler));
}

void TouchDispatcher::removeObject(const void* object) {
    std::vector<std::shared_ptr<Handler>> dropped;
    for (auto* list : {&m_targeted, &m_standard, &m_pendingAdds}) {
        for (auto& h : *list) {
            if (h->identity != object || h->removed) continue;
            h->removed = true;
            // Collected now and notified after the loop, because the callback may itself change
            // these lists. Claims are made by targeted handlers alone, so `notifyDropped` can use
            // `targeted` without a check.
            if (!h->claimed.empty()) dropped.push_back(h);
        }
    }
    notifyDropped(dropped);
    if (m_dispatchDepth == 0) applyPending();
}

void TouchDispatcher::notifyDropped(const std::vector<std::shared_ptr<Handler>>& dropped) {
    for (const auto& h : dropped) {
        h->claimed.clear();
        RefPtr<Ref> keep = h->keep;
        h->targeted->touchClaimsDropped();
    }
}

bool TouchDispatcher::isActive(const Touch* touch) const {
    auto it = m_touches.find(touch->getID());
    // The pointer is compared too, since the id may by now belong to a newer touch.
    return it != m_touches.end() && it->second.get() == touch;
}

bool TouchDispatcher::hasObject(const void* object) const {
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingAdds}) {
        for (const auto& h : *list) {
            if (h->identity == object && !h->removed) return true;
        }
    }
    return false;
}

void TouchDispatcher::removeAllDelegates() {
    std::vector<std::shared_ptr<Handler>> dropped;
    for (auto* list : {&m_targeted, &m_standard, &m_pendingAdds}) {
        for (auto& h : *list) {
            if (!h->removed && !h->claimed.empty()) dropped.push_back(h);
            h->removed = true;
        }
    }
    notifyDropped(dropped);
    if (m_dispatchDepth == 0) applyPending();
}

void TouchDispatcher::applyPending() {
    auto removed = [](const std::shared_ptr<Handler>& h) { return h->removed; };
    std::erase_if(m_targeted, removed);
    std::erase_if(m_standard, removed);
    // Taken out whole, then inserted in turn; a handler removed while still pending is dropped
    // here.
    auto adds = std::move(m_pendingAdds);
    m_pendingAdds.clear();
    for (auto& h : adds) {
        if (!h->removed) insertSorted(std::move(h));
    }
}

void TouchDispatcher::touchBegan(int id, const Vec2& location) {
    // A reused id ends its old touch first, so handlers see a cancel before the new began, and the
    // slot is free before the limit is checked.
    if (m_touches.count(id)) touchCancelled(id, location);
    if (static_cast<int>(m_touches.size()) >= kMaxTouches) {
        Log::warn("TouchDispatcher: more than %d touches; touch %d ignored", kMaxTouches, id);
        return;
    }
    RefPtr<Touch> touch(Touch::create(id, location));
    // Stored before dispatching, as `isActive` must find it for a claim to be accepted.
    m_touches[id] = touch;
    dispatch(Phase::Began, {touch});
}

void TouchDispatcher::touchMoved(int id, const Vec2& location) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // Takes its own reference, because a handler may end the touch through `cancelAll` while it is
    // being delivered.
    RefPtr<Touch> touch = it->second;
    touch->moveTo(location);
    dispatch(Phase::Moved, {touch});
}

void TouchDispatcher::touchEnded(int id, const Vec2& location) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    RefPtr<Touch> touch = it->second;
    touch->moveTo(location);
    // Delivered before `endTouch`, which erases the claims that decide who receives the phase.
    dispatch(Phase::Ended, {touch});
    endTouch(id);
}

void TouchDispatcher::touchCancelled(int id, const Vec2& location) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    RefPtr<Touch> touch = it->second;
    touch->moveTo(location);
    dispatch(Phase::Cancelled, {touch});
    endTouch(id);
}

void TouchDispatcher::cancelAll() {
    if (m_touches.empty()) return;
    // Copied, since handlers and `endTouch` can change the map.
    std::vector<RefPtr<Touch>> touches;
    for (auto& [id, touch] : m_touches) touches.push_back(touch);
    dispatch(Phase::Cancelled, touches);
    for (auto& touch : touches) endTouch(touch->getID());
}

void TouchDispatcher::endTouch(int id) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    Touch* touch = it->second.get();
    for (auto* list : {&m_targeted, &m_pendingAdds}) {
        for (auto& h : *list) std::erase(h->claimed, touch);
    }
    m_touches.erase(it);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches) {
    ++m_dispatchDepth;
    const auto targeted = m_targeted;
    const auto standard = m_standard;
    TouchSet unswallowed;
    for (const auto& touch : touches) {
        bool swallowed = false;
        offerTargeted(phase, touch.get(), targeted, swallowed);
        // A touch a handler cancelled meanwhile (cancelAll) has ended for everyone.
        if (!swallowed && (phase != Phase::Began || isActive(touch.get()))) unswallowed.push_back(touch.get());
    }
    if (!unswallowed.empty()) {
        for (const auto& h : standard) {
            if (h->removed) continue;
            RefPtr<Ref> keep = h->keep;
            switch (phase) {
                case Phase::Began: h->standard->ccTouchesBegan(unswallowed); break;
                case Phase::Moved: h->standard->ccTouchesMoved(unswallowed); break;
                case Phase::Ended: h->standard->ccTouchesEnded(unswallowed); break;
                case Phase::Cancelled: h->standard->ccTouchesCancelled(unswallowed); break;
            }
        }
    }
    if (--m_dispatchDepth == 0) applyPending();
}

// Suppose A, not swallowing, is followed by B, swallowing, and then C, and all would accept. A and
// B claim the touch, C is never asked, and the standard delegates get nothing. Later phases reach
// both A and B, and B's claim again hides the touch from the standard ones.
void TouchDispatcher::offerTargeted(Phase phase, Touch* touch, const std::vector<std::shared_ptr<Handler>>& handlers,
                                    bool& swallowed) {
    for (const auto& h : handlers) {
        if (h->removed) continue;
        RefPtr<Ref> keep = h->keep;
        if (phase == Phase::Began) {
            // Ended by a nested cancelAll: a later claim would outlive it.
            if (!isActive(touch)) return;
            // A claim needs acceptance, plus a handler and a touch that both survived the call.
            if (!h->targeted->ccTouchBegan(touch) || h->removed || !isActive(touch)) continue;
            h->claimed.push_back(touch);
            if (h->swallows) {
                swallowed = true;
                return;
            }
            continue;
        }
        if (std::find(h->claimed.begin(), h->claimed.end(), touch) == h->claimed.end()) continue;
        switch (phase) {
            case Phase::Moved: h->targeted->ccTouchMoved(touch); break;
            case Phase::Ended: h->targeted->ccTouchEnded(touch); break;
            case Phase::Cancelled: h->targeted->ccTouchCancelled(touch); break;
            case Phase::Began: break;
        }
        if (h->swallows) swallowed = true;
    }
}

}  // namespace engine
