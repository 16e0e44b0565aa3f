// Named, synchronous notifications between objects that do not know each other. Observers are
// held weakly and retained during their call; a post walks a snapshot, so observers removed
// before their turn are skipped and ones added wait for the next post.
#pragma once

#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static constexpr int kMaxNesting = 64;
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    // One observer per (target, name): a second add is ignored. With a sender, only posts whose
    // object is that pointer are delivered.
    void addObserver(Ref* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(Ref* target);
    // Every observer is done on return; the object is retained during the post. Names match by
    // text. Beyond kMaxNesting nested posts the innermost is dropped and logged.
    void postNotification(const std::string& name, Ref* object = nullptr);
    // Observers of released targets are dropped at the next add or post.
    std::size_t observerCount() const { return m_observers.size(); }

    // Records every post's name (tests, the demo).
    void setTrace(bool enabled) { m_trace = enabled; }
    const std::vector<std::string>& trace() const { return m_traced; }
    void clearTrace() { m_traced.clear(); }

private:
    void purgeDead();
    struct Observer {
        WeakRef<Ref> target;
        const Ref* key;
        Callback callback;
        std::string name;
        const Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> m_observers;
    std::vector<std::string> m_traced;
    int m_depth = 0;
    bool m_trace = false;
};

}  // namespace engine
