#include "view/widget/AnchoredHitTest.h"

namespace widget {

bool anchoredRectContains(const engine::Vec2& position, const engine::Vec2& anchor, const engine::Size& size,
                          const engine::Vec2& p) {
    const float x = position.x, y = position.y, w = size.width, h = size.height;
    float left, right, bottom, top;
    if (anchor == engine::Vec2(0.5f, 0.5f)) {
        left = x - w / 2, right = x + w / 2, bottom = y - h / 2, top = y + h / 2;
    } else if (anchor == engine::Vec2(0, 0)) {
        left = x, right = x + w, bottom = y, top = y + h;
    } else if (anchor == engine::Vec2(0, 1)) {
        left = x, right = x + w, bottom = y - h, top = y;
    } else if (anchor == engine::Vec2(1, 1)) {
        left = x - w, right = x, bottom = y - h, top = y;
    } else if (anchor == engine::Vec2(1, 0)) {
        left = x - w, right = x, bottom = y, top = y + h;
    } else {
        return false;
    }
    return p.x >= int(left) && p.x <= int(right) && p.y >= int(bottom) && p.y <= int(top);
}

}  // namespace widget
