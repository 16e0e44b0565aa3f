// One finger (or the mouse, id 0) in design points, origin bottom left.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    bool init(int id, const Vec2& location);

    int getID() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }
    // Keeps the old location as the previous one.
    void moveTo(const Vec2& location);

private:
    int m_id = 0;
    Vec2 m_location, m_previous, m_start;
};

using TouchSet = std::vector<Touch*>;

}  // namespace engine
