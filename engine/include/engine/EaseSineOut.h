// Eases an action: fast start, gentle end.
#pragma once

#include "engine/Action.h"

namespace engine {

// Fast start, gentle end: t' = sin(t·π/2).
class EaseSineOut : public ActionInterval {
public:
    static EaseSineOut* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<ActionInterval> m_inner;
};

}  // namespace engine
