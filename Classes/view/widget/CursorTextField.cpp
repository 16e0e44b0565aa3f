/*
 * Keeps the typed text in m_copy and treats it as the source for both the engine field and the
 * overlay label. The field is its own delegate: keyboard edits arrive in the insert and delete
 * callbacks, change the copy, and showCopy pushes it to the field and notifies listeners. The
 * overlay follows separately, on the blink timer, which runs from openIME until closeIME or exit.
 * Taps are judged when the finger lifts.
 */
#include "view/widget/CursorTextField.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

#include <algorithm>
#include <cstdlib>

namespace {
// One key for starting and stopping the blink; schedule and unschedule must use the same one.
const char* const kBlinkKey = "UpdateTTF";
const char* const kTextChanged = "UpdateWeiBoNumber";
}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(const std::string& placeholder, engine::Size size,
                                                           engine::TextHAlignment alignment,
                                                           const std::string& fontName, float fontSize) {
    engine::FontDefinition definition;
    definition.fontName = fontName;
    definition.fontSize = fontSize;
    definition.dimensions = size;
    definition.hAlign = alignment;
    CursorTextField* field = engine::createAutoreleased<CursorTextField>("", definition);
    if (!field) return nullptr;
    if (!placeholder.empty()) field->setPlaceholder(placeholder);
    return field;
}

// The timer's lambda captures this, so it must not outlive the field.
CursorTextField::~CursorTextField() { unschedule(kBlinkKey); }

// The copy grows by the text while the field and the overlay receive the text alone, so the three
// agree only when the copy was empty before.
void CursorTextField::setText(const std::string& text) {
    if (!m_copy) m_copy.emplace();
    *m_copy += text;
    engine::TextField::setText(text);
    m_overlay = engine::Label::create(text, getFontName(), getFontSize(), kOverlaySize, engine::TextHAlignment::Left);
    if (getParent()) getParent()->addChild(m_overlay.get());
    else engine::Log::warn("CursorTextField: no parent yet, the overlay is not shown");
    // Anchor and position are taken over once; the overlay does not follow later moves of the
    // field.
    m_overlay->setAnchorPoint(getAnchorPoint());
    m_overlay->setPosition(getPosition());
    m_overlay->setColor({0, 0, 0});
}

void CursorTextField::SetStringEmpty() {
    if (m_overlay) m_overlay->setString("");
    if (m_copy) m_copy->clear();
    m_display.clear();
    engine::TextField::setText("");
}

void CursorTextField::unscheduleUpdateLabel() {
    unschedule(kBlinkKey);
    if (!m_overlay) return;
    // Cuts the trailing cursor: with the copy "abc", "abc|" shrinks from 4 to 3. The min stops
    // resize from padding a shorter display with null characters.
    m_display.resize(std::min(m_display.size(), getTextCopy().size()));
    m_overlay->setString(m_display);
}

void CursorTextField::openIME() {
    attachWithIME();
    schedule(kBlinkKey, [this](float dt) { UpdateTTF(dt); }, kBlinkSeconds);
}

void CursorTextField::closeIME() {
    detachWithIME();
    unschedule(kBlinkKey);
}

// The rectangle is centred on the origin, so 200 by 40 spans -100..100 and -20..20. It is compared
// with a point measured from the anchor, which suits a field anchored at its middle.
engine::Rect CursorTextField::getRect() const {
    const engine::Size size = getContentSize();
    return {-size.width / 2, -size.height / 2, size.width, size.height};
}

bool CursorTextField::isInTextField(engine::Touch* touch) const {
    const engine::Vec2 point = convertTouchToNodeSpaceAR(touch);
    const engine::Rect rect = getRect();
    engine::Log::debug("Point:(%f,%f)", point.x, point.y);
    engine::Log::debug("Rect:(%f,%f,%f,%f)", rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    return rect.containsPoint(point);
}

void CursorTextField::onEnter() {
    engine::TextField::onEnter();
    setDelegate(this);
}

void CursorTextField::onExit() {
    detachWithIME();
    // Paused timers resume on re-entry: a field re-entered without the keyboard must not blink.
    unscheduleUpdateLabel();
    engine::TextField::onExit();
    setAnchorPoint({0, 1});
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
}

// Each tick rebuilds the display from the copy, with the cursor on every second tick. Typed
// characters reach the overlay here, up to one blink interval late.
void CursorTextField::UpdateTTF(float) {
    m_display = getTextCopy();
    if (m_bCursor) m_display += "|";
    m_bCursor = !m_bCursor;
    if (m_overlay) m_overlay->setString(m_display);
}

void CursorTextField::showCopy() {
    // The qualified call matters: this class's own setText would append the copy to itself and
    // create another overlay.
    engine::TextField::setText(getTextCopy());
    engine::NotificationCenter::getInstance().postNotification(kTextChanged);
}

bool CursorTextField::onTextFieldInsertText(engine::TextField*, std::string_view text) {
    if (!m_copy) m_copy.emplace();
    m_copy->append(text);
    showCopy();
    return true;
}

bool CursorTextField::onTextFieldDeleteBackward(engine::TextField*, std::string_view, std::size_t bytes) {
    if (!m_copy) m_copy.emplace();
    // Counts bytes, not characters. The min keeps the unsigned subtraction from wrapping: deleting
    // 3 bytes from 2 leaves an empty copy.
    m_copy->resize(m_copy->size() - std::min(bytes, m_copy->size()));
    showCopy();
    // The field now shows the shortened copy; letting the engine shorten it again would cut twice.
    return true;
}

// Claims touches wherever they start, because a tap outside the field has to reach ccTouchEnded to
// close the keyboard.
bool CursorTextField::ccTouchBegan(engine::Touch* touch) {
    m_beginPos = touch->getLocation();
    return true;
}

void CursorTextField::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 end = touch->getLocation();
    // Each axis is truncated and tested on its own: a move of 5.9 counts as 5 and is still a tap,
    // 6 is not.
    const int dx = int(end.x - m_beginPos.x), dy = int(end.y - m_beginPos.y);
    if (std::abs(dx) > kTapSlop || std::abs(dy) > kTapSlop) {
        m_beginPos = {-1, -1};
        return;
    }
    if (isInTextField(touch)) openIME();
    else closeIME();
}
