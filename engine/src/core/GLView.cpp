/*
 * Maps window pixels to design coordinates and queues input until takeInput hands it over. The
 * design area is scaled uniformly to cover the window and centred, so whatever overflows is
 * cropped.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <utility>

namespace engine {

void GLView::setFrameSize(float width, float height) {
    m_frame = {width, height};
    if (m_design.width <= 0 || m_design.height <= 0) m_design = m_frame;
    fit();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    m_design = {width, height};
    fit();
}

void GLView::fit() {
    if (m_design.width <= 0 || m_design.height <= 0) return;
    // The larger ratio wins: a 480x320 design in a 960x960 window gets scale 3 and a 1440x960
    // viewport starting at x -240.
    m_scale = std::max(m_frame.width / m_design.width, m_frame.height / m_design.height);
    const float w = m_design.width * m_scale, h = m_design.height * m_scale;
    m_viewport = Rect((m_frame.width - w) / 2, (m_frame.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (m_scale <= 0) return m_design;
    // In that example 320 of the 480 design units are visible across, starting at x 80.
    return {std::min(m_design.width, m_frame.width / m_scale), std::min(m_design.height, m_frame.height / m_scale)};
}

Vec2 GLView::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    return {(m_design.width - visible.width) / 2, (m_design.height - visible.height) / 2};
}

Vec2 GLView::windowToDesign(const Vec2& pixel) const {
    if (m_scale <= 0) return pixel;
    // Window y grows downwards and design y upwards, so pixel (0, 960) maps to (80, 0) in the same
    // example.
    const float fromBottom = m_frame.height - pixel.y;
    return {(pixel.x - m_viewport.minX()) / m_scale, (fromBottom - m_viewport.minY()) / m_scale};
}

void GLView::queueTouch(InputEvent::Kind kind, int id, const Vec2& designPoint) {
    m_input.push_back({kind, id, designPoint, {}});
}

void GLView::queueTouchAtPixel(InputEvent::Kind kind, int id, const Vec2& windowPixel) {
    queueTouch(kind, id, windowToDesign(windowPixel));
}

void GLView::queueCancelAll() { m_input.push_back({InputEvent::Kind::CancelAll, 0, {}, {}}); }

void GLView::queueKeyBack() { m_input.push_back({InputEvent::Kind::KeyBack, 0, {}, {}}); }

void GLView::queueText(std::string text) { m_input.push_back({InputEvent::Kind::Text, 0, {}, std::move(text)}); }

// Leaves an empty queue, so events added while a batch is handled wait for the next call.
std::vector<InputEvent> GLView::takeInput() { return std::exchange(m_input, {}); }

}  // namespace engine
