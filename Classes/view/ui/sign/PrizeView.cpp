/*
 * Runs the strip of monthly prizes. initData builds the board, the banner with the count of days,
 * and a menu of tiles filled with temporary records; updatePrizeViews later replaces those with
 * real ones. Each tile is a menu item whose normal and pressed images are two PrizeItemViews
 * sharing one record, and a tap goes to requestGetPrize, which acts on that record's status.
 * Server requests are left to ViewContainer.
 */
#include "view/ui/sign/PrizeView.h"

#include "app/GameConfig.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/KRMessageBox.h"

namespace {

// A weak reference: it does not keep the strip alive, so a created strip must be given a parent,
// and GetInstance gives null once it is gone.
engine::WeakRef<PrizeView> s_instance;

constexpr float kBannerFromTop = 8;
constexpr float kBannerScaleY = 1.2f;
constexpr engine::Vec2 kEveryDayPos{145, 40};
constexpr float kEveryDayScaleX = 0.8f;
constexpr engine::Vec2 kContinuePos{180, 37};
constexpr float kContinueSize = 35;
constexpr int kTileGap = 10;
constexpr int kFirstTileX = 6;

engine::Sprite* picture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

PrizeView* PrizeView::CreateInstance() {
    PrizeView* created = engine::createAutoreleased<PrizeView>();
    s_instance = created;
    return created;
}

PrizeView* PrizeView::GetInstance() { return s_instance.get(); }

void PrizeView::DestoryInstance() {
    if (!s_instance) return;
    PrizeView* strip = s_instance.get();
    // Cleared first, so GetInstance no longer finds the strip while it is taken apart.
    // removeFromParent comes last because it may release the final reference.
    s_instance.reset();
    strip->removeAllChildren();
    strip->removeFromParent();
}

void PrizeView::initData(const engine::Size& size) {
    m_iWidth = static_cast<int>(size.width);
    m_iHeight = static_cast<int>(size.height);
    engine::Sprite* board = picture(GameConfig::s_downBg);
    board->setAnchorPoint({0, 0});
    const engine::Size boardSize = board->getContentSize();
    if (boardSize.width > 0 && boardSize.height > 0) {
        board->setScaleX(m_iWidth / boardSize.width);
        board->setScaleY(m_iHeight / boardSize.height);
    }
    addChild(board);
    m_pBoard = board;

    engine::Sprite* banner = picture(GameConfig::s_continueSign);
    banner->setAnchorPoint({0, 1});
    // Measured in the board's own unscaled height, since the banner is its child and is stretched
    // along with it.
    banner->setPosition(5, boardSize.height - kBannerFromTop);
    banner->setScaleY(kBannerScaleY);
    board->addChild(banner);
    engine::Sprite* everyDay = picture(GameConfig::s_itemAlphaBg);
    everyDay->setAnchorPoint({0, 1});
    everyDay->setPosition(kEveryDayPos);
    everyDay->setScaleX(kEveryDayScaleX);
    banner->addChild(everyDay);
    // The text holds the place until setContinueDayInfo supplies the real one.
    engine::Label* days = engine::Label::create("XX", GameConfig::GAME_FONT, kContinueSize);
    days->setColor({51, 255, 0});
    days->setAnchorPoint({0.5f, 1});
    days->setPosition(kContinuePos);
    banner->addChild(days);
    m_pContinueLabel = days;

    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    addChild(menu);
    // Whole-number division, less the gap. If kTiles were 6, a strip 960 wide would give 160 - 10
    // = 150 for each side.
    const int side = m_iWidth / kTiles - kTileGap;
    const engine::Size tileSize{static_cast<float>(side), static_cast<float>(side)};
    for (int i = 0; i < kTiles; ++i) {
        PrizeItemVO* record = PrizeItemVO::create();
        record->no = i + 1;
        // Not claimable until the month record names the prize: a tap sends no claim of a stand-in.
        record->status = -1;
        // A menu item needs separate nodes for its two states. Each is sized by initData before
        // setData draws on it, and both get the same record, so a change of status is seen through
        // either.
        PrizeItemView* normal = PrizeItemView::create();
        normal->initData(tileSize);
        PrizeItemView* pressed = PrizeItemView::create();
        pressed->initData(tileSize);
        auto* item = engine::MenuItemSprite::create(normal, pressed, [this](engine::Ref* sender) {
            requestGetPrize(static_cast<engine::MenuItemSprite*>(sender));
        });
        item->setContentSize(tileSize);
        item->setAnchorPoint({0, 0});
        // Steps by the width the base really shows, which exists once initData has run. At a width
        // of 150 the tiles start at 6, 166, 326 and so on.
        item->setPosition(static_cast<float>((normal->getWidth() + kTileGap) * i + kFirstTileX), 0);
        normal->setData(record);
        pressed->setData(record);
        m_pTiles.emplace_back(item);
        menu->addChild(item);
    }
}

PrizeItemView* PrizeView::tile(int index) const {
    engine::MenuItemSprite* item = tileItem(index);
    return item ? dynamic_cast<PrizeItemView*>(item->getNormalImage()) : nullptr;
}

// Gives null for an index outside the tiles, which tile passes on to its callers.
engine::MenuItemSprite* PrizeView::tileItem(int index) const {
    return index >= 0 && index < static_cast<int>(m_pTiles.size()) ? m_pTiles[static_cast<std::size_t>(index)].get()
                                                                    : nullptr;
}

void PrizeView::setContinueDayInfo(const std::string& text) {
    if (engine::Label* label = m_pContinueLabel.get()) label->setString(text);
}

// Changes nothing on the strip itself; it only asks the screen, if there is one, to request
// today's record.
void PrizeView::addContinueDay() {
    if (ViewContainer* screen = ViewContainer::GetInstance()) screen->requestTodayRecord();
}

void PrizeView::updatePrizeViews(engine::Array* records) {
    if (!records) return;
    // Records and tiles are matched by position, and the shorter of the two ends the loop. An
    // entry of another type is skipped, leaving its tile as it was but not shifting the later
    // ones.
    for (std::size_t i = 0; i < records->count() && i < m_pTiles.size(); ++i) {
        auto* record = dynamic_cast<PrizeItemVO*>(records->at(i));
        if (!record) continue;
        engine::MenuItemSprite* item = m_pTiles[i].get();
        if (auto* normal = dynamic_cast<PrizeItemView*>(item->getNormalImage())) normal->setData(record);
        if (auto* pressed = dynamic_cast<PrizeItemView*>(item->getSelectedImage())) pressed->setData(record);
    }
}

// Compares addresses, not contents: another record with the same number does not match. Checking
// the normal image is enough, as both images are given the same record.
PrizeItemView* PrizeView::tileOf(const PrizeItemVO* record) const {
    for (int i = 0; i < kTiles; ++i)
        if (PrizeItemView* shown = tile(i); shown && shown->getData() == record) return shown;
    return nullptr;
}

void PrizeView::requestGetPrize(engine::MenuItemSprite* item) {
    auto* normal = item ? dynamic_cast<PrizeItemView*>(item->getNormalImage()) : nullptr;
    const PrizeItemVO* record = normal ? normal->getData() : nullptr;
    if (!record) return;
    // Only status 0 sends a claim; -1 and 1 just tell the player why not, and other values do
    // nothing. The status is not changed here, so until something else updates the record another
    // tap sends the claim again.
    switch (record->status) {
    case -1: KRMessageBox::showMsgBox(MSG_TYPE_TIP, "奖品所需的本月签到天数未凑齐"); break;
    case 0:
        if (ViewContainer* screen = ViewContainer::GetInstance()) screen->requestGetPrize(normal->getData());
        break;
    case 1: KRMessageBox::showMsgBox(MSG_TYPE_TIP, "奖品已经领取，不可重复领取"); break;
    default: break;
    }
}
