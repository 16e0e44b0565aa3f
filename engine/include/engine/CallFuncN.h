// Calls a function once with the target node.
#pragma once

#include "engine/Action.h"

#include <functional>

namespace engine {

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

}  // namespace engine
