// TextField: the insert and delete rules between the IME, the delegate and the label.
#include "engine/TextField.h"

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize) {
    FontDefinition definition;
    definition.fontName = std::string(fontName);
    definition.fontSize = fontSize;
    definition.hAlign = TextHAlignment::Center;
    return createAutoreleased<TextField>(placeholder, definition);
}

TextField* TextField::create(std::string_view placeholder, std::string_view fontName, float fontSize, Size dimensions,
                             TextHAlignment alignment) {
    FontDefinition definition;
    definition.fontName = std::string(fontName);
    definition.fontSize = fontSize;
    definition.dimensions = dimensions;
    definition.hAlign = alignment;
    return createAutoreleased<TextField>(placeholder, definition);
}

// The text field of the given definition is overwritten, so a new field shows its placeholder
// while m_text is still empty.
bool TextField::init(std::string_view placeholder, FontDefinition definition) {
    m_placeholder = std::string(placeholder);
    definition.text = m_placeholder;
    return initWithDefinition(std::move(definition));
}

bool TextField::attachWithIME() { return Ime::getInstance().attach(this); }

bool TextField::detachWithIME() { return Ime::getInstance().detach(this); }

// A delegate refuses the attach by returning true; without a delegate it is allowed. Detaching
// follows the same rule.
bool TextField::canAttachWithIme() {
    auto delegate = m_delegate.lock();
    return !(delegate && delegate->onTextFieldAttachWithIME(this));
}

bool TextField::canDetachWithIme() {
    auto delegate = m_delegate.lock();
    return !(delegate && delegate->onTextFieldDetachWithIME(this));
}

void TextField::setText(std::string_view text) {
    m_text = std::string(text);
    refreshDisplay();
}

std::size_t TextField::getCharCount() const { return utf8::length(m_text); }

void TextField::setPlaceholder(std::string_view placeholder) {
    m_placeholder = std::string(placeholder);
    refreshDisplay();
}

// The placeholder goes only to the label and is never stored in m_text, so getCharCount stays 0
// while it shows.
void TextField::refreshDisplay() { setString(m_text.empty() ? m_placeholder : m_text); }

void TextField::appendText(std::string_view text) {
    m_text += text;
    refreshDisplay();
}

// Invalid UTF-8 is refused as a whole. Otherwise the text up to the first newline is offered to
// the delegate, then the newline itself, and anything after it is dropped: "ab\ncd" offers "ab",
// then "\n", and "cd" is lost.
void TextField::insertText(std::string_view typed) {
    if (!utf8::isValid(typed)) {
        Log::warn("TextField: inserted text is not valid UTF-8; refused");
        return;
    }
    // Control characters are dropped one by one; "\n" stays, it is Return.
    std::string text;
    for (std::size_t pos = 0; pos < typed.size();) {
        // next moves pos past the character it reads, which is why the loop has no step of its
        // own. The validity check above is what allows the result to be dereferenced.
        const char32_t c = *utf8::next(typed, pos);
        if (c == '\n' || !utf8::isControl(c)) utf8::append(text, c);
    }
    const RefPtr<TextField> keepAlive(this);  // a delegate may remove the field
    const auto newline = text.find('\n');
    // Without a newline the position is npos, and substr then returns the whole text.
    const std::string_view head = std::string_view(text).substr(0, newline);
    auto consumed = [this](std::string_view piece) {
        auto delegate = m_delegate.lock();
        return delegate && delegate->onTextFieldInsertText(this, piece);
    };
    // True from the delegate means it has dealt with the piece, so the field does not append it.
    if (!head.empty() && !consumed(head)) appendText(head);
    if (newline == std::string::npos) return;
    // A delegate that consumes Return keeps the field attached; otherwise Return ends the input.
    if (consumed("\n")) return;
    detachWithIME();
}

void TextField::deleteBackward() {
    if (m_text.empty()) return;
    const std::size_t bytes = utf8::lastCharacterBytes(m_text);
    // Copied out before the call, as the delegate may change m_text while it still reads the
    // deleted character.
    const std::string deleted = m_text.substr(m_text.size() - bytes);
    const RefPtr<TextField> keepAlive(this);
    if (auto delegate = m_delegate.lock(); delegate && delegate->onTextFieldDeleteBackward(this, deleted, bytes)) return;
    // The delegate may have shortened the text, so the count is capped to keep the subtraction
    // from wrapping: 3 bytes to delete with 1 left resizes to 0.
    m_text.resize(m_text.size() - std::min(bytes, m_text.size()));
    refreshDisplay();
}

// The point is converted into each node's own space, so each rectangle starts at the origin. The
// touch area is optional and only adds to the field's own box.
bool TextField::containsWorldPoint(const Vec2& world) const {
    const auto inside = [&world](const Node& node) {
        return Rect(Vec2(), node.getContentSize()).containsPoint(node.convertToNodeSpace(world));
    };
    const Node* area = m_touchArea.get();
    return inside(*this) || (area && inside(*area));
}

void TextField::onExit() {
    if (isAttachedWithIME()) Ime::getInstance().detach(this);
    Label::onExit();
}

}  // namespace engine
