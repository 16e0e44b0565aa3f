// Calls a function once with an object the action keeps alive.
#pragma once

#include "engine/Action.h"

#include <functional>

namespace engine {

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

}  // namespace engine
