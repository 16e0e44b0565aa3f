// The window as the game sees it: frame size in pixels, the design resolution fitted to it
// with the no-border policy, and host input queued for frame step 2.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine {

enum class ResolutionPolicy { NoBorder };

struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, CancelAll, KeyBack, Text };
    Kind kind;
    int id = 0;
    Vec2 location;     // design points
    std::string text;  // Kind::Text
};

class GLView {
public:
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frame; }
    // NoBorder: scale = the larger ratio, viewport centred, overflow cropped.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_design; }
    float getScaleX() const { return m_scale; }
    float getScaleY() const { return m_scale; }
    // Viewport in window pixels, origin bottom left (may extend past the window).
    const Rect& getViewPortRect() const { return m_viewport; }
    // The part of the design area inside the window.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Window pixels (origin top left) to design points (origin bottom left).
    Vec2 windowToDesign(const Vec2& pixel) const;

    // Host input; the director dispatches it at step 2 in arrival order.
    void queueTouch(InputEvent::Kind kind, int id, const Vec2& designPoint);
    void queueTouchAtPixel(InputEvent::Kind kind, int id, const Vec2& windowPixel);
    void queueCancelAll();
    void queueKeyBack();
    void queueText(std::string text);
    std::vector<InputEvent> takeInput();

private:
    void fit();

    Size m_frame;
    Size m_design;
    float m_scale = 1;
    Rect m_viewport;
    std::vector<InputEvent> m_input;
};

}  // namespace engine
