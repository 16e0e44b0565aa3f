/*
 * Builds the list dialog's card table for one kind and answers the table's size, count, cell and
 * touch calls by that kind. Store touches lead to a purchase or a payment box. Upgrade card
 * touches start a turn in two halves: turnCard narrows the visible face, and a timer then calls
 * CellTouchCallBack to widen the other. The turning indices and the index-to-cell map live in
 * CommonDialog, outside the layer, so a cell that is filled again must update both.
 */
#include "view/ui/TableViewTestLayer.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/ScaleTo.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/StoreIndex.h"
#include "view/ui/UiParts.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ScaledTableView.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <algorithm>
#include <cmath>
#include <cstring>

float TableViewTestLayer::m_sx = 1;
float TableViewTestLayer::m_sy = 1;

namespace {

// The tests compare ranges, so the order of the DIALOG_ constants matters: one placed between
// barracks and fortifications would count as an upgrade list.
bool upgradeKind(int kind) { return kind >= DIALOG_BARRACKS && kind <= DIALOG_FORTIFICATIONS; }
bool verticalKind(int kind) { return kind == DIALOG_RANK || kind == DIALOG_FRIENDS_RANK || kind == DIALOG_ACHIEVEMENTS; }
bool hasTable(int kind) { return (kind >= DIALOG_BARRACKS && kind <= DIALOG_ACHIEVEMENTS); }

std::size_t upgradeListSize(int kind) {
    ConfigData* profile = ConfigData::GetInstance();
    switch (kind) {
        case DIALOG_BARRACKS: return profile->GetCurBarrackInfoVec().size();
        case DIALOG_HEROES: return profile->GetCurHeroInfoVec().size();
        case DIALOG_SKILLS: return profile->GetCurSkillInfoVec().size();
        // Any other kind ends up here, so callers check upgradeKind first.
        default: return profile->GetCurFortifacationInfoVec().size();
    }
}

bool onChannel(const char* channel) { return std::strcmp(GameConfig::CURRENT_APP_CHANLE, channel) == 0; }

}  // namespace

TableViewTestLayer* TableViewTestLayer::create(int kind, float sx, float sy) {
    auto* layer = new TableViewTestLayer();
    // Set before InitTableView, because viewSize and the data source methods choose by m_iKind.
    layer->m_iKind = kind;
    if (!layer->init() || !layer->InitTableView(kind, sx, sy)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool TableViewTestLayer::init() {
    if (!engine::Layer::init()) return false;
    // Resets the shared scales, so init has to run before InitTableView stores the real ones.
    m_sx = 1;
    m_sy = 1;
    return true;
}

engine::Size TableViewTestLayer::viewSize() const {
    const float w = verticalKind(m_iKind) ? 820 : 1024;
    const float h = verticalKind(m_iKind) ? 445 : 505;
    // Fractions are cut off: at a scale of 0.75 the height 505 gives 378.75 and becomes 378.
    return {std::trunc(w * m_sx), std::trunc(h * m_sy)};
}

bool TableViewTestLayer::InitTableView(int kind, float sx, float sy) {
    if (!hasTable(kind)) return false;
    // The scales go in before viewSize() is called below, since it multiplies by them.
    m_sx = sx;
    m_sy = sy;
    const auto direction = verticalKind(kind) ? engine::ScrollDirection::Vertical : engine::ScrollDirection::Horizontal;
    ScaledTableView* table = ScaledTableView::create(this, viewSize(), nullptr, direction, sx, sy, kind);
    if (!table) return false;
    table->setDelegate(this);
    if (upgradeKind(kind)) table->setContentOffset(ConfigData::GetInstance()->getMapPos(), false);
    addChild(table);
    m_pTable = table;
    return true;
}

engine::Size TableViewTestLayer::cellSizeForTable(engine::TableView*) {
    const float height = engine::Director::getInstance()->getWinSize().height;
    // Sizes follow the window height against a base of 768, except the fixed row height of 75. At
    // a height of 384 a vertical kind gets rows of 404 x 75 and a horizontal kind gets cards 252.5
    // high.
    if (verticalKind(m_iKind)) return {height * 808 / 768, 75};
    return {310 / m_sx * m_sy, height * 505 / 768};
}

unsigned TableViewTestLayer::numberOfCellsInTableView(engine::TableView*) {
    // An upgrade list shows at least 3 cells, so with 1 entry the indices 1 and 2 lie past the end
    // of the list.
    if (upgradeKind(m_iKind)) return static_cast<unsigned>(std::max<std::size_t>(upgradeListSize(m_iKind), 3));
    switch (m_iKind) {
        case DIALOG_RANK:
        case DIALOG_FRIENDS_RANK: return 10;
        case DIALOG_STORE: return static_cast<unsigned>(storeindex::shopPositions().size());
        default: return 1;
    }
}

engine::TableViewCell* TableViewTestLayer::tableCellAtIndex(engine::TableView* table, unsigned index) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = CustomTableViewCell::create();
    // Runs for new and reused cells alike, as a reused one may last have shown another index.
    CommonDialog::SetScrollViewEach(this, m_iKind, cell, index);
    const int key = static_cast<int>(index);
    // A turn under way on the index is dropped with the faces it was turning.
    std::vector<int>& turning = CommonDialog::getTouchCellList();
    // With the index gone, a pending CellTouchCallBack for it returns early instead of turning the
    // fresh faces.
    turning.erase(std::remove(turning.begin(), turning.end(), key), turning.end());
    CommonDialog::getCellMap()[key] = cell;
    return cell;
}

void TableViewTestLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The tutorial is asked first, with step 1; when it answers true the touch goes no further.
    if (!cell || CSingleton<CTeachingMgr>::instance()->OnTownSceneBarracksSelectPannel(1)) return;
    if (m_iKind == DIALOG_STORE) {
        storeTouched(cell->getIdx());
        return;
    }
    if (upgradeKind(m_iKind)) turnCard(cell);
}

