// The hit rule shared by JButton and ViewScaleTool: a rectangle placed by one of five anchor
// points, bounds truncated toward zero, edges included; any other anchor never hits.
#pragma once

#include "engine/Geometry.h"

namespace widget {

// `position` is where the anchor sits, `size` the unscaled content size, `p` in the same space.
bool anchoredRectContains(const engine::Vec2& position, const engine::Vec2& anchor, const engine::Size& size,
                          const engine::Vec2& p);

}  // namespace widget
