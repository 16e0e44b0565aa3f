// Per-frame updates and interval timers for any Ref target, counted in integer ticks.
// Targets are held weakly between calls and retained during each call; a target whose last
// reference is gone is never called again.
#pragma once

#include "engine/Ref.h"
#include "engine/Ticks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    using Callback = std::function<void(float dt)>;

    // Every frame, ascending priority, ties in registration order. Replaces an existing one.
    // `selfUnscheduling`: the target calls unscheduleAllForTarget in its destructor (nodes do),
    // so no weak handle is needed to notice its end.
    void scheduleUpdate(Ref* target, int priority, Callback callback, bool selfUnscheduling = false);
    void unscheduleUpdate(Ref* target);

    // First call after `delay` if > 0, else after `interval`; repeat + 1 calls in all. A (target,
    // key) already scheduled is replaced and restarted. dt = time since the timer's previous call
    // (or since it was scheduled). At most one call per frame; the excess carries over, capped
    // below one interval.
    void schedule(Ref* target, const std::string& key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    // One call after `delay`; 0 = the next frame.
    void scheduleOnce(Ref* target, const std::string& key, Callback callback, float delay);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(Ref* target, const std::string& key) const;
    // Updates and timers; also forgets the target's pause state.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Independent of the director's global pause.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Opens step 3 before the action manager runs, so what its callbacks schedule also waits for
    // the next pass. update() opens it itself when nobody did.
    void beginPass();
    // One frame of step 3 after the action manager: updates by priority, then timers by their
    // target's first registration, then scheduling order. Entries added during the pass start
    // in the next one.
    void update(Ticks frameTicks);

private:
    struct UpdateEntry {
        WeakRef<Ref> target;  // empty for self-unscheduling targets
        Ref* key;
        int priority;
        uint64_t order;
        Callback callback;
        bool removed = false;
        bool selfUnscheduling = false;
        // The target while it lives, or null.
        Ref* live() const {
            if (selfUnscheduling) return key->isZombie() ? nullptr : key;
            return target.get();
        }
    };
    struct Timer {
        std::string key;
        Callback callback;
        Ticks interval;
        Ticks delay;
        unsigned repeat;
        unsigned calls = 0;
        Ticks accumulated = 0;
        Ticks sinceLastCall = 0;
        uint64_t addedInPass;
        bool removed = false;
    };
    struct TimerTarget {
        WeakRef<Ref> target;
        Ref* key = nullptr;
        std::vector<std::shared_ptr<Timer>> timers;
    };
    struct PauseState {
        WeakRef<Ref> target;
    };

    bool isPaused(Ref* raw) const;
    TimerTarget* timerTarget(Ref* target);
    void runTimers(Ref* raw, TimerTarget& entry, Ticks frameTicks);
    template <class Entry> void markRemoved(Entry& entry) {
        entry.removed = true;
        m_dirty = true;
    }
    void compact();
    void insertUpdate(UpdateEntry entry);

    std::vector<UpdateEntry> m_updates;
    std::vector<UpdateEntry> m_addedUpdates;
    // Where each target's live update entry is: its index in m_updates, or kAdded.
    static constexpr std::size_t kAdded = static_cast<std::size_t>(-1);
    std::unordered_map<Ref*, std::size_t> m_updateIndex;
    // Timer targets in first-registration order.
    std::map<uint64_t, TimerTarget> m_timerTargets;
    std::unordered_map<Ref*, uint64_t> m_timerOrder;
    mutable std::unordered_map<Ref*, PauseState> m_paused;
    uint64_t m_nextOrder = 0;
    uint64_t m_pass = 0;
    bool m_inPass = false;
    bool m_dirty = false;
};

}  // namespace engine
