// Actions that happen at once: callbacks, visibility, self-removal.
#pragma once

#include "engine/Action.h"

#include <functional>

namespace engine {

// Skipped when a guard was given and it has been released.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> callback, Ref* guard = nullptr);
    bool init(std::function<void()> callback, Ref* guard);

protected:
    void fire() override;

private:
    std::function<void()> m_callback;
    WeakRef<Ref> m_guard;
    bool m_guarded = false;
};

// Called with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);

protected:
    void fire() override;

private:
    std::function<void(Node*)> m_callback;
};

// Called with an object the action retains.
class CallFuncO : public ActionInstant {
public:
    static CallFuncO* create(std::function<void(Ref*)> callback, Ref* object);
    bool init(std::function<void(Ref*)> callback, Ref* object);

protected:
    void fire() override;

private:
    std::function<void(Ref*)> m_callback;
    RefPtr<Ref> m_object;
};

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

protected:
    void fire() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

protected:
    void fire() override;
};

// Removes the target from its parent with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }

protected:
    void fire() override;
};

}  // namespace engine
