/*
 * Builds the common frame of a panel in a fixed order: the mask, then the board, then the close
 * menu, which needs the board as its parent. addMask and addBoard get their images through
 * picture(), so both carry on with an empty sprite when an image cannot be made.
 */
#include "view/ui/dial/DialPanelParts.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MenuItemImage.h"

namespace dialparts {

engine::Sprite* picture(const char* name, bool addExtension) {
    engine::Sprite* sprite = engine::Sprite::create(name, addExtension);
    return sprite ? sprite : engine::Sprite::create();
}

void addMask(engine::Node* parent) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* mask = picture(GameConfig::dial_s_mask, false);
    mask->setAnchorPoint({0, 0});
    const engine::Size size = mask->getContentSize();
    // The empty fallback sprite may have no size, and the scales divide by it. A 100 by 50 mask in
    // a 1000 by 600 window is scaled by 10 and 12.
    if (size.width > 0 && size.height > 0) {
        mask->setScaleX(win.width / size.width);
        mask->setScaleY(win.height / size.height);
    }
    parent->addChild(mask);
}

engine::Sprite* addBoard(engine::Node* parent, const char* name, float scale) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* board = picture(name);
    board->setPosition(win.width / 2, win.height / 2);
    board->setScale(scale);
    parent->addChild(board);
    return board;
}

engine::Menu* addCloseMenu(engine::Sprite* board, engine::Vec2 at, engine::Vec2 anchor, std::function<void()> onClose) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    board->addChild(menu);
    auto* close = engine::MenuItemImage::create(GameConfig::dial_s_close_up, GameConfig::dial_s_close_down,
                                                [onClose](engine::Ref*) { onClose(); }, true);
    // If the button cannot be made the menu still comes back, empty, so callers can add items of
    // their own to it.
    if (close) {
        close->setAnchorPoint(anchor);
        close->setPosition(at);
        menu->addChild(close);
    }
    return menu;
}

}  // namespace dialparts
