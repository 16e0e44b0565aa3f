// The scaled list view: the sideways dead zone (on a vertical list too), the frozen list, the
// relocation's position posts, the scaled lowest offset, the content sizes by direction and
// the content slide that takes one slide at a time.
#include "support/HeadlessApp.h"

#include "app/KrInteger.h"
#include "engine/Containers.h"
#include "engine/Layer.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "view/widget/ScaledTableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Runs ScaledTableView in a headless app and checks its offsets, sizes, taps and notifications.
// Cells is both data source and delegate: it answers with one fixed cell size and count, and
// writes down the index of a touched cell. The fixture's show wraps a new 600 x 400 table in its
// own scene and steps once, after which a test sends touches or calls the table directly. Posts
// listens to the notification centre beside it, so what it has recorded depends on when it was
// constructed.
class Cells : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    Cells(engine::Size cell, unsigned count) : m_cell(cell), m_count(count) {}
    engine::Size cellSizeForTable(engine::TableView*) override { return m_cell; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned) override {
        engine::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableViewCell::create();
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return m_count; }
    void tableCellTouched(engine::TableView*, engine::TableViewCell* cell) override { taps.push_back(cell->getIdx()); }
    std::vector<unsigned> taps;

private:
    engine::Size m_cell;
    unsigned m_count;
};

// Records the positions posted with "setConfigDataMapPos" and the tags with "playScrollViewSound".
class Posts : public engine::Ref {
public:
    Posts() {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        centre.addObserver(this, [this](engine::Ref* o) {
            // A post that carries another type, or nothing, fails the cast and is left out of the
            // record.
            if (auto* p = dynamic_cast<engine::Boxed<engine::Vec2>*>(o)) positions.push_back(p->value());
        }, "setConfigDataMapPos");
        centre.addObserver(this, [this](engine::Ref* o) {
            if (auto* tag = dynamic_cast<KrInteger*>(o)) tags.push_back(tag->getValue());
        }, "playScrollViewSound");
    }
    // Both callbacks capture this, and the centre outlives a Posts on the stack. Without this
    // removal a later post would call into a destroyed object.
    ~Posts() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    std::vector<engine::Vec2> positions;
    std::vector<int> tags;
};

class ScaledListView : public ::testing::Test {
protected:
    // The two scales go to the table's constructor function, so they already count when the first
    // step lays the table out. The tag is the number the table posts for an accepted touch.
    ScaledTableView* show(Cells& cells, engine::ScrollDirection direction, float sx = 1, float sy = 1, int tag = 7) {
        engine::Scene* scene = engine::Scene::create();
        ScaledTableView* table = ScaledTableView::create(&cells, {600, 400}, nullptr, direction, sx, sy, tag);
        table->setDelegate(&cells);
        scene->addChild(table);
        app.director().runWithScene(scene);
        app.step();
        return table;
    }
    // Down at (100, 100), one move by (dx, dy), up there.
    void drag(float dx, float dy) {
        app.touchDown(1, {100, 100});
        app.step();
        // The whole distance comes in one move, and the app steps between down, move and up so
        // that the table handles them one after the other.
        app.touchMove(1, {100 + dx, 100 + dy});
        app.step();
        app.touchUp(1, {100 + dx, 100 + dy});
        app.step();
    }
    // Data sources outlive the app, whose last frames still ask them.
    Cells& cells(engine::Size cell, unsigned count) { return *m_sources.emplace_back(std::make_unique<Cells>(cell, count)); }
    // Declared before app because members are destroyed in reverse order: the app goes first, then
    // the sources. Holding them by unique_ptr also keeps references returned by cells valid when
    // the vector grows.
    std::vector<std::unique_ptr<Cells>> m_sources;
    testsupport::HeadlessApp app;
};

}  // namespace

