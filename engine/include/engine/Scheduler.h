// Per-frame updates and interval timers for any Ref target, counted in integer ticks.
// Targets are held weakly between calls and retained during each call; a target whose last
// reference is gone is never called again.
#pragma once

#include "engine/Ref.h"
#include "engine/Ticks.h"

#include <cstdint>
#include <functional>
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
    // The last flag is ignored (every target is held weakly); it stays for existing callers.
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
    struct Update {
        int priority;
        uint64_t order;
        Callback callback;
        uint64_t addedInPass;
        bool removed = false;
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
    // All that is scheduled for one target. The weak handle alone says whether the target lives:
    // an entry whose target is gone is dead, even once another object has its address.
    // Passes walk snapshots of shared pointers, so removal only ever sets a flag.
    struct Entry {
        WeakRef<Ref> target;
        std::shared_ptr<Update> update;
        std::vector<std::shared_ptr<Timer>> timers;
        uint64_t timerOrder = 0;  // the target's first timer registration; 0 = no timers
        bool paused = false;
    };

    // The target's entry, or null; a dead one at its address is dropped first.
    Entry* find(Ref* target);
    const Entry* find(Ref* target) const;
    Entry& entryFor(Ref* target);
    void runTimers(Ref* target, Entry& entry, Ticks frameTicks);
    void markRemoved(bool& removed) {
        removed = true;
        m_dirty = true;
    }
    // The pass orders, rebuilt only when something was added or dropped.
    void rebuildOrders();
    // Drops removed updates and timers, and entries left with nothing.
    void compact();

    struct DueUpdate {
        std::shared_ptr<Entry> entry;
        std::shared_ptr<Update> update;
    };
    std::unordered_map<Ref*, std::shared_ptr<Entry>> m_entries;
    std::vector<DueUpdate> m_updateOrder;              // by priority, then registration
    std::vector<std::shared_ptr<Entry>> m_timerOrder;  // by first timer registration
    bool m_dirty = false;    // something to compact
    bool m_reorder = false;  // the orders are stale
    uint64_t m_nextOrder = 1;
    uint64_t m_pass = 0;
    bool m_inPass = false;
};

}  // namespace engine
