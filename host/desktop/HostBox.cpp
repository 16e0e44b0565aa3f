/*
 * Shows a two-button question over the running scene and reports the choice through a callback.
 * Asking builds the box, adds it to the scene and records it in a weak reference, which later
 * decides whether a box is open. A press is remembered until its release, and drawing shades that
 * button meanwhile. A button, Back and leaving the scene all take the callback out of the box
 * before calling it, so the first of them answers and later ones find nothing to call.
 */
#include "HostBox.h"

#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <limits>

namespace desktop {

namespace {

// Above the game's scene content and its message boxes; only the texture reload screen's
// touch handler (the lowest priority of all) goes before the box.
constexpr int kBoxZ = 1 << 21;
constexpr int kTouchPriority = std::numeric_limits<int>::min() + 1;

// Design points.
constexpr float kPanelWidth = 600, kPanelHeight = 300, kBorder = 4;
// Two buttons and the gap take 460 of the panel's 600 points, leaving 70 on either side.
constexpr float kButtonWidth = 200, kButtonHeight = 70, kButtonGap = 60, kButtonRise = 30;
constexpr float kTitleDrop = 40, kTextRise = 30, kTextMargin = 30;
constexpr float kTitleSize = 32, kTextSize = 26, kButtonTextSize = 30;
const char* const kFont = "Arial";

constexpr engine::Color4F kDim{0, 0, 0, 0.6f};
constexpr engine::Color4F kFrame{0.78f, 0.63f, 0.35f, 1};
constexpr engine::Color4F kInside{0.17f, 0.22f, 0.29f, 1};
constexpr engine::Color4F kActFill{0.20f, 0.45f, 0.75f, 1};
constexpr engine::Color4F kKeepFill{0.42f, 0.42f, 0.42f, 1};
constexpr float kPressedShade = 0.7f;

engine::WeakRef<HostBox>& shownBox() {
    static engine::WeakRef<HostBox> s_box;
    return s_box;
}

engine::Color4F shaded(engine::Color4F colour, bool pressed) {
    if (!pressed) return colour;
    return {colour.r * kPressedShade, colour.g * kPressedShade, colour.b * kPressedShade, colour.a};
}

// Width 0 makes a label without a wrapping width; a positive one wraps and centres the text.
void addLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at, float width) {
    engine::Label* label = width > 0 ? engine::Label::create(text, kFont, size, {width, 0}, engine::TextHAlignment::Center)
                                     : engine::Label::create(text, kFont, size);
    if (!label) return;
    label->setPosition(at);
    parent->addChild(label, 1);
}

}  // namespace

bool HostBox::ask(const HostQuestion& question, Answer answer) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || current()) return false;
    HostBox* box = engine::createAutoreleased<HostBox>();
    if (!box) return false;
    box->build(question, std::move(answer));
    box->setTouchEnabled(true);
    scene->addChild(box, kBoxZ);
    shownBox().reset(box);
    return true;
}

// A box already off its scene may still be referenced, so it counts as open only while it has a
// parent.
HostBox* HostBox::current() {
    HostBox* box = shownBox().get();
    return box && box->getParent() ? box : nullptr;
}

bool HostBox::dismiss() {
    HostBox* box = current();
    if (!box) return false;
    box->answer(false);
    return true;
}

// Centres the panel: a 1024x768 window puts its origin at (212, 234). Layout and hit tests read
// this rectangle, so it must be set before build.
bool HostBox::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_panel = {(window.width - kPanelWidth) / 2, (window.height - kPanelHeight) / 2, kPanelWidth, kPanelHeight};
    return true;
}

void HostBox::build(const HostQuestion& question, Answer answer) {
    m_answer = std::move(answer);
    addLabel(this, question.title, kTitleSize, {m_panel.midX(), m_panel.maxY() - kTitleDrop}, 0);
    addLabel(this, question.text, kTextSize, {m_panel.midX(), m_panel.midY() + kTextRise}, kPanelWidth - 2 * kTextMargin);
    for (const bool act : {true, false}) {
        const engine::Rect button = buttonRect(act);
        addLabel(this, act ? question.act : question.keep, kButtonTextSize, {button.midX(), button.midY()}, 0);
    }
}

// Labels, hit tests and drawing share this rectangle and so stay aligned. With the panel's middle
// at 512 the offset is 130: the first button spans 282 to 482, the second 542 to 742.
engine::Rect HostBox::buttonRect(bool act) const {
    const float offset = (kButtonGap + kButtonWidth) / 2;
    const float centre = m_panel.midX() + (act ? -offset : offset);
    return {centre - kButtonWidth / 2, m_panel.minY() + kButtonRise, kButtonWidth, kButtonHeight};
}

engine::Vec2 HostBox::buttonCentre(bool act) const {
    const engine::Rect button = buttonRect(act);
    return convertToWorldSpace({button.midX(), button.midY()});
}

HostBox::Pressed HostBox::buttonAt(engine::Vec2 point) const {
    if (buttonRect(true).containsPoint(point)) return Pressed::Act;
    if (buttonRect(false).containsPoint(point)) return Pressed::Keep;
    return Pressed::None;
}

void HostBox::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

bool HostBox::ccTouchBegan(engine::Touch* touch) {
    // Every touch is the box's while it is open; only a press and release on one button answers.
    m_pressed = buttonAt(convertTouchToNodeSpace(touch));
    return true;
}

void HostBox::ccTouchEnded(engine::Touch* touch) {
    // Copied and cleared before answering, since the answer takes the box down. Pressing the first
    // button and releasing on the second compares Act with Keep and answers nothing.
    const Pressed pressed = m_pressed;
    m_pressed = Pressed::None;
    if (pressed != Pressed::None && buttonAt(convertTouchToNodeSpace(touch)) == pressed) answer(pressed == Pressed::Act);
}

HostBox::Answer HostBox::takeAnswer() {
    Answer answer = std::move(m_answer);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // call then returns nothing to run.
    m_answer = nullptr;
    if (shownBox().get() == this) shownBox().reset();
    return answer;
}

void HostBox::answer(bool act) {
    // Removal may drop the scene's reference, so this one keeps the box alive until the function
    // returns.
    engine::RefPtr<HostBox> keep(this);
    // Taken before removal, because removal can run onExit, which would otherwise report false.
    // The callback runs last, when the box is no longer current, so it may ask a new question.
    Answer answered = takeAnswer();
    removeFromParent();
    if (answered) answered(act);
}

void HostBox::onExit() {
    engine::Layer::onExit();
    // Taken off the scene unanswered (the scene was replaced): the second answer.
    if (Answer answered = takeAnswer()) answered(false);
}

void HostBox::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Draw pen(renderer, nodeToWorld);
    // Painted back to front: dimmed window, frame, inside inset by 4 points so the frame shows as
    // a border, then the buttons.
    pen.fullWindow(engine::Director::getInstance()->getWinSize(), kDim);
    pen.solidRect(m_panel.origin, {m_panel.maxX(), m_panel.maxY()}, kFrame);
    pen.solidRect({m_panel.minX() + kBorder, m_panel.minY() + kBorder}, {m_panel.maxX() - kBorder, m_panel.maxY() - kBorder},
                  kInside);
    for (const bool act : {true, false}) {
        const engine::Rect button = buttonRect(act);
        const bool pressed = m_pressed == (act ? Pressed::Act : Pressed::Keep);
        pen.solidRect(button.origin, {button.maxX(), button.maxY()}, shaded(act ? kActFill : kKeepFill, pressed));
    }
}

}  // namespace desktop
