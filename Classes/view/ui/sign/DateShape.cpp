/*
 * Draws one calendar day from a DayObject and answers selection and hit tests for it. initData
 * must come first: it creates the highlight that setSelect shows or hides and hitTestPoint
 * measures. The day's flags and sign state are read once while drawing, so they must be filled in
 * before, and later changes do not redraw the cell.
 */
#include "view/ui/sign/DateShape.h"

#include "app/GameConfig.h"
#include "tools/FormatString.h"

namespace {
constexpr engine::Vec2 kBadgePos{47, 0};
constexpr float kBadgeScale = 0.8f;
constexpr float kDayFontSize = 25;
}  // namespace

void DateShape::initData(DayObject* day) {
    m_pDayObject = day;
    engine::Sprite* highlight = engine::Sprite::create(GameConfig::s_toadyBg, true);
    if (!highlight) highlight = engine::Sprite::create();
    highlight->setPosition(0, 0);
    highlight->setVisible(day->m_bToday);
    addChild(highlight);
    m_pHighlight = highlight;

    // Future days get no mark. A signed day (state 1 or 2) gets the stamp; an unsigned one gets
    // the make-up badge, except today, which can still be signed normally. The mark's name is set
    // even if its picture fails to load.
    if (!day->m_bFuture) {
        if (day->m_iSignState == 1 || day->m_iSignState == 2) {
            if (engine::Sprite* stamp = engine::Sprite::create(GameConfig::s_signed, true)) addChild(stamp);
            m_mark = "signed";
        } else if (!day->m_bToday) {
            if (engine::Sprite* badge = engine::Sprite::create(GameConfig::s_bu, true)) {
                badge->setAnchorPoint({1, 0.5f});
                badge->setPosition(kBadgePos);
                badge->setScale(kBadgeScale);
                addChild(badge);
            }
            m_mark = "bu";
        }
    }
    engine::Label* label = engine::Label::create(tools::formatString("%d", day->m_iDay), GameConfig::GAME_FONT, kDayFontSize);
    label->setColor({0, 0, 0});
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(0, 0);
    addChild(label);
    m_pDayLabel = label;
}

void DateShape::setSelect(bool selected) {
    if (engine::Sprite* highlight = m_pHighlight.get()) highlight->setVisible(selected);
}

// The size comes from the highlight even while it is hidden, and the edges count as inside. At x =
// 100 with a width of 45 the edges 77.5 and 122.5 become 77 and 122.
bool DateShape::hitTestPoint(const engine::Vec2& point) const {
    const engine::Sprite* highlight = m_pHighlight.get();
    if (!highlight) return false;
    const engine::Size size = highlight->getContentSize();
    const engine::Vec2 at = getPosition();
    const int left = static_cast<int>(at.x - size.width / 2), right = static_cast<int>(at.x + size.width / 2);
    const int bottom = static_cast<int>(at.y - size.height / 2), top = static_cast<int>(at.y + size.height / 2);
    return left <= point.x && point.x <= right && bottom <= point.y && point.y <= top;
}
