// EditBox: a TextField inside a nine-slice frame, with the length limit and the box's callbacks.
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/Utf8.h"

namespace engine {

namespace {
constexpr float kTextInset = 8;  // points between the frame and the text
constexpr float kDefaultFontSize = 24;
}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    return createAutoreleased<EditBox>(size, background);
}

// The background may be null. It is added at z -1 so that the field is drawn over it.
bool EditBox::init(const Size& size, Scale9Sprite* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    if (background) {
        m_background = background;
        background->setPreferredSize(size);
        background->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(background, -1);
    }
    // A box narrower than both insets would give a negative width: 10 - 16 is raised to 0.
    const Size textBox(std::max(0.0f, size.width - 2 * kTextInset), 0);
    m_field = TextField::create("", kDefaultFont, kDefaultFontSize, textBox, TextHAlignment::Left);
    if (!m_field) return false;
    // Anchored at its left middle, the field starts at the inset and stays vertically centred
    // whatever its height.
    m_field->setAnchorPoint(Vec2(0, 0.5f));
    m_field->setPosition(Vec2(kTextInset, size.height / 2));
    m_field->setDelegate(this);
    m_field->setTouchArea(this);
    addChild(m_field.get());
    refreshColour();
    return true;
}

// A limit of 0 means none. The text is cut with utf8::prefix() so that a multi-byte character is
// not split, and this method makes no editBoxTextChanged call itself.
void EditBox::setText(std::string_view text) {
    m_field->setText(m_maxLength ? utf8::prefix(text, m_maxLength) : text);
    refreshColour();
}

void EditBox::setPlaceHolder(std::string_view text) {
    m_field->setPlaceholder(text);
    refreshColour();
}

void EditBox::setFont(std::string_view name, float size) {
    m_field->setFontName(name);
    m_field->setFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
    m_fontColor = color;
    refreshColour();
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    m_placeholderColor = color;
    refreshColour();
}

// The field has one colour for both its text and its placeholder, so this must run after each
// change of the text or of either colour.
void EditBox::refreshColour() { m_field->setColor(m_field->getText().empty() ? m_placeholderColor : m_fontColor); }

void EditBox::setMaxLength(std::size_t length) {
    m_maxLength = length;
    // Lowering the limit cuts the present text at once; raising or removing it leaves the text
    // alone.
    if (length && m_field->getCharCount() > length) setText(m_field->getText());
}

void EditBox::openKeyboard() {
    // Only opening depends on m_enabled. closeKeyboard() also works on a disabled box.
    if (m_enabled) m_field->attachWithIME();
}

void EditBox::closeKeyboard() { m_field->detachWithIME(); }

// --- Touches ----------------------------------------------------------------------------------

void EditBox::onEnter() {
    Node::onEnter();
    Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void EditBox::onExit() {
    Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    Node::onExit();
}

// The point is tested in the box's own space, so rotation and scale are taken into account, and
// parts hidden by a clipping ancestor do not react.
bool EditBox::hit(const Vec2& world) const {
    return isVisibleInHierarchy() && clipRectContains(world) &&
           Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(world));
}

bool EditBox::ccTouchBegan(Touch* touch) { return m_enabled && hit(touch->getLocation()); }

void EditBox::ccTouchEnded(Touch* touch) {
    // Tested again at release: sliding off the box, or disabling it during the touch, leaves the
    // keyboard closed.
    if (m_enabled && hit(touch->getLocation())) openKeyboard();
}

// --- The field's callbacks --------------------------------------------------------------------

bool EditBox::onTextFieldAttachWithIME(TextField*) {
    // Cleared so that a return key from an earlier session is not reported at the end of this one.
    m_returnPressed = false;
    if (auto delegate = m_delegate.lock()) delegate->editBoxEditingDidBegin(this);
    return false;
}

bool EditBox::onTextFieldDetachWithIME(TextField*) {
    // Either callback may release the box, and m_returnPressed is still used after them.
    const RefPtr<EditBox> keepAlive(this);
    if (auto delegate = m_delegate.lock()) delegate->editBoxEditingDidEnd(this);
    // The weak delegate is locked again because editBoxEditingDidEnd() may have destroyed or
    // replaced it. Listeners see the end of editing first and the return second.
    if (auto delegate = m_delegate.lock(); m_returnPressed && delegate) delegate->editBoxReturn(this);
    m_returnPressed = false;
    return false;
}

bool EditBox::onTextFieldInsertText(TextField*, std::string_view text) {
    if (text == "\n") {
        // Only remembered here; editBoxReturn() is sent from the detach callback, after editing
        // has ended.
        m_returnPressed = true;
        return false;  // the field detaches
    }
    // Works on a copy, so an insertion that is too long is accepted in part: with a limit of 5,
    // "abc" plus "defg" becomes "abcde".
    std::string grown = m_field->getText();
    grown += text;
    const std::string_view kept = m_maxLength ? utf8::prefix(grown, m_maxLength) : std::string_view(grown);
    // An equal size means nothing of the insertion fitted, so the field is left untouched and the
    // delegate is not told of a change.
    if (kept.size() != m_field->getText().size()) {
        m_field->setText(kept);
        refreshColour();
        if (auto delegate = m_delegate.lock()) delegate->editBoxTextChanged(this, m_field->getText());
    }
    return true;
}

bool EditBox::onTextFieldDeleteBackward(TextField*, std::string_view, std::size_t bytes) {
    const std::string& text = m_field->getText();
    // The count is in bytes, since one character may take several: removing "é" from "aé" drops 2
    // of 3 bytes. It must not exceed the size of the text.
    m_field->setText(std::string_view(text).substr(0, text.size() - bytes));
    refreshColour();
    if (auto delegate = m_delegate.lock()) delegate->editBoxTextChanged(this, m_field->getText());
    return true;
}

}  // namespace engine
