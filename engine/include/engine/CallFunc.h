// Calls a function once, unless its guard object is gone.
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

}  // namespace engine
