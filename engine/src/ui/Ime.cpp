// Ime: attachment, the typed-text stream and detaching on an outside touch.
#include "engine/Ime.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

#include <climits>

namespace engine {

namespace {

// Sees every touch first without claiming it, so a tap elsewhere closes the keyboard.
class OutsideTouchWatcher : public Ref, public TargetedTouchDelegate {
public:
    bool ccTouchBegan(Touch* touch) override {
        Ime::getInstance().touchBegan(touch->getLocation());
        return false;
    }
};

OutsideTouchWatcher& watcher() {
    static OutsideTouchWatcher* instance = new OutsideTouchWatcher();  // lives as long as the IME
    return *instance;
}

}  // namespace

ImeDelegate::~ImeDelegate() {
    // Too late for the field's own callbacks: just forget it.
    if (Ime::getInstance().attached() == this) Ime::getInstance().setAttached(nullptr);
}

Ime& Ime::getInstance() {
    static Ime instance;
    return instance;
}

// Changes who receives text and keeps the keypad, the touch watcher and the keyboard hook in step
// with it, but calls no method of the field. The watcher is registered only while a field is
// attached. The text sink stays installed after a detach; dispatchText() then ignores what
// arrives.
void Ime::setAttached(ImeDelegate* field) {
    m_attached = field;
    Director* director = Director::getInstance();
    director->getKeypadDispatcher().setTextInputAttached(field != nullptr);
    auto& touches = director->getTouchDispatcher();
    if (field) {
        director->setTextInputSink([](const std::string& text) { Ime::getInstance().dispatchText(text); });
        touches.addTargetedDelegate(&watcher(), INT_MIN, false);
    } else {
        touches.removeDelegate(&watcher());
    }
    if (m_keyboardHook) m_keyboardHook(field != nullptr);
}

bool Ime::attach(ImeDelegate* field) {
    if (!field) return false;
    if (field == m_attached) return true;
    // The new field is asked before the old one is detached, so a refusal leaves the old one
    // attached. If the old field refuses to go, nothing changes either.
    if (!field->canAttachWithIme()) return false;
    if (m_attached && !detach(m_attached)) return false;
    setAttached(field);
    field->didAttachWithIme();
    return true;
}

bool Ime::detach(ImeDelegate* field) {
    if (!field || field != m_attached || !field->canDetachWithIme()) return false;
    // Cleared before the callback, so code run by didDetachWithIme() already finds this field no
    // longer attached.
    setAttached(nullptr);
    field->didDetachWithIme();
    return true;
}

void Ime::dispatchText(std::string_view text) {
    if (!m_attached) return;
    // The whole text is checked first, which is what lets the loop below dereference utf8::next()
    // without testing it.
    if (!utf8::isValid(text)) {
        Log::warn("IME: typed text is not valid UTF-8; refused");
        return;
    }
    std::string pending;
    // Collects ordinary characters into one insertion. It must run before a deletion to keep the
    // typed order: "ab\bc" inserts "ab", deletes backwards, then inserts "c".
    const auto flush = [&] {
        if (!pending.empty() && m_attached) m_attached->insertText(pending);
        pending.clear();
    };
    // Each call into the field may detach it, so m_attached is tested again in the loop, in
    // flush() and before deleting.
    for (std::size_t pos = 0; pos < text.size() && m_attached;) {
        const char32_t c = *utf8::next(text, pos);
        if (c == '\b') {
            flush();
            if (m_attached) m_attached->deleteBackward();
        } else if (c == '\n' || c == '\r') {
            // "\r\n" becomes a single "\n", and so does a lone "\r".
            if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
            pending += '\n';
        } else if (!utf8::isControl(c)) {
            utf8::append(pending, c);
        }
    }
    flush();
}

void Ime::touchBegan(const Vec2& world) {
    if (m_attached && !m_attached->containsWorldPoint(world)) detach(m_attached);
}

}  // namespace engine
