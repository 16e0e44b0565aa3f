// TableView headless: cell reuse, fill orders, taps against drags, bounds for degenerate lists.
#include "engine/Scene.h"
#include "engine/TableView.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Drives a TableView inside a headless app and checks which cells it keeps, where it places them
// and what it reports back. Rows feeds the table and records its callbacks; a test sets the count
// and cell size first, then reloads, steps a frame, scrolls or touches, and reads the record. The
// fixture builds a fresh scene and record per test, while the live-cell counter is static and
// shared by the whole process. Later tests use a data source that is itself a node, to cover
// objects that die or call back into the table while it is working.
struct CountedCell : TableViewCell {
    static inline int alive = 0;
    CountedCell() { ++alive; }
    ~CountedCell() override { --alive; }
};

// Data source and delegate in one, recording what the table asked and reported.
struct Rows : TableViewDataSource, TableViewDelegate {
    unsigned count = 1000;
    Size cell{200, 100};
    int created = 0;
    int recycled = 0;
    int scrolled = 0;
    std::vector<unsigned> touched;

    Size cellSizeForTable(TableView*) override { return cell; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    // Asks the queue first, so created counts only the times no recycled cell was on offer. A
    // fresh cell's first reference goes to the autorelease pool, so the table has to retain the
    // cell to keep it. The index is ignored: cells get their index and position from the table,
    // which is what the tests then check.
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        if (TableViewCell* reused = table->dequeueCell()) return reused;
        ++created;
        auto* fresh = new CountedCell();
        fresh->autorelease();
        return fresh;
    }
    void tableCellTouched(TableView*, TableViewCell* c) override { touched.push_back(c->getIdx()); }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    void scrollViewDidScroll(ScrollView*) override { ++scrolled; }
};

constexpr Vec2 kTablePosition{100, 100};
constexpr Size kViewSize{200, 400};

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        app.director().runWithScene(scene);
    }

    // Sets order, delegate and position before reloadData, then steps one frame so that the table
    // is laid out on return. The count and cell size in rows must be set before the call. The
    // scene owns the table; the pointer is good only while it stays a child.
    TableView* makeTable(VerticalFillOrder order = VerticalFillOrder::BottomUp) {
        TableView* table = TableView::create(&rows, kViewSize);
        table->setVerticalFillOrder(order);
        table->setDelegate(&rows);
        table->setPosition(kTablePosition);
        scene->addChild(table);
        table->reloadData();
        app.step();
        return table;
    }

    // The world point at the centre of a cell's slot in the view.
    Vec2 worldCentre(TableView* table, unsigned index) const {
        // offsetFromIndex gives the slot's lower-left corner in the container, so half a cell is
        // added. Converting through the container takes the scroll offset in: bottom-up row 4 has
        // its centre at content (100, 450), and with offset -250 that is (100, 200) in the view
        // and (200, 300) in the world.
        const Vec2 local = table->offsetFromIndex(index) + Vec2(rows.cell.width / 2, rows.cell.height / 2);
        return table->getContainer()->convertToWorldSpace(local);
    }

    // Members are destroyed in reverse order, so this has to stay declared before app.
    Rows rows;  // outlives the tables it feeds
    testsupport::HeadlessApp app;
    Scene* scene = nullptr;
};

