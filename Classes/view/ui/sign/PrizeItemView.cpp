/*
 * Draws one prize tile from its record. initData fixes the tile's size and must come before
 * setData, which stores the record and has updateView rebuild the whole picture from it. The icon,
 * shade and stamp are children of the base and scale with it, while the days label sits on the
 * tile itself.
 */
#include "view/ui/sign/PrizeItemView.h"

#include "app/GameConfig.h"
#include "tools/FormatString.h"

namespace {
constexpr float kIconScale = 0.7f;
// On the prize's picture, below the caption painted at its head.
constexpr float kStampY = 45, kStampScale = 0.4f;
constexpr float kDaysSize = 22;
constexpr engine::Color3B kDaysColour{255, 241, 135};

engine::Sprite* picture(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    return sprite ? sprite : engine::Sprite::create();
}
}  // namespace

engine::Sprite* PrizeItemView::addBase() {
    engine::Sprite* base = picture(GameConfig::s_itemBottom);
    // Standing on the strip's foot, inside the window.
    base->setAnchorPoint({0.5f, 0});
    base->setPosition(m_iWidth / 2.0f, 0);
    const float width = base->getContentSize().width;
    // Fits the base to the tile's width: a picture 200 wide on a tile of 100 gets 0.5, and an icon
    // on it at 0.7 then appears at 0.35.
    if (width > 0) base->setScale(m_iWidth / width);
    addChild(base);
    m_pBottom = base;
    return base;
}

void PrizeItemView::initData(const engine::Size& size) {
    m_iWidth = static_cast<int>(size.width);
    m_iHeight = static_cast<int>(size.height);
    addBase();
}

void PrizeItemView::setData(PrizeItemVO* record) {
    m_pData = record;
    // updateView reads the record without a null test, so it runs only when there is one; a null
    // record leaves the last picture standing.
    if (record) updateView();
}

void PrizeItemView::updateView() {
    removeAllChildren();
    // Both are redrawn only for some statuses. Clearing them keeps hasShade and hasStamp from
    // answering for the previous drawing.
    m_pShade.reset();
    m_pStamp.reset();
    engine::Sprite* base = addBase();
    const engine::Size baseSize = base->getContentSize();
    const engine::Vec2 iconAt{baseSize.width / 2, baseSize.height / 2 - 10};
    engine::Sprite* icon = picture(tools::formatString("sign/%d", m_pData->no));
    icon->setAnchorPoint({0.5f, 0});
    icon->setPosition(iconAt);
    icon->setScale(kIconScale);
    base->addChild(icon);
    m_pIcon = icon;
    // The shade takes the icon's position and scale so that it covers it. It is drawn for too few
    // days (-1) and for a claimed prize (1); a claimable one (0) shows the bare icon.
    if (m_pData->status == -1 || m_pData->status == 1) {
        engine::Sprite* shade = picture(GameConfig::s_prizeItemBg);
        shade->setAnchorPoint({0.5f, 0});
        shade->setPosition(iconAt);
        shade->setScale(kIconScale);
        base->addChild(shade);
        m_pShade = shade;
    }
    if (m_pData->status == 1) addStamp();
    engine::Label* days =
        engine::Label::create(tools::formatString("连续%d天", m_pData->sign), GameConfig::GAME_FONT, kDaysSize);
    days->setColor(kDaysColour);
    days->setAnchorPoint({0.5f, 0});
    days->setPosition(m_iWidth / 2.0f, 3);
    addChild(days);
    m_pDaysLabel = days;
}

void PrizeItemView::addStamp() {
    engine::Sprite* base = m_pBottom.get();
    if (!base) return;
    engine::Sprite* stamp = picture(GameConfig::s_wasGet);
    stamp->setPosition(base->getContentSize().width / 2, kStampY);
    stamp->setScale(kStampScale);
    base->addChild(stamp);
    m_pStamp = stamp;
}

// Marks the record first, so a later updateView draws the stamp again. The test keeps a second
// call from adding another stamp.
void PrizeItemView::changeToReceived() {
    if (m_pData) m_pData->status = 1;
    if (!m_pStamp) addStamp();
}

// Uses the scale, so it gives the width on the tile rather than the picture's own; without a base
// it is 0.
int PrizeItemView::getWidth() const {
    const engine::Sprite* base = m_pBottom.get();
    return base ? static_cast<int>(base->getContentSize().width * base->getScaleX()) : 0;
}

int PrizeItemView::getHeight() const {
    const engine::Sprite* base = m_pBottom.get();
    return base ? static_cast<int>(base->getContentSize().height) : 0;
}
