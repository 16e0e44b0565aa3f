/*
 * Draws text by turning each character into a frame name, prefix plus character plus ".png", and
 * placing one sprite per frame from left to right. Creation and later changes both go through
 * InitString, which drops the old row and builds a new one.
 */
#include "view/widget/NumberSprite.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <set>

namespace {
struct DigitStyle {
    const char* prefix;
    float spacing;
    bool green;
};

DigitStyle styleOf(int type) {
    switch (type) {
    case NUMBER_TYPE_SMALL: return {"l", 15, false};
    case NUMBER_TYPE_NORMAL: return {"", 25, false};
    case NUMBER_TYPE_YELLOW: return {"y", 25, false};
    case NUMBER_TYPE_SMALL_GREEN: return {"l", 15, true};
    case NUMBER_TYPE_GREEN: return {"", 25, true};
    // An unknown type still draws, with bare frames only 10 apart.
    default: return {"", 10, false};
    }
}

// Names already reported missing, so a score that changes every frame logs its gap only once.
bool firstMiss(const std::string& frameName) {
    static std::set<std::string> s_reported;
    // insert reports true only when the name was not yet in the set.
    return s_reported.insert(frameName).second;
}
}  // namespace

NumberSprite* NumberSprite::create(const std::string& text, int type, bool centred) {
    auto* row = new NumberSprite();
    // Set before init, which already lays out the row.
    row->m_centred = centred;
    row->init(text, type);
    row->autorelease();
    return row;
}

bool NumberSprite::init(const std::string& text, int type) {
    InitString(text, type);
    return true;
}

// Works byte by byte, so a character of several bytes would take several slots.
void NumberSprite::InitString(const std::string& text, int type) {
    removeAllChildrenWithCleanup(true);
    m_type = type;
    m_text = text;
    const DigitStyle style = styleOf(type);
    const int n = int(text.size());
    float x = 0;
    if (m_centred && n > 1) {
        // Relies on whole-number division. At spacing 25, three characters start at -25 and four
        // at -50 + 12.5 = -37.5, ending at 37.5.
        x = -float(n / 2) * style.spacing;
        if (n % 2 == 0) x += style.spacing / 2;
    }
    auto& frames = engine::SpriteFrameCache::getInstance();
    for (char c : text) {
        engine::Log::debug("*numberstr=%c", c);
        const std::string name = std::string(style.prefix) + c + ".png";
        // Each character keeps its slot, so the digits around a gap stay where they belong.
        if (!frames.hasSpriteFrame(name)) {
            if (firstMiss(name)) engine::Log::warn("NumberSprite: no digit frame %s, character skipped", name.c_str());
            x += style.spacing;
            continue;
        }
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(name);
        if (style.green) digit->setColor({0, 255, 0});
        digit->setPosition(x, 0);
        addChild(digit);
        x += style.spacing;
    }
}