TEST_F(TableViewTest, ReuseKeepsLiveCellsBoundedWhileScrollingAThousandRows) {
    TableView* table = makeTable();
    const float top = table->minContainerOffset().y;  // bottom-up: the first rows are at the bottom
    EXPECT_FLOAT_EQ(top, kViewSize.height - 1000 * rows.cell.height);
    // Starts at -99600, where rows 996 to 999 show, and climbs towards row 0. A step of 37 is
    // shorter than a row, so no row is skipped, and it lands at many different alignments within a
    // row.
    for (float y = top; y <= 0; y += 37) {
        table->setContentOffset(Vec2(0, y));
        const float seenFrom = -y, seenTo = -y + kViewSize.height;
        const auto first = static_cast<unsigned>(std::floor(seenFrom / rows.cell.height));
        // A row that only touches the view's upper edge does not count as shown, hence ceil minus
        // one. At y = -99600 the view ends at 100000, giving row 999; at y = -99563 it covers
        // 99563 to 99963, giving rows 995 to 999.
        const auto last = std::min(999u, static_cast<unsigned>(std::ceil(seenTo / rows.cell.height)) - 1);
        const auto& cells = table->visibleCells();
        ASSERT_EQ(cells.size(), last - first + 1) << "offset " << y;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->getIdx(), first + i);
            EXPECT_EQ(cells[i]->getPosition(), Vec2(0, static_cast<float>(first + i) * rows.cell.height));
            EXPECT_EQ(cells[i]->getParent(), table->getContainer());
        }
        // At most five rows overlap a 400-high view, so this leaves room for one spare cell.
        EXPECT_LE(CountedCell::alive, 6) << "offset " << y;
    }
    EXPECT_LE(rows.created, 6);
    // The last step is y = -33 with rows 0 to 4 showing, so the 995 rows above them have left the
    // view by then.
    EXPECT_GT(rows.recycled, 990);
}

