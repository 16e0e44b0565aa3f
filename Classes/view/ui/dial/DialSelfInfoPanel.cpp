/*
 * Lists the player's own prizes in a scrolling table. init builds the frame and sends the request;
 * setData later receives the list, keeps it in m_pList and creates the table, which calls back
 * into this object for the row count, cell size and cells. A physical prize in the list adds a
 * button that swaps this panel for the address form. Closing and swapping both go through
 * DialGameView.
 */
#include "view/ui/dial/DialSelfInfoPanel.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "net/DialModel.h"
#include "tools/FormatString.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialPanelParts.h"
#include "vo/DialSelfPrizeVO.h"

namespace {
constexpr float kBoardShare = 0.7f;
constexpr float kTextSize = 30;
constexpr engine::Size kTableSize{600, 300};
constexpr engine::Size kCellSize{600, 70};
constexpr engine::Vec2 kTablePos{50, 40};
}  // namespace

bool DialSelfInfoPanel::init() {
    if (!engine::Layer::init()) return false;
    dialparts::addMask(this);
    const float W = engine::Director::getInstance()->getWinSize().width;
    // addBoard wants the scale up front, so the picture is loaded once just to measure its width;
    // the probe gets no parent. With a window 1000 wide and a picture 1400 wide the scale is 700 /
    // 1400 = 0.5.
    engine::Sprite* probe = dialparts::picture(GameConfig::dial_s_infoBg);
    const float width = probe->getContentSize().width;
    engine::Sprite* bg = dialparts::addBoard(this, GameConfig::dial_s_infoBg, width > 0 ? W * kBoardShare / width : 1);
    m_pBg = bg;
    const engine::Size size = bg->getContentSize();
    m_pMenu = dialparts::addCloseMenu(bg, {size.width, size.height}, {0.5f, 0.5f}, [this] { onCloseBtnClick(); });
    DialModel::GetInstance()->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
    return true;
}

void DialSelfInfoPanel::setData(engine::Array* prizes) {
    engine::Sprite* bg = m_pBg.get();
    if (!bg) return;
    if (!prizes) {
        // Repeated null replies must not stack a second label on the first.
        if (m_bShowsNone) return;
        engine::Label* none = engine::Label::create("没有中奖信息", GameConfig::GAME_FONT, kTextSize);
        none->setColor(dialparts::kTextColour);
        none->setAnchorPoint({0, 1});
        none->setPosition(50, bg->getContentSize().height - 100);
        bg->addChild(none);
        m_bShowsNone = true;
        return;
    }
    if (prizes->empty()) return;
    // Must be set before the table is created and reloaded, since the data source methods read the
    // list from here. The reference also keeps the array alive while the table scrolls.
    m_pList = prizes;
    bool physical = false;
    // An obj of 1 marks a physical prize. The whole list is searched, not just the rows shown, so
    // one in tenth place still brings up the address button.
    for (std::size_t i = 0; i < prizes->count(); ++i)
        if (auto* prize = dynamic_cast<DialSelfPrizeVO*>(prizes->at(i)); prize && prize->obj == 1) physical = true;
    // Each list gets a new table; without this the old one would stay beneath it.
    if (engine::TableView* old = m_pTable.get()) old->removeFromParent();
    engine::TableView* table = engine::TableView::create(this, kTableSize);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::VerticalFillOrder::TopDown);
    table->setPosition(kTablePos);
    table->setDelegate(this);
    bg->addChild(table);
    table->reloadData();
    m_pTable = table;
    if (physical && !m_bAddressButton) {
        auto* address = engine::MenuItemImage::create(GameConfig::dial_s_addressBtn_up, GameConfig::dial_s_addressBtn_down,
                                                      [this](engine::Ref*) { onModifyBtnClick(); }, true);
        // The flag is set only once the button is in the menu, so if that fails the next list
        // tries again, and after success no second button is added.
        if (address && m_pMenu) {
            address->setPosition(bg->getContentSize().width - 150, 80);
            m_pMenu->addChild(address);
            m_bAddressButton = true;
        }
    }
}

// Gives an empty text for a null list or an object of another type. The index is not checked here:
// it has to stay below the count that numberOfCellsInTableView reports.
std::string DialSelfInfoPanel::rowText(const engine::Array* prizes, unsigned index) {
    const auto* prize = prizes ? dynamic_cast<const DialSelfPrizeVO*>(prizes->at(index)) : nullptr;
    if (!prize) return {};
    const char* name = DialModel::GetInstance()->getPrizeNameByID(prize->prizeId);
    return tools::formatString("%s: %s", prize->time ? prize->time->getCString() : "", name ? name : "");
}

unsigned DialSelfInfoPanel::numberOfCellsInTableView(engine::TableView*) {
    const unsigned count = m_pList ? static_cast<unsigned>(m_pList->count()) : 0;
    // Caps the count at kMaxRows: 8 prizes give 8 rows, 9 give 9 and 12 give 9.
    return count > kMaxRows - 1 ? kMaxRows : count;
}

engine::Size DialSelfInfoPanel::cellSizeForTable(engine::TableView*) { return kCellSize; }

engine::TableViewCell* DialSelfInfoPanel::tableCellAtIndex(engine::TableView* table, unsigned index) {
    const std::string text = rowText(m_pList.get(), index);
    // A recycled cell already holds a label under kLabelTag, so only its text changes. New cells
    // must set that tag, or their rows would keep stale text when reused.
    if (engine::TableViewCell* reused = table->dequeueCell()) {
        if (auto* label = dynamic_cast<engine::Label*>(reused->getChildByTag(kLabelTag))) label->setString(text);
        return reused;
    }
    DIalSelfInfoCell* cell = DIalSelfInfoCell::create();
    engine::Label* label = engine::Label::create(text, GameConfig::GAME_FONT, kTextSize);
    label->setColor(dialparts::kTextColour);
    label->setAnchorPoint({0, 0});
    label->setTag(kLabelTag);
    cell->addChild(label);
    return cell;
}

void DialSelfInfoPanel::onCloseBtnClick() {
    if (DialGameView* screen = DialGameView::GetInstance()) screen->removeSelfInfoPanel();
}

void DialSelfInfoPanel::onModifyBtnClick() {
    DialGameView* screen = DialGameView::GetInstance();
    if (!screen) return;
    // Removing the panel may destroy this object, so only the local screen pointer is used
    // afterwards.
    screen->removeSelfInfoPanel();
    screen->showAddrsssPanel();
}
