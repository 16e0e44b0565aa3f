// Routes touches to targeted handlers (ascending priority; at equal priority the one registered
// last first; a claim in began, optional swallowing) and to standard handlers. Changes made
// during a dispatch apply after it: a removed handler gets nothing more, an added one nothing
// of the current event. Visibility is the handlers' own business.
#pragma once

#include "engine/Ref.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class TouchDispatcher {
public:
    static constexpr int kMaxTouches = 10;

    // Re-adding a registered delegate is ignored. The delegate is retained while registered.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Removes the object's handlers of either kind; one removed while holding a touch gets no
    // cancel but touchClaimsDropped().
    template <class T> void removeDelegate(T* delegate) { removeObject(dynamic_cast<const void*>(delegate)); }
    template <class T> bool isRegistered(T* delegate) const { return hasObject(dynamic_cast<const void*>(delegate)); }
    void removeAllDelegates();

    // Host events in design points.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);
    // Focus loss: every active touch is cancelled to its claimants and the standard handlers.
    void cancelAll();
    std::size_t activeTouches() const { return m_touches.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        RefPtr<Ref> keep;
        const void* identity;
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        int priority;
        bool swallows = false;
        uint64_t order;
        bool removed = false;
        std::vector<Touch*> claimed;
    };
    void removeObject(const void* object);
    bool hasObject(const void* object) const;
    void add(std::shared_ptr<Handler> handler);
    void insertSorted(std::shared_ptr<Handler> handler);
    void dispatch(Phase phase, const std::vector<RefPtr<Touch>>& touches);
    void offerTargeted(Phase phase, Touch* touch, const std::vector<std::shared_ptr<Handler>>& handlers,
                       bool& swallowed);
    void applyPending();
    void notifyDropped(const std::vector<std::shared_ptr<Handler>>& dropped);
    bool isActive(const Touch* touch) const;
    void endTouch(int id);

    std::vector<std::shared_ptr<Handler>> m_targeted;
    std::vector<std::shared_ptr<Handler>> m_standard;
    std::vector<std::shared_ptr<Handler>> m_pendingAdds;
    std::map<int, RefPtr<Touch>> m_touches;
    uint64_t m_nextOrder = 0;
    int m_dispatchDepth = 0;
};

}  // namespace engine