TEST_F(TableViewTest, FillOrderDecidesWhereCellZeroSits) {
    rows.count = 3;  // 300 high in a 400-high view: the content hangs from the view's top
    const struct {
        VerticalFillOrder order;
        float cellZeroY, cellTwoY;
        unsigned topRow;
    } cases[] = {{VerticalFillOrder::BottomUp, 0, 200, 2}, {VerticalFillOrder::TopDown, 200, 0, 0}};
    for (const auto& c : cases) {
        TableView* table = makeTable(c.order);
        EXPECT_EQ(table->getContentOffset(), Vec2(0, 100));
        ASSERT_NE(table->cellAtIndex(0), nullptr);
        EXPECT_FLOAT_EQ(table->cellAtIndex(0)->getPositionY(), c.cellZeroY);
        EXPECT_FLOAT_EQ(table->cellAtIndex(2)->getPositionY(), c.cellTwoY);
        // The record is shared by both cases, so the first one's tap must not count in the second.
        rows.touched.clear();
        // This is 350 up the view; less the offset of 100 it is content y 250, inside the slot
        // from 200 to 300. That slot holds row 2 bottom-up and row 0 top-down.
        app.tap(Vec2(kTablePosition.x + 100, kTablePosition.y + kViewSize.height - 50));
        EXPECT_EQ(rows.touched, std::vector<unsigned>{c.topRow});
        // Without this the next case's table would lie over this one at the same position, and
        // both could compete for the tap.
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, AHorizontalTableLaysCellsOutFromTheLeft) {
    rows.count = 12;
    // Cells wider than the 200-wide view, so the visible range has to come from the width and not
    // from the height.
    rows.cell = Size(310, 100);
    TableView* table = TableView::create(&rows, kViewSize);
    table->setDirection(ScrollDirection::Horizontal);
    table->setDelegate(&rows);
    table->setPosition(kTablePosition);
    scene->addChild(table);
    table->reloadData();
    app.step();
    EXPECT_EQ(table->getContentSize(), Size(12 * 310, 100));
    EXPECT_EQ(table->getContentOffset(), Vec2()) << "a new direction starts at the first cell";
    // Cell 2 spans x 620 to 930 and cell 3 spans 930 to 1240, so their border falls inside the
    // view.
    table->setContentOffset(Vec2(-900, 0));
    ASSERT_EQ(table->visibleCells().size(), 2u);  // x 900..1100 of the content: cells 2 and 3
    EXPECT_EQ(table->visibleCells()[0]->getPosition(), Vec2(620, 0));
    EXPECT_EQ(table->visibleCells()[1]->getPosition(), Vec2(930, 0));
    app.tap(kTablePosition + Vec2(150, 50));  // content x 1050
    EXPECT_EQ(rows.touched, std::vector<unsigned>{3});
}

TEST_F(TableViewTest, ATapFiresOnceAndAnyDragCancelsIt) {
    TableView* table = makeTable();
    table->setContentOffset(Vec2(0, -250));
    // Taken after the offset is set, as the world point depends on it. The centre is 50 from the
    // row's upper and lower edges, so a one-point drag cannot carry the row out from under the
    // later touches.
    const Vec2 onRow4 = worldCentre(table, 4);
    app.tap(onRow4);
    EXPECT_EQ(rows.touched, std::vector<unsigned>{4});

    // Even a one-point drag is a drag.
    app.touchDown(0, onRow4);
    app.touchMove(0, onRow4 + Vec2(0, 1));
    app.touchUp(0, onRow4 + Vec2(0, 1));
    // A move event that goes nowhere is not a move.
    app.touchDown(0, onRow4);
    app.touchMove(0, onRow4);
    app.touchUp(0, onRow4);
    // The second 4 comes from the touch whose move went nowhere; the one-point drag added nothing.
    EXPECT_EQ(rows.touched, (std::vector<unsigned>{4, 4}));

    app.tap(Vec2(kTablePosition.x + kViewSize.width + 5, onRow4.y));  // beside the view
    table->setVisible(false);
    app.tap(onRow4);
    EXPECT_EQ(rows.touched.size(), 2u);
}

TEST_F(TableViewTest, AnimatedOffsetArrivesAfterPointOneFiveSeconds) {
    TableView* table = makeTable();
    const Vec2 start = table->getContentOffset(), target = start + Vec2(0, 300);
    // Clears the reports made while the table was being set up, so that only the animation is
    // counted.
    rows.scrolled = 0;
    table->setContentOffset(target, true);
    EXPECT_EQ(table->getContentOffset(), start) << "an animated offset starts moving in the next frame";
    app.step(8);
    EXPECT_LT(table->getContentOffset().y, target.y);
    EXPECT_GT(table->getContentOffset().y, start.y);
    app.step(1);  // 9 frames = 0.15 s
    EXPECT_EQ(table->getContentOffset(), target);
    EXPECT_EQ(rows.scrolled, 9);
    EXPECT_FALSE(table->isAnimating());
    // The negated offset is the content y at the view's lower edge; divided by the row height it
    // gives the lowest row shown.
    const auto firstShown = static_cast<unsigned>(-target.y / rows.cell.height);
    EXPECT_NE(table->cellAtIndex(firstShown), nullptr) << "cells follow the animation";
    app.step(3);
    // Once arrived, idle frames must not report further scrolling.
    EXPECT_EQ(rows.scrolled, 9);
}

TEST_F(TableViewTest, DegenerateListsShowNothingAndStaySane) {
    const struct {
        const char* what;
        unsigned count;
        Size cell;
    } cases[] = {{"no cells", 0, {200, 100}}, {"cell size 0", 10, {0, 0}}, {"zero-height cells", 10, {200, 0}}};
    for (const auto& c : cases) {
        // Set before makeTable, which reloads from these values.
        rows.count = c.count;
        rows.cell = c.cell;
        rows.touched.clear();
        TableView* table = makeTable();
        EXPECT_TRUE(table->visibleCells().empty()) << c.what;
        // Content 0 high: the offset rests at min.y = the view height.
        EXPECT_EQ(table->getContentOffset(), Vec2(0, kViewSize.height)) << c.what;
        app.tap(kTablePosition + Vec2(50, 50));
        const Vec2 inside = kTablePosition + Vec2(100, 200);
        app.touchDown(0, inside);
        // Drags 100 points down in five moves, to pull the empty content off its resting place.
        for (int i = 1; i <= 5; ++i) app.touchMove(0, inside + Vec2(0, -20.0f * i));
        app.touchUp(0, inside + Vec2(0, -100));
        // Letting go may leave a fling or a return animation running. It has to end within 600
        // frames, and the content must then be back exactly where it rested.
        ASSERT_TRUE(app.runUntil([&] { return !table->isFlinging() && !table->isAnimating(); }, 600)) << c.what;
        EXPECT_EQ(table->getContentOffset(), Vec2(0, kViewSize.height)) << c.what;
        EXPECT_TRUE(rows.touched.empty()) << c.what;
        EXPECT_FALSE(table->indexFromOffset(Vec2(10, 10))) << c.what;
        table->removeFromParent();
    }
}

}  // namespace

