/*
 * Shows the rules board in the middle of the window and hands closing over to DialGameView, which
 * removes the panel.
 */
#include "view/ui/dial/DialRuleView.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialPanelParts.h"

bool DialRuleView::init() {
    if (!engine::Layer::init()) return false;
    dialparts::addMask(this);
    const float H = engine::Director::getInstance()->getWinSize().height;
    engine::Sprite* board = dialparts::addBoard(this, GameConfig::dial_s_ruleBg, 1);
    const engine::Size size = board->getContentSize();
    // Only a picture taller than the window is scaled: 800 high in a 640 high window gives 0.8,
    // while a smaller one keeps its size.
    if (size.height > H) board->setScale(H / size.height);
    dialparts::addCloseMenu(board, {size.width, size.height}, {1, 1}, [this] { onCloseBtnClick(); });
    return true;
}

void DialRuleView::onCloseBtnClick() {
    if (DialGameView* screen = DialGameView::GetInstance()) screen->removeRuleView();
}