TEST_F(ScaledListView, TheDeadZoneLooksAtSidewaysTravelOnly) {
    struct Case {
        const char* name;
        engine::ScrollDirection direction;
        float dx, dy;
        // A tap is expected exactly where the travel stayed inside the dead zone. Sideways travel
        // is cut to a whole number first, so -4.9 counts as 4 and stays a tap while 5 starts a
        // drag. On the vertical list 40 units up do not help until the sideways part reaches 5.
        bool tap;
        engine::Vec2 moved;  // content offset change
    } cases[] = {
        {"4 units sideways", engine::ScrollDirection::Horizontal, 4, 0, true, {0, 0}},
        {"-4.9 units truncates to -4", engine::ScrollDirection::Horizontal, -4.9f, 0, true, {0, 0}},
        {"5 units sideways jumps the whole 5", engine::ScrollDirection::Horizontal, -5, 0, false, {-5, 0}},
        {"a vertical list: 40 up with 4 sideways", engine::ScrollDirection::Vertical, 4, 40, true, {0, 0}},
        {"a vertical list: 40 up with 5 sideways", engine::ScrollDirection::Vertical, 5, 40, false, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cells& cells = this->cells({100, 100}, 30);
        ScaledTableView* table = show(cells, c.direction);
        table->setBounceable(true);
        // Vertical lists start at the lowest offset; move it up a little so 40 units fit.
        if (c.direction == engine::ScrollDirection::Vertical) table->setContentOffset({0, table->minContainerOffset().y});
        const engine::Vec2 before = table->getContentOffset();
        app.touchDown(1, {100, 100});
        app.step();
        app.touchMove(1, {100 + c.dx, 100 + c.dy});
        app.step();
        // Read while the finger is still down, so nothing the release may set off enters the
        // comparison.
        const engine::Vec2 during = table->getContentOffset();
        app.touchUp(1, {100 + c.dx, 100 + c.dy});
        app.step();
        EXPECT_FLOAT_EQ(during.x - before.x, c.moved.x);
        EXPECT_FLOAT_EQ(during.y - before.y, c.moved.y);
        EXPECT_EQ(cells.taps.size(), c.tap ? 1u : 0u);
    }
}

TEST_F(ScaledListView, AFrozenListMovesNothingAndTheReleaseIsNoTap) {
    Cells& cells = this->cells({100, 100}, 30);
    ScaledTableView* table = show(cells, engine::ScrollDirection::Horizontal);
    table->SetScrollViewCanMove(false);
    // 60 units are far beyond the dead zone, so the offset of 0 comes from the freeze. The same
    // drag after the thaw moves the list, which shows that the gesture itself was good.
    drag(-60, 0);
    EXPECT_FLOAT_EQ(table->getContentOffset().x, 0);
    EXPECT_TRUE(cells.taps.empty());
    table->SetScrollViewCanMove(true);
    drag(-60, 0);
    EXPECT_LT(table->getContentOffset().x, 0);
}

TEST_F(ScaledListView, AnAcceptedTouchPostsTheTag) {
    Posts posts;
    Cells& cells = this->cells({100, 100}, 30);
    show(cells, engine::ScrollDirection::Horizontal, 1, 1, 11);
    app.tap({100, 100});
    app.tap({900, 100});  // outside the 600-wide view: not accepted
    EXPECT_EQ(posts.tags, std::vector<int>{11});
}

TEST_F(ScaledListView, RelocationPostsThePositionBeforeClampingOnceOrTwice) {
    Cells& cells = this->cells({100, 100}, 30);  // content 3000 wide in a 600-wide view
    ScaledTableView* table = show(cells, engine::ScrollDirection::Horizontal);
    struct Case {
        // The content may stand between 600 - 3000 = -2400 and 0. An x of -300 lies inside and
        // gives one post; 50 and -2500 lie outside and give two, both with the x from before the
        // clamp.
        float x;
        std::size_t posts;
    } cases[] = {{-300, 1}, {50, 2}, {-2500, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The offset has to be able to stand outside its range here, or the relocation would find
        // nothing to clamp.
        table->setBounceable(true);
        table->setContentOffset({c.x, 0});
        // Constructed after the offset is set, so posts caused by setContentOffset are not
        // counted. It is destroyed at the end of the pass, and the next case starts with an empty
        // record.
        Posts posts;
        table->relocateContainer(false);
        ASSERT_EQ(posts.positions.size(), c.posts);
        for (const engine::Vec2& p : posts.positions) EXPECT_FLOAT_EQ(p.x, c.x);
        // The relocation runs without animation, so the clamped offset can be read straight away:
        // 50 becomes 0 and -2500 becomes -2400.
        EXPECT_FLOAT_EQ(table->getContentOffset().x, std::max(-2400.0f, std::min(c.x, 0.0f)));
    }
}

TEST_F(ScaledListView, TheViewScaleDividesTheLowestOffsetAndANegativeScaleIsRefused) {
    Cells& cells = this->cells({100, 100}, 10);  // 1000 wide in a 600-wide view
    ScaledTableView* table = show(cells, engine::ScrollDirection::Horizontal, 0.8f, 0.8f);
    // Table scale 0.8 stretches the content to 800: (600 - 800) / 0.8.
    EXPECT_FLOAT_EQ(table->minContainerOffset().x, -250);
    table->SetMySViewScale(1, 1);
    // Setting the width to a plain 1000 takes the table scale out of the sums that follow: (600 -
    // 1000) / 1 = -400, then -400 / 0.8 = -500.
    table->setContentSize({1000, 100});
    EXPECT_FLOAT_EQ(table->minContainerOffset().x, -400);
    table->SetMySViewScale(0.8f, 0.8f);
    EXPECT_FLOAT_EQ(table->minContainerOffset().x, -500);
    // One negative part refuses the pair as a whole: y stays 0.8 although 2 alone would be
    // acceptable.
    table->SetMySViewScale(-1, 2);
    EXPECT_FLOAT_EQ(table->GetMySViewScale().x, 0.8f);
    EXPECT_FLOAT_EQ(table->GetMySViewScale().y, 0.8f);
    // Mind the one letter between the names: SetMyViewScale changes the table scale,
    // SetMySViewScale the view scale that divides the lowest offset.
    table->SetMyViewScale(-1, 2);
    EXPECT_FLOAT_EQ(table->GetMyTableScale().x, -1) << "the table scales are taken whatever they are";
    EXPECT_FLOAT_EQ(table->GetMySViewScale().x, 0.8f);
}

TEST_F(ScaledListView, ContentSizesFollowTheDirection) {
    app.director();  // window 1024 x 768
    struct Case {
        engine::ScrollDirection direction;
        engine::Size cell;
        unsigned count;
        float sx, sy;
        // The scale acts on the scrolling side only: 12 x 310 x 0.9 = 3348 wide with the height
        // left at 505, and 10 x 75 x 0.5 = 375 high with the width left at 808. Both is laid out
        // like a vertical list.
        engine::Size content;
        // The y here is view height less content height, before the division by the scale. The
        // 375-high list gives 25, which the table holds as 25 / 0.5 = 50; the check multiplies by
        // sy to compare.
        engine::Vec2 offset;
    } cases[] = {
        {engine::ScrollDirection::Horizontal, {310, 505}, 12, 0.9f, 0.9f, {3348, 505}, {0, 0}},
        {engine::ScrollDirection::Vertical, {808, 75}, 10, 1, 0.5f, {808, 375}, {0, 400 - 375}},
        {engine::ScrollDirection::Both, {808, 75}, 10, 1, 1, {808, 750}, {0, 400 - 750}},
    };
    for (const Case& c : cases) {
        Cells& cells = this->cells(c.cell, c.count);
        ScaledTableView* table = show(cells, c.direction, c.sx, c.sy);
        EXPECT_FLOAT_EQ(table->getContentSize().width, c.content.width);
        EXPECT_FLOAT_EQ(table->getContentSize().height, c.content.height);
        // A new direction resets the offset: (0, 0) horizontal, else the lowest y.
        EXPECT_NEAR(table->getContentOffset().y * c.sy, c.offset.y, 0.01f) << int(c.direction);
        EXPECT_FLOAT_EQ(table->getContentOffset().x, 0);
        // Cells stay at index x cell size, unscaled.
        EXPECT_FLOAT_EQ(c.direction == engine::ScrollDirection::Horizontal ? table->offsetFromIndex(3).x : 0,
                        c.direction == engine::ScrollDirection::Horizontal ? 3 * c.cell.width : 0);
    }
}

TEST_F(ScaledListView, OneContentSlideAtATime) {
    Cells& cells = this->cells({100, 100}, 30);
    ScaledTableView* table = show(cells, engine::ScrollDirection::Horizontal);
    table->ContentMove(-200, 0.5f);
    EXPECT_TRUE(table->IsMoveRunning());
    // Ending at -200 proves that this call is dropped: a queued slide would end at -800 and a
    // replacing one at -600.
    table->ContentMove(-600, 0.5f);  // dropped
    app.advance(0.6);
    EXPECT_FALSE(table->IsMoveRunning());
    EXPECT_NEAR(table->getContentOffset().x, -200, 0.5f);
    // The distance is relative to the present offset, so -200 and -100 end at -300. It also shows
    // that a finished slide lets the next one in.
    table->ContentMove(-100, 0.2f);
    app.advance(0.3);
    EXPECT_NEAR(table->getContentOffset().x, -300, 0.5f);
}
