#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool selfUnscheduling) {
    if (!target) return;
    unscheduleUpdate(target);
    UpdateEntry entry{selfUnscheduling ? WeakRef<Ref>() : WeakRef<Ref>(target), target, priority, m_nextOrder++,
                      std::move(callback)};
    entry.selfUnscheduling = selfUnscheduling;
    if (m_inPass) {
        m_addedUpdates.push_back(std::move(entry));
        m_updateIndex[target] = kAdded;
        return;
    }
    insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    auto at = std::upper_bound(m_updates.begin(), m_updates.end(), entry.priority,
                               [](int p, const UpdateEntry& e) { return p < e.priority; });
    const auto from = static_cast<std::size_t>(at - m_updates.begin());
    m_updates.insert(at, std::move(entry));
    // Usually appended (equal priorities), so only the new entry needs its index.
    for (std::size_t i = from; i < m_updates.size(); ++i) {
        if (!m_updates[i].removed) m_updateIndex[m_updates[i].key] = i;
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = m_updateIndex.find(target);
    if (it == m_updateIndex.end()) return;
    if (it->second == kAdded) {
        for (auto& e : m_addedUpdates) {
            if (e.key == target) markRemoved(e);
        }
    } else {
        markRemoved(m_updates[it->second]);
    }
    m_updateIndex.erase(it);
}

Scheduler::TimerTarget* Scheduler::timerTarget(Ref* target) {
    auto it = m_timerOrder.find(target);
    if (it == m_timerOrder.end()) return nullptr;
    TimerTarget& entry = m_timerTargets.at(it->second);
    // The address of a released target was reused: the old entry is stale.
    if (!entry.target.get()) {
        for (auto& t : entry.timers) markRemoved(*t);
        entry.target.reset(target);
    }
    return &entry;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target) return;
    TimerTarget* entry = timerTarget(target);
    if (!entry) {
        const uint64_t order = m_nextOrder++;
        m_timerOrder[target] = order;
        entry = &m_timerTargets[order];
        entry->target.reset(target);
        entry->key = target;
    }
    for (auto& t : entry->timers) {
        if (t->key == key) markRemoved(*t);
    }
    auto timer = std::make_shared<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = secondsToTicks(interval);
    timer->delay = secondsToTicks(delay);
    timer->repeat = repeat;
    timer->addedInPass = m_inPass ? m_pass : 0;
    entry->timers.push_back(std::move(timer));
    if (paused) pauseTarget(target);
}

void Scheduler::scheduleOnce(Ref* target, const std::string& key, Callback callback, float delay) {
    schedule(target, key, std::move(callback), 0, 0, delay);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (TimerTarget* entry = timerTarget(target)) {
        for (auto& t : entry->timers) {
            if (t->key == key) markRemoved(*t);
        }
    }
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
    auto it = m_timerOrder.find(target);
    if (it == m_timerOrder.end()) return false;
    const TimerTarget& entry = m_timerTargets.at(it->second);
    if (!entry.target.get()) return false;
    return std::any_of(entry.timers.begin(), entry.timers.end(),
                       [&](const auto& t) { return t->key == key && !t->removed; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    unscheduleUpdate(target);
    if (auto it = m_timerOrder.find(target); it != m_timerOrder.end()) {
        for (auto& t : m_timerTargets.at(it->second).timers) markRemoved(*t);
    }
    m_paused.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_updates, &m_addedUpdates}) {
        for (auto& e : *list) markRemoved(e);
    }
    m_updateIndex.clear();
    for (auto& [order, entry] : m_timerTargets) {
        for (auto& t : entry.timers) markRemoved(*t);
    }
    m_paused.clear();
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) m_paused[target] = PauseState{WeakRef<Ref>(target)};
}

void Scheduler::resumeTarget(Ref* target) { m_paused.erase(target); }

bool Scheduler::isTargetPaused(Ref* target) const { return isPaused(target); }

bool Scheduler::isPaused(Ref* raw) const {
    if (m_paused.empty()) return false;
    auto it = m_paused.find(raw);
    if (it == m_paused.end()) return false;
    if (!it->second.target.get()) {
        m_paused.erase(it);
        return false;
    }
    return true;
}

void Scheduler::beginPass() {
    if (m_inPass) return;
    m_inPass = true;
    ++m_pass;
}

void Scheduler::update(Ticks frameTicks) {
    beginPass();
    const float dt = ticksToSeconds(frameTicks);

    // Updates: indices stay valid because additions wait in m_addedUpdates.
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry& e = m_updates[i];
        if (e.removed || isPaused(e.key)) continue;
        RefPtr<Ref> keep(e.live());
        if (!keep) {
            markRemoved(e);
            if (auto it = m_updateIndex.find(e.key); it != m_updateIndex.end() && it->second == i) m_updateIndex.erase(it);
            continue;
        }
        // Safe by reference: entries are only marked during a pass, never moved or erased.
        e.callback(dt);
    }

    // Timers: std::map insertions (new targets) keep iterators valid; erasure waits for compact().
    for (auto& [order, entry] : m_timerTargets) {
        Ref* raw = entry.target.get();
        if (!raw) {
            m_dirty = true;
            continue;
        }
        if (isPaused(raw)) continue;
        runTimers(raw, entry, frameTicks);
    }

    m_inPass = false;
    compact();
}

void Scheduler::runTimers(Ref* raw, TimerTarget& entry, Ticks frameTicks) {
    RefPtr<Ref> keep(raw);
    // A snapshot: timers added meanwhile are skipped (they start next pass), removed ones have a flag.
    const auto timers = entry.timers;
    for (const auto& timer : timers) {
        if (timer->removed || timer->addedInPass == m_pass) continue;
        if (!entry.target.get() || isPaused(raw)) return;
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
        const bool last = timer->repeat != kRepeatForever && timer->calls > timer->repeat;
        if (last) markRemoved(*timer);
        Callback callback = timer->callback;
        callback(dt);
    }
}

void Scheduler::compact() {
    if (!m_addedUpdates.empty()) m_dirty = true;
    if (!m_dirty) return;
    m_dirty = false;
    std::erase_if(m_updates, [](const UpdateEntry& e) { return e.removed; });
    for (auto& e : m_addedUpdates) {
        if (e.removed) continue;
        auto at = std::upper_bound(m_updates.begin(), m_updates.end(), e.priority,
                                   [](int p, const UpdateEntry& u) { return p < u.priority; });
        m_updates.insert(at, std::move(e));
    }
    m_addedUpdates.clear();
    m_updateIndex.clear();
    for (std::size_t i = 0; i < m_updates.size(); ++i) m_updateIndex[m_updates[i].key] = i;
    for (auto it = m_timerTargets.begin(); it != m_timerTargets.end();) {
        std::erase_if(it->second.timers, [](const auto& t) { return t->removed; });
        if (it->second.timers.empty() || !it->second.target.get()) {
            m_timerOrder.erase(it->second.key);
            it = m_timerTargets.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
