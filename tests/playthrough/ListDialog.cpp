/*
 * Works the list dialog by touch alone: open() taps and waits for the cards, inView() drags one
 * into reach, close() taps the dialog away. The dialog is looked up afresh through
 * CommonDialog::GetInstance(), which is null once it has closed, and frames run through the
 * caller's step function.
 */
#include "ListDialog.h"

#include "app/GameConfig.h"
#include "engine/Sprite.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/widget/ScaledTableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;

constexpr double kDialogSeconds = GameConfig::PANEL_CHANGE_TIME + 0.05;
constexpr int kMostDrags = 12;
constexpr float kDragStep = 30;  // points a frame, as a finger slides
constexpr int kMostSettleFrames = 240;
constexpr int kFinger = 3;

// Null while there is no dialog or it has no card table yet, which lets open() poll it.
ScaledTableView* openTable() {
    const CommonDialog* dialog = CommonDialog::GetInstance();
    return dialog && dialog->getCardTable() ? dialog->getCardTable()->GetTableView() : nullptr;
}

}  // namespace

void ListDialogHands::run(double seconds) {
    for (int frame = static_cast<int>(std::ceil(seconds * 60)); frame > 0; --frame) m_step();
}

void ListDialogHands::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(HeadlessApp::isTappable(node));
    m_app.tap(HeadlessApp::worldCenter(node));
}

void ListDialogHands::open(const engine::Node* opener, int kind, double seconds) {
    ASSERT_NO_FATAL_FAILURE(tap(opener));
    // Stops early once the table exists; a timeout is caught by the assertions after the panel has
    // had time to slide.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !openTable(); ++frame) m_step();
    run(kDialogSeconds);
    const CommonDialog* dialog = CommonDialog::GetInstance();
    ASSERT_NE(dialog, nullptr) << "a tap opens list " << kind;
    ASSERT_EQ(dialog->getKind(), kind);
    ASSERT_NE(dialog->getCardTable(), nullptr) << "list " << kind << " shows its cards";
}

void ListDialogHands::close() {
    CommonDialog* dialog = CommonDialog::GetInstance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(tap(HeadlessApp::findByPicture(dialog->getBoard(), "CommonUI/closenew")));
    run(kDialogSeconds);
    ASSERT_EQ(CommonDialog::GetInstance(), nullptr) << "the close button closes the list";
}

// Looks first and drags only if needed, up to kMostDrags times with a last look after the final
// drag. `part` may return null, which counts as not in view.
engine::Node* ListDialogHands::inView(unsigned index, const std::function<engine::Node*(engine::TableViewCell&)>& part) {
    ScaledTableView* view = openTable();
    if (!view) return nullptr;
    TableViewTestLayer* table = CommonDialog::GetInstance()->getCardTable();
    for (int drag = 0;; ++drag) {
        // The map keeps the cell an index was last built on, which may show another index since.
        engine::TableViewCell* cell = CommonDialog::getCellMap()[static_cast<int>(index)].get();
        if (engine::Node* picked = cell && cell->getIdx() == index ? part(*cell) : nullptr;
            picked && HeadlessApp::isTappable(picked))
            return picked;
        if (drag == kMostDrags) return nullptr;
        // A finger slides the card's middle to the view's middle, then lifts once still, so the
        // lift starts no fling.
        const float cardMiddle =
            view->offsetFromIndex(index).x + table->cellSizeForTable(view).width / 2 + view->getContentOffset().x;
        const engine::Rect rect = view->getViewRect();
        // Turns a distance in the view's own units into screen points. With a view 400 wide shown
        // 200 wide and the card's middle at 500, dx is (200 - 500) * 200 / 400 = -150.
        const float dx = (view->getViewSize().width / 2 - cardMiddle) * rect.size.width / view->getViewSize().width;
        const engine::Vec2 from{rect.midX(), rect.midY()};
        m_app.touchDown(kFinger, from);
        // Those 150 points take 5 moves of 30; a zero distance still makes one move.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(dx) / kDragStep)));
        for (int i = 1; i <= steps; ++i) m_app.touchMove(kFinger, from + engine::Vec2{dx * float(i) / float(steps), 0});
        for (int i = 0; i < 3; ++i) m_app.touchMove(kFinger, from + engine::Vec2{dx, 0});
        m_app.touchUp(kFinger, from + engine::Vec2{dx, 0});
        // The cell is looked up again only after the list has come to rest, or after 240 frames at
        // most.
        for (int frame = 0; frame < kMostSettleFrames && (view->isFlinging() || view->isAnimating()); ++frame) m_step();
    }
}

}  // namespace playthrough