void TableViewTestLayer::storeTouched(unsigned index) {
    // Translates the cell index into a position in the exchange list: with positions {2, 5}, a
    // touch on cell 1 buys position 5.
    const std::vector<int> positions = storeindex::shopPositions();
    if (index >= positions.size()) return;
    const int position = positions[index];
    const ExchangeVO* item = storeindex::entryAt(position);
    if (!item) return;
    ConfigData* profile = ConfigData::GetInstance();
    // On these four channels an entry of either type is bought at once. Elsewhere gold for money
    // first opens a box that asks how to pay.
    for (const char* channel : {GameConfig::APP_CHANLE_MM, GameConfig::APP_CHANLE_LENOVO, GameConfig::APP_CHANLE_TENCENT,
                                GameConfig::APP_CHANLE_Baidu}) {
        if (onChannel(channel)) {
            profile->ShopBuy(position);
            return;
        }
    }
    if (item->getType() == EXCHANGE_GOLD_FOR_MONEY) {
        // The box receives only a type and a text, so the chosen position is left in the profile
        // before it opens.
        profile->setCurIndex(position);
        KRMessageBox::showMsgBox(MSG_TYPE_SHOP_GOLD, "请选择以下方式购买金条:");
    } else if (item->getType() == EXCHANGE_SILVER_FOR_GOLD) {
        profile->ShopBuy(position);
    }
}

void TableViewTestLayer::turnCard(engine::TableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    std::vector<int>& turning = CommonDialog::getTouchCellList();
    // A card already turning takes no second turn until its first has ended.
    if (std::find(turning.begin(), turning.end(), index) != turning.end()) return;
    engine::Node* front = cell->getChildByTag(CommonDialog::kFrontTag);
    engine::Node* back = cell->getChildByTag(CommonDialog::kBackTag);
    if (!front || !back) return;
    engine::Node* shown = nullptr;
    // The step reported to the tutorial: 2 when the front is turned away, 3 when the back is.
    int callback = 0;
    if (front->isVisible() && !back->isVisible()) {
        shown = front;
        callback = 2;
    } else if (back->isVisible() && !front->isVisible()) {
        shown = back;
        callback = 3;
    } else {
        // Two visible or two hidden faces give no side to turn. The index has not been marked yet,
        // so the card stays free for later touches.
        return;
    }
    turning.push_back(index);
    // The face narrows to nothing while it moves to this x, so it folds towards one line. With
    // m_sx 2 and m_sy 1 the line is at 75.
    const float middle = 150 / m_sx * m_sy;
    shown->runAction(engine::Spawn::create(engine::ScaleTo::create(kTurnSeconds, 0, shown->getScaleY()),
                                           engine::MoveTo::create(kTurnSeconds, {middle, 0})));
    // Held weakly because the layer may be gone when the timer fires.
    engine::WeakRef<TableViewTestLayer> self(this);
    cell->scheduleOnce("TableViewTestLayer::CellTouchCallBack", [self, index](float) {
        if (TableViewTestLayer* layer = self.get()) layer->CellTouchCallBack(index);
    }, kTurnSeconds);
    CSingleton<CTeachingMgr>::instance()->OnTownSceneBarracksSelectPannel(callback);
}

void TableViewTestLayer::CellTouchCallBack(int index) {
    std::vector<int>& turning = CommonDialog::getTouchCellList();
    const auto at = std::find(turning.begin(), turning.end(), index);
    if (at == turning.end()) return;
    // Unmarked before the early return below, so a missing cell or face does not leave the index
    // blocked.
    turning.erase(at);
    const auto found = CommonDialog::getCellMap().find(index);
    engine::TableViewCell* cell = found == CommonDialog::getCellMap().end() ? nullptr : found->second.get();
    engine::Node* front = cell ? cell->getChildByTag(CommonDialog::kFrontTag) : nullptr;
    engine::Node* back = cell ? cell->getChildByTag(CommonDialog::kBackTag) : nullptr;
    if (!front || !back) return;
    // The first half changed only scale and position, so visibility still tells which face is
    // being turned away.
    const bool toBack = front->isVisible();
    engine::Node* grow = toBack ? back : front;
    engine::Node* hide = toBack ? front : back;
    grow->setVisible(true);
    // Starts with no width on the fold line and widens to its resting place: with m_sx 2 and m_sy
    // 1 it goes from x 75 to 7.5 and ends at a horizontal scale of 0.5.
    grow->setScaleX(0);
    grow->setPosition({150 / m_sx * m_sy, 0});
    grow->runAction(engine::Spawn::create(engine::ScaleTo::create(kTurnSeconds, 1 / m_sx * m_sy, 1),
                                          engine::MoveTo::create(kTurnSeconds, {15 / m_sx * m_sy, 0})));
    // The hidden face stays narrowed; the next turn sets its scale and position again before
    // showing it.
    hide->stopAllActions();
    hide->setVisible(false);
}

void TableViewTestLayer::TableViewMove(float dx, float duration) {
    if (ScaledTableView* table = m_pTable.get()) table->ContentMove(dx, duration);
}
