// The host's own boxes in the game window (the exit confirmation, the payment question): a
// question with two answers drawn with engine nodes over the running scene, so they show on any
// display. While one is open it takes every touch; one box at a time.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <functional>
#include <string>

namespace desktop {

struct HostQuestion {
    std::string title;
    std::string text;  // may hold line breaks
    std::string act;   // the first answer: go ahead (quit, pay)
    std::string keep;  // the second: leave things as they are (stay, cancel)
};

class HostBox : public engine::Layer {
public:
    // Called once with true for the first answer, false for the second, for Back, or when the box
    // leaves the scene unanswered.
    using Answer = std::function<void(bool act)>;

    // Shows the question on the running scene; false (and no answer) when no scene runs or a box
    // is already open.
    static bool ask(const HostQuestion& question, Answer answer);
    // The box shown now, or null.
    static HostBox* current();
    // Back: the open box is answered with its second answer; false when none is open.
    static bool dismiss();

    // The centre of an answer's button, in world (design) points.
    engine::Vec2 buttonCentre(bool act) const;

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch*) override { m_pressed = Pressed::None; }
    void touchClaimsDropped() override { m_pressed = Pressed::None; }
    void onExit() override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    enum class Pressed { None, Act, Keep };
    void build(const HostQuestion& question, Answer answer);
    engine::Rect buttonRect(bool act) const;
    Pressed buttonAt(engine::Vec2 point) const;
    Answer takeAnswer();
    void answer(bool act);

    Answer m_answer;
    Pressed m_pressed = Pressed::None;
    engine::Rect m_panel;
};

}  // namespace desktop
