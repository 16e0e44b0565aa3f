/*
 * Runs per-frame update callbacks and keyed interval timers for Ref targets, both held in one
 * Entry per target under its raw address. Each pass of `update` calls the updates in priority
 * order, then the timers target by target, and ends in `compact`. Callbacks may schedule,
 * unschedule or pause, because removal during a pass sets a flag, new items carry the pass number
 * and wait, and the sorted orders are rebuilt only at the start of a pass. `m_reorder` asks for
 * that rebuild and `m_dirty` for the sweep.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Entry* Scheduler::find(Ref* target) {
    auto it = m_entries.find(target);
    if (it == m_entries.end()) return nullptr;
    if (!it->second->target.get()) {
        // The old target is gone: what it left must never be attributed to a newcomer.
        Entry& dead = *it->second;
        // Flagged as well as erased, since the sorted orders or a running pass may still share the
        // update and the timers.
        if (dead.update) dead.update->removed = true;
        for (auto& timer : dead.timers) timer->removed = true;
        m_entries.erase(it);
        m_reorder = true;
        return nullptr;
    }
    return it->second.get();
}

const Scheduler::Entry* Scheduler::find(Ref* target) const {
    auto it = m_entries.find(target);
    return it == m_entries.end() || !it->second->target.get() ? nullptr : it->second.get();
}

Scheduler::Entry& Scheduler::entryFor(Ref* target) {
    if (Entry* entry = find(target)) return *entry;
    auto entry = std::make_shared<Entry>();
    entry->target.reset(target);
    return *m_entries.emplace(target, std::move(entry)).first->second;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool) {
    if (!target) return;
    Entry& entry = entryFor(target);
    if (entry.update) markRemoved(entry.update->removed);
    // Replaces the old Update instead of editing it, as the sorted order may still hold that one.
    // When scheduled during a pass it is stamped with the pass number, so `update` skips it until
    // the next; outside a pass the stamp is 0.
    entry.update = std::make_shared<Update>(
        Update{priority, m_nextOrder++, std::move(callback), m_inPass ? m_pass : 0});
    m_reorder = true;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    Entry* entry = find(target);
    if (!entry || !entry->update) return;
    markRemoved(entry->update->removed);
    entry->update.reset();
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target) return;
    Entry& entry = entryFor(target);
    // Zero means no place in the timer order yet. The place belongs to the target, not the timer,
    // so later timers of the same target run along with its first.
    if (entry.timerOrder == 0) {
        entry.timerOrder = m_nextOrder++;
        m_reorder = true;
    }
    for (auto& timer : entry.timers) {
        if (timer->key == key) markRemoved(timer->removed);
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = secondsToTicks(interval);
    timer->delay = secondsToTicks(delay);
    timer->repeat = repeat;
    timer->addedInPass = m_inPass ? m_pass : 0;
    entry.timers.push_back(std::move(timer));
    // Pauses the whole target, its update callback included; passing false does not resume one
    // already paused.
    if (paused) entry.paused = true;
}

void Scheduler::scheduleOnce(Ref* target, const std::string& key, Callback callback, float delay) {
    schedule(target, key, std::move(callback), 0, 0, delay);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (Entry* entry = find(target)) {
        for (auto& timer : entry->timers) {
            if (timer->key == key) markRemoved(timer->removed);
        }
    }
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
    const Entry* entry = find(target);
    return entry && std::any_of(entry->timers.begin(), entry->timers.end(),
                                [&](const auto& timer) { return timer->key == key && !timer->removed; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    Entry* entry = find(target);
    if (!entry) return;
    unscheduleUpdate(target);
    for (auto& timer : entry->timers) markRemoved(timer->removed);
    entry->paused = false;
    m_dirty = true;
}

void Scheduler::unscheduleAll() {
    for (auto& [raw, entry] : m_entries) {
        if (entry->update) entry->update->removed = true;
        entry->update.reset();
        for (auto& timer : entry->timers) timer->removed = true;
        entry->paused = false;
    }
    m_dirty = true;
}

void Scheduler::pauseTarget(Ref* target) {
    // Creates an entry even when nothing is scheduled, so callbacks added later start out paused;
    // `compact` keeps such an entry until it is resumed.
    if (target) entryFor(target).paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
        m_dirty = true;
    }
}

bool Scheduler::isTargetPaused(Ref* target) const {
    const Entry* entry = find(target);
    return entry && entry->paused;
}

void Scheduler::beginPass() {
    if (m_inPass) return;
    m_inPass = true;
    ++m_pass;
}

void Scheduler::rebuildOrders() {
    m_reorder = false;
    m_updateOrder.clear();
    m_timerOrder.clear();
    for (const auto& [raw, entry] : m_entries) {
        if (entry->update) m_updateOrder.push_back({entry, entry->update});
        if (entry->timerOrder != 0) m_timerOrder.push_back(entry);
    }
    std::sort(m_updateOrder.begin(), m_updateOrder.end(), [](const DueUpdate& a, const DueUpdate& b) {
        return a.update->priority != b.update->priority ? a.update->priority < b.update->priority
                                                        : a.update->order < b.update->order;
    });
    std::sort(m_timerOrder.begin(), m_timerOrder.end(),
              [](const auto& a, const auto& b) { return a->timerOrder < b->timerOrder; });
}

void Scheduler::update(Ticks frameTicks) {
    beginPass();
    const float dt = ticksToSeconds(frameTicks);
    // Taken before any call: what the calls change marks the orders stale for the next pass,
    // and what they schedule carries this pass's number, so it waits for the next one.
    if (m_reorder) rebuildOrders();
    const std::size_t updates = m_updateOrder.size();
    for (std::size_t i = 0; i < updates; ++i) {
        const DueUpdate& due = m_updateOrder[i];
        if (due.update->removed || due.update->addedInPass == m_pass || due.entry->paused) continue;
        const RefPtr<Ref> keep(due.entry->target.get());
        if (!keep) {
            m_dirty = true;  // released without unscheduling: dropped after the pass
            continue;
        }
        // The order list shares ownership of the Update, so a callback that unschedules itself
        // does not destroy the function being run.
        due.update->callback(dt);
    }
    const std::size_t timed = m_timerOrder.size();
    for (std::size_t i = 0; i < timed; ++i) {
        Entry& entry = *m_timerOrder[i];
        const RefPtr<Ref> keep(entry.target.get());
        if (!keep) m_dirty = true;
        else if (!entry.paused) runTimers(keep.get(), entry, frameTicks);
    }
    m_inPass = false;
    compact();
}

// Worked in ticks, with interval 10 and no delay: frames of 7 reach 14 on the second frame, which
// calls with 14 and carries 4 over. A single frame of 25 leaves 15, cut to 9, so a long stall
// causes no burst of catch-up calls. A delay replaces the interval for the first call only.
void Scheduler::runTimers(Ref* target, Entry& entry, Ticks frameTicks) {
    // A snapshot: timers added meanwhile are skipped (they start next pass), removed ones have a flag.
    const auto timers = entry.timers;
    for (const auto& timer : timers) {
        if (timer->removed || timer->addedInPass == m_pass) continue;
        // An earlier callback may have paused the target, which stops its remaining timers without
        // adding this frame's time to them.
        if (entry.target.get() != target || entry.paused) return;
        timer->accumulated += frameTicks;
        timer->sinceLastCall += frameTicks;
        const bool first = timer->calls == 0;
        const Ticks due = first && timer->delay > 0 ? timer->delay : timer->interval;
        if (timer->accumulated < due) continue;
        // One call per frame; leftover carries over but stays below one interval.
        timer->accumulated -= due;
        if (timer->accumulated >= timer->interval) timer->accumulated = timer->interval > 0 ? timer->interval - 1 : 0;
        const float dt = ticksToSeconds(timer->sinceLastCall);
        timer->sinceLastCall = 0;
        ++timer->calls;
        // `repeat` counts the calls after the first: repeat 2 gives three calls, the third being
        // the last because 3 > 2. The timer is marked before its call, so inside the callback it
        // already counts as finished and its key can be scheduled anew.
        const bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
        if (last) markRemoved(timer->removed);
        Callback callback = timer->callback;
        callback(dt);
    }
}

void Scheduler::compact() {
    if (!m_dirty) return;
    m_dirty = false;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        Entry& entry = *it->second;
        if (entry.update && entry.update->removed) entry.update.reset();
        std::erase_if(entry.timers, [](const auto& timer) { return timer->removed; });
        // With its last timer gone the target loses its place, and a later timer queues behind the
        // others.
        if (entry.timers.empty()) entry.timerOrder = 0;
        const bool dead = !entry.target.get();
        if (dead || (!entry.update && entry.timers.empty() && !entry.paused)) it = m_entries.erase(it);
        else ++it;
    }
    m_reorder = true;
}

}  // namespace engine
