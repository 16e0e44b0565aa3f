/*
 * Keeps one number, the open war, and turns it into the caption of a layer that covers the window.
 * Opening or clearing a war changes the number and then calls refreshCaption, and the back button
 * reads it to tell a level map from the war cards.
 */
#include "view/scene/WarBoardStandIn.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "view/scene/TownScene.h"
#include "view/widget/MyMenu1.h"

#include <string>

namespace {
constexpr int kCaptionTag = 1;
constexpr int kFirstCardTag = 4;  // war 1's card; war n's is n + 3
}  // namespace

bool WarBoardStandIn::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor({20, 24, 40, 230}, window.width, window.height)) return false;
    addChild(engine::Label::create("", "Arial", 40), 1, kCaptionTag);
    getChildByTag(kCaptionTag)->setPosition({window.width / 2, window.height / 2});
    if (auto* backItem = engine::MenuItemImage::create("warselect/backTownBtn", "warselect/backTownBtn",
                                                       [this](engine::Ref*) { back(); }, true)) {
        backItem->setAnchorPoint({1, 1});
        backItem->setPosition({window.width - 10, window.height - 20});
        MyMenu1* menu = MyMenu1::create({backItem});
        menu->setPosition({0, 0});
        addChild(menu, 2);
    }
    refreshCaption();
    return true;
}

void WarBoardStandIn::SelectWarBoardClear() {
    m_iOpenWar = 0;
    refreshCaption();
}

// A slide starts one full window width to the right and ends at 0.
void WarBoardStandIn::ShowPanel(float seconds) {
    const float width = engine::Director::getInstance()->getWinSize().width;
    if (seconds <= 0) {
        setPosition({0, 0});
        return;
    }
    setPosition({width, 0});
    runAction(engine::MoveTo::create(seconds, {0, 0}));
}

// Card 4 gives 4 - 4 + 1 = war 1, card 6 gives war 3. A tag below 4 gives 0 or less, which shows
// as the war cards.
void WarBoardStandIn::WarSelect(int cardTag, float) {
    m_iOpenWar = cardTag - kFirstCardTag + 1;
    refreshCaption();
}

void WarBoardStandIn::refreshCaption() {
    auto* caption = dynamic_cast<engine::Label*>(getChildByTag(kCaptionTag));
    if (!caption) return;
    if (m_iOpenWar > 0) caption->setString("第" + std::to_string(m_iOpenWar) + "战役 关卡地图");
    else caption->setString(GameConfig::IsCurWarNew ? "战役选择（新战役）" : "战役选择");
}

void WarBoardStandIn::back() {
    // From a level map, back leads to the war cards; a second press closes the board.
    if (m_iOpenWar > 0) {
        SelectWarBoardClear();
        return;
    }
    auto* town = dynamic_cast<TownScene*>(getParent());
    // The parent is fetched before the removal, which cuts the link, and the reference keeps this
    // object alive until the function ends.
    engine::RefPtr<WarBoardStandIn> keep(this);
    removeFromParent();
    if (town) town->setCanTouch(true);
    engine::NotificationCenter::getInstance().postNotification("SwitchMenuStateEnable");
}
