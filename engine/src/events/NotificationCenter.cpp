/*
 * Delivers named notifications to observers, which it keeps in registration order without
 * retaining their targets. A post works on a snapshot of the matching observers, so callbacks may
 * add, remove or post again. Removal both erases an observer and flags it, and the flag is what
 * stops a post already under way from calling it.
 */
#include "engine/NotificationCenter.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static NotificationCenter* instance = new NotificationCenter();
    return *instance;
}

void NotificationCenter::purgeDead() {
    std::erase_if(m_observers, [](const auto& o) {
        if (!o->target.get()) o->removed = true;
        return o->removed;
    });
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender) {
    if (!target) return;
    // Entries of released targets (whose address may be reused now) go first.
    purgeDead();
    for (const auto& o : m_observers) {
        // The sender is not compared: a second registration under the same target and name is
        // ignored and the first callback stays.
        if (o->key == target && o->name == name) return;
    }
    m_observers.push_back(std::make_shared<Observer>(
        Observer{WeakRef<Ref>(target), target, std::move(callback), name, sender}));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    std::erase_if(m_observers, [&](const auto& o) {
        if (o->key == target && o->name == name) o->removed = true;
        return o->removed;
    });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    int removed = 0;
    std::erase_if(m_observers, [&](const auto& o) {
        if (o->key == target) {
            o->removed = true;
            ++removed;
        }
        return o->removed;
    });
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    if (m_depth >= kMaxNesting) {
        Log::error("NotificationCenter: \"%s\" nested more than %d posts deep; dropped", name.c_str(), kMaxNesting);
        return;
    }
    if (m_trace) m_traced.push_back(name);
    // Observers whose targets were released without removing themselves go, callbacks and all.
    purgeDead();
    // Holds the object for the whole post, in case a callback releases it.
    RefPtr<Ref> keepObject(object);
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& o : m_observers) {
        if (o->name == name && (!o->sender || o->sender == object)) matching.push_back(o);
    }
    ++m_depth;
    for (const auto& o : matching) {
        if (o->removed) continue;
        RefPtr<Ref> target(o->target.get());
        if (!target) continue;
        Callback callback = o->callback;
        callback(object);
    }
    --m_depth;
}

}  // namespace engine
