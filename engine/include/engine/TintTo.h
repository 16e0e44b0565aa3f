// Changes a node's colour to a value.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <cstdint>

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, uint8_t r, uint8_t g, uint8_t b);
    bool init(float seconds, uint8_t r, uint8_t g, uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B m_from, m_to;
};

}  // namespace engine
