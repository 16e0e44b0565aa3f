/*
 * Draws the winners' list: init builds the background with its title and button, and setData turns
 * a server reply into one label per entry. These are all children of the background, so they are
 * placed in its unscaled coordinates and change size with it. setData may be called again with a
 * newer reply, but does nothing without the background that init makes.
 */
#include "view/ui/dial/DialPlayerListView.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "net/DialModel.h"
#include "net/JsonRead.h"
#include "tools/FormatString.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialPanelParts.h"

#include <cstdlib>

namespace {
constexpr float kHeightShare = 0.8f;
constexpr float kTitleSize = 30;
constexpr float kRowSize = 26;
}  // namespace

bool DialPlayerListView::init() {
    if (!engine::Sprite::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* bg = dialparts::picture(GameConfig::dial_s_playerListBg);
    bg->setAnchorPoint({1, 1});
    bg->setPosition(win.width, win.height);
    const engine::Size size = bg->getContentSize();
    // The height is set to a share of the window's and the width follows: in a 640 high window a
    // picture 1024 high gets 640 * 0.8 / 1024 = 0.5.
    if (size.height > 0) bg->setScale(win.height * kHeightShare / size.height);
    addChild(bg);
    m_pBg = bg;
    engine::Label* title = engine::Label::create("中奖玩家列表", GameConfig::GAME_FONT, kTitleSize);
    title->setColor(dialparts::kTextColour);
    title->setPosition(size.width / 2, size.height - 25);
    bg->addChild(title);
    auto* own = engine::MenuItemImage::create(GameConfig::dial_s_prizeBtn_up, GameConfig::dial_s_prizeBtn_up,
                                              [this](engine::Ref*) { onSelfInfoClick(); }, true);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    if (own) {
        own->setPosition(size.width / 2, 45);
        menu->addChild(own);
    }
    bg->addChild(menu);
    return true;
}

void DialPlayerListView::setData(const Json::Value& reply) {
    engine::Sprite* bg = m_pBg.get();
    if (!bg) return;
    // The old rows go before the reply is examined, so a reply whose "info" is not an array leaves
    // the list empty.
    for (const auto& row : m_rows) row->removeFromParent();
    m_rows.clear();
    const engine::Size size = bg->getContentSize();
    const int top = static_cast<int>(size.height - 60);
    const Json::Value& info = reply["info"];
    if (!info.isArray()) return;
    int i = 0;
    for (const Json::Value& entry : info) {
        // The prize id is read as text; atoi makes 0 of anything that does not start with a
        // number.
        const std::string prize = jsonread::Text(entry, "prize");
        const char* name = DialModel::GetInstance()->getPrizeNameByID(std::atoi(prize.c_str()));
        const std::string line =
            tools::formatString("%s: %s", jsonread::Text(entry, "nickname").c_str(), name ? name : "");
        engine::Label* label = engine::Label::create(line, GameConfig::GAME_FONT, kRowSize,
                                                     {size.width * bg->getScaleX() - 30, 60},
                                                     engine::TextHAlignment::Left);
        label->setColor(dialparts::kTextColour);
        label->setAnchorPoint({0, 1});
        // The label hangs from its top left corner. On a picture 700 high top is 640, so the rows
        // start at 640, 580, 520 and so on.
        label->setPosition(10, top - i * kRowStep);
        bg->addChild(label);
        m_rows.emplace_back(label);
        ++i;
    }
}

void DialPlayerListView::onSelfInfoClick() {
    DialGameView* screen = DialGameView::GetInstance();
    // The click is ignored while the address, congratulation or rule panel is open, so two panels
    // do not overlap.
    if (!screen || screen->getAddressPanel() || screen->getCongratPanel() || screen->getRulePanel()) return;
    screen->showSelfInfoPanel();
}