namespace {
// A data source and delegate that is a node, as the game's layers are.
struct NodeRows : Node, Rows {
    TableView* reloadOnRecycle = nullptr;
    int recycles = 0;  // while reloadOnRecycle is set; the first one reloads
    void tableCellWillRecycle(TableView* table, TableViewCell* cell) override {
        Rows::tableCellWillRecycle(table, cell);
        // The counter goes up before reloadData runs, so recycles caused by that reload see a
        // nonzero count and do not reload again. It does not move while reloadOnRecycle is null.
        if (reloadOnRecycle && recycles++ == 0) reloadOnRecycle->reloadData();
    }
};
}  // namespace

TEST_F(TableViewTest, ADelegateThatIsGoneIsNeverCalled) {
    enum class Gone { DataSource, Delegate, Both };
    for (const Gone gone : {Gone::DataSource, Gone::Delegate, Gone::Both}) {
        SCOPED_TRACE(static_cast<int>(gone));
        auto* source = new NodeRows();
        auto* delegate = new NodeRows();
        // Holds a reference of the test's own, so the table can be used whatever the scene does
        // with it.
        RefPtr<TableView> table(TableView::create(source, kViewSize));
        table->setDelegate(delegate);
        table->setPosition(kTablePosition);
        scene->addChild(table.get());
        table->reloadData();
        app.step();
        ASSERT_FALSE(table->visibleCells().empty());
        // Gives up the only reference the test took with new. Gone::Both passes this condition and
        // the next one.
        if (gone != Gone::Delegate) source->release();
        if (gone != Gone::DataSource) delegate->release();
        app.step();  // the zombies go
        EXPECT_EQ(table->getDataSource(), gone == Gone::Delegate ? source : nullptr);
        EXPECT_EQ(table->getDelegate(), gone == Gone::DataSource ? delegate : nullptr);
        // Scrolling, reloading and tapping reach only what is left.
        table->setContentOffset(table->getContentOffset() + Vec2(0, 250));
        table->reloadData();
        app.tap(kTablePosition + Vec2(100, 50));
        if (gone == Gone::Delegate) EXPECT_FALSE(table->visibleCells().empty());
        else EXPECT_TRUE(table->visibleCells().empty()) << "no source, no cells";
        // The survivor still has the test's reference, which is dropped here so that no case leaks
        // a node.
        if (gone == Gone::Delegate) source->release();
        if (gone == Gone::DataSource) delegate->release();
        table->removeFromParent();
    }
}

TEST_F(TableViewTest, ReloadingFromTheRecycleCallbackIsSafe) {
    NodeRows* rowsNode = createAutoreleased<NodeRows>();
    // Keeps the autoreleased node alive over the frames stepped below.
    RefPtr<NodeRows> keep(rowsNode);
    TableView* table = TableView::create(rowsNode, kViewSize);
    table->setDelegate(rowsNode);
    table->setPosition(kTablePosition);
    scene->addChild(table);
    table->reloadData();
    app.step();
    const std::size_t shown = table->visibleCells().size();
    // With a single cell shown there would be no rest for the nested reload to recycle.
    ASSERT_GT(shown, 1u);
    // Armed only after the first layout, so the reload is triggered by the scroll below.
    rowsNode->reloadOnRecycle = table;
    // Ten rows at once, against the four that fit in the view, so that the rows shown before leave
    // together.
    table->setContentOffset(table->getContentOffset() + Vec2(0, -1000));
    app.step();
    EXPECT_GT(rowsNode->recycles, 1) << "the reload recycled the rest";
    // Every live cell sits where its index says, and no cell is both live and queued.
    for (const auto& cell : table->visibleCells()) {
        EXPECT_EQ(cell->getPosition(), table->offsetFromIndex(cell->getIdx()));
        EXPECT_EQ(cell->getParent(), table->getContainer());
    }
    // A recycled cell still attached to the container, or a live one missing from it, would make
    // these counts differ.
    EXPECT_EQ(table->getContainer()->getChildrenCount(), table->visibleCells().size());
}
