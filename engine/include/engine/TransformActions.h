// Actions on rotation (degrees, clockwise) and scale.
#pragma once

#include "engine/Action.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float deltaDegrees);
    bool init(float seconds, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // RotateTo has no update of its own, so its startWithTarget must leave the start angle and the
    // turn here for the inherited one.
    float m_start = 0, m_delta = 0;
};

// Turns the shorter way round (350 → 10 passes 0).
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(float seconds, float degrees);
    void startWithTarget(Node* target) override;

private:
    // Kept apart from m_delta, because the turn is known only once the node's angle is: from 350
    // to 10 it is +20, not -340.
    float m_end = 0;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
};

// Multiplies the start scale.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleBy* create(float seconds, float factorX, float factorY);
    bool init(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    // Kept apart from the end scale, which depends on the node's scale at each start: from 2 with
    // factor 1.5 it is 3.
    float m_factorX = 1, m_factorY = 1;
};

}  // namespace engine
