// Actions that move a node: straight, in jumps and along a cubic Bézier curve. Each writes
// absolute positions (start + progress), so a later per-frame update of the position wins.
#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, const Vec2& delta);
    bool init(float seconds, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_delta;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, const Vec2& position);
    bool init(float seconds, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

// `jumps` arcs of `height` while moving by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, const Vec2& delta, float height, unsigned jumps);
    bool init(float seconds, const Vec2& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_delta;
    float m_height = 0;
    unsigned m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, const Vec2& position, float height, unsigned jumps);
    bool init(float seconds, const Vec2& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

struct BezierConfig {
    Vec2 controlPoint1, controlPoint2, endPosition;
};

// Control and end points relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    BezierConfig m_config;
};

// Control and end points in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;

private:
    BezierConfig m_absolute;
};

}  // namespace engine
