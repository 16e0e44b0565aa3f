// TableView: keeps exactly the cells in view alive, recycling the others through a queue.
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return createAutoreleased<TableView>(dataSource, viewSize, container);
}

// The data source is stored before the sizing call, because updateContentSize asks it for the cell
// count and size. A failed ScrollView init returns before anything of the table is set up.
bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    if (!ScrollView::init(viewSize, container)) return false;
    m_dataSource.reset(dataSource);
    setDirection(ScrollDirection::Vertical);
    ScrollView::setDelegate(this);
    updateContentSize();
    return true;
}

// A new order changes where offsetFromIndex puts a cell, so cells already shown are rebuilt
// through reloadData. With none shown there is nothing to move, and the next layout pass reads the
// new order.
void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (m_fillOrder == order) return;
    m_fillOrder = order;
    if (!m_cellsUsed.empty()) reloadData();
}

// A source that has gone away counts as zero cells, which makes visibleRange empty, so the next
// scroll pass recycles whatever is still shown.
unsigned TableView::cellCount() {
    auto source = m_dataSource.lock();
    return source ? source->numberOfCellsInTableView(this) : 0;
}

Size TableView::cellSize() const {
    auto source = m_dataSource.lock();
    return source ? source->cellSizeForTable(const_cast<TableView*>(this)) : Size();
}

void TableView::updateContentSize() {
    const unsigned count = cellCount();
    const Size cell = cellSize();
    const auto n = static_cast<float>(count);
    setContentSize(isVerticalLayout() ? Size(cell.width, cell.height * n) : Size(cell.width * n, cell.height));
    // The offset is reset only when the direction differs from the one last laid out, so a plain
    // reload keeps the scroll position.
    if (m_laidOutDirection != getDirection()) {
        m_laidOutDirection = getDirection();
        setContentOffset(isVerticalLayout() ? Vec2(0, minContainerOffset().y) : Vec2());
    }
}

// Each recycle call shortens m_cellsUsed, which ends the loop. The content size is renewed before
// the scroll pass, because top-down positions are measured from the content height.
void TableView::reloadData() {
    while (!m_cellsUsed.empty()) recycle(m_cellsUsed.back());
    updateContentSize();
    scrollViewDidScroll(this);
}

// Gives the lower-left corner of a cell in the container. With ten cells 50 high the content is
// 500 high: index 0 lies at y 450 top-down and at y 0 bottom-up, and index 9 the other way round.
Vec2 TableView::offsetFromIndex(unsigned index) const {
    const Size cell = cellSize();
    const auto i = static_cast<float>(index);
    if (!isVerticalLayout()) return Vec2(i * cell.width, 0);
    if (m_fillOrder == VerticalFillOrder::BottomUp) return Vec2(0, i * cell.height);
    return Vec2(0, getContentSize().height - (i + 1) * cell.height);
}

// The reverse of offsetFromIndex for any point along the layout axis. Top-down with ten cells 50
// high, y 420 becomes 500 - 420 = 80 and floor(80 / 50) gives index 1. No cells, a cell without
// extent or a point outside the cells gives nullopt.
std::optional<unsigned> TableView::indexFromOffset(const Vec2& offset) const {
    auto* self = const_cast<TableView*>(this);
    const unsigned count = self->cellCount();
    const Size cell = self->cellSize();
    const float extent = isVerticalLayout() ? cell.height : cell.width;
    if (count == 0 || extent <= 0) return std::nullopt;
    float along = isVerticalLayout() ? offset.y : offset.x;
    if (isVerticalLayout() && m_fillOrder == VerticalFillOrder::TopDown) along = getContentSize().height - along;
    // Must come before the cast below, since converting a negative float to unsigned is undefined.
    if (along < 0) return std::nullopt;
    const float index = std::floor(along / extent);
    if (index >= static_cast<float>(count)) return std::nullopt;
    return static_cast<unsigned>(index);
}

// Returns the first and last index in view, both inclusive. Example, top-down: ten cells 50 high,
// view height 120, zoom 1, offset y -380. The span is 380 to 500, flipped to 0 to 120, so first is
// 0 and last is ceil(2.4) - 1 = 2.
std::optional<std::pair<unsigned, unsigned>> TableView::visibleRange() {
    const unsigned count = cellCount();
    const Size cell = cellSize();
    const bool vertical = isVerticalLayout();
    const float extent = vertical ? cell.height : cell.width;
    const float zoom = vertical ? getContainer()->getScaleY() : getContainer()->getScaleX();
    if (count == 0 || extent <= 0 || zoom <= 0) return std::nullopt;

    // The view's span in the container's space, along the layout axis.
    const float start = -(vertical ? getContentOffset().y : getContentOffset().x) / zoom;
    const float end = start + (vertical ? getViewSize().height : getViewSize().width) / zoom;
    float lo = start, hi = end;
    if (vertical && m_fillOrder == VerticalFillOrder::TopDown) {
        // Top-down indices count from the upper edge, so the span is mirrored and its ends change
        // places.
        lo = getContentSize().height - end;
        hi = getContentSize().height - start;
    }
    const float first = std::max(0.0f, std::floor(lo / extent));
    // The ceil minus one leaves out a cell that only touches the far edge: hi 100 with cells of 50
    // gives 1, not 2. A span wholly before the first cell gives a negative last, which the next
    // test catches before the casts.
    const float last = std::min(static_cast<float>(count) - 1, std::ceil(hi / extent) - 1);
    if (first > last) return std::nullopt;
    return std::pair(static_cast<unsigned>(first), static_cast<unsigned>(last));
}

// The binary search needs m_cellsUsed sorted by ascending index, an order updateCellAtIndex keeps
// when it inserts. Null means that no live cell has this index.
TableViewCell* TableView::cellAtIndex(unsigned index) const {
    const auto it = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), index,
                                     [](const RefPtr<TableViewCell>& cell, unsigned i) { return cell->getIdx() < i; });
    return it != m_cellsUsed.end() && (*it)->getIdx() == index ? it->get() : nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (m_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = m_cellsFreed.front().get();
    // Popping drops the queue's own reference, so the cell is retained and autoreleased first to
    // stay alive until the caller takes it.
    cell->retain();
    cell->autorelease();
    m_cellsFreed.pop_front();
    return cell;
}

void TableView::recycle(const RefPtr<TableViewCell>& leaving) {
    const RefPtr<TableViewCell> cell = leaving;  // the caller's handle may sit in m_cellsUsed
    if (auto delegate = m_tableDelegate.lock()) delegate->tableCellWillRecycle(this, cell.get());
    // The delegate may have reloaded the table, recycling this cell already.
    const auto it = std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell);
    if (it == m_cellsUsed.end()) return;
    // Only after the delegate has returned does the cell leave the used list. It is reset before
    // it is queued, so dequeueCell hands out cells that are already reset.
    m_cellsUsed.erase(it);
    cell->reset();
    m_cellsFreed.push_back(cell);
    // The delegate may have moved the cell to another parent, in which case it stays there.
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell.get(), true);
}

// Replaces the cell at this index, or creates it. The old cell is recycled before the source is
// asked, so the source can get that same cell back from dequeueCell.
void TableView::updateCellAtIndex(unsigned index) {
    if (!m_dataSource.get() || index >= cellCount()) return;
    if (TableViewCell* old = cellAtIndex(index)) recycle(RefPtr<TableViewCell>(old));
    // Locked only now, because the recycle delegate may have released the source.
    auto source = m_dataSource.lock();
    if (!source) return;
    const RefPtr<TableViewCell> cell(source->tableCellAtIndex(this, index));
    if (!cell) return;
    // A data source that hands out a live cell again moves it to the new index.
    std::erase_if(m_cellsUsed, [&](const RefPtr<TableViewCell>& used) { return used == cell; });
    // A cell that is going on show must not stay queued, or a later dequeueCell would hand it out
    // while it is in use.
    std::erase_if(m_cellsFreed, [&](const RefPtr<TableViewCell>& queued) { return queued == cell; });
    cell->setIdx(index);
    cell->setAnchorPoint(Vec2());
    cell->setPosition(offsetFromIndex(index));
    if (!cell->getParent()) getContainer()->addChild(cell.get());
    // The search runs after the cell's old entry is erased, so the list is sorted again and the
    // insertion keeps it so.
    const auto at = std::lower_bound(m_cellsUsed.begin(), m_cellsUsed.end(), index,
                                     [](const RefPtr<TableViewCell>& c, unsigned i) { return c->getIdx() < i; });
    m_cellsUsed.insert(at, cell);
}

void TableView::scrollViewDidScroll(ScrollView*) {
    const auto range = visibleRange();
    // Leaving cells are collected first, since recycle erases from m_cellsUsed and calls the
    // delegate, either of which would upset a loop over that list.
    std::vector<RefPtr<TableViewCell>> leaving;
    for (std::size_t i = m_cellsUsed.size(); i-- > 0;) {
        const unsigned index = m_cellsUsed[i]->getIdx();
        if (!range || index < range->first || index > range->second) leaving.push_back(m_cellsUsed[i]);
    }
    for (const auto& cell : leaving) recycle(cell);
    if (range) {
        for (unsigned index = range->first; index <= range->second; ++index) {
            // Cells still in range are kept as they are; only gaps are filled from the data
            // source.
            if (!cellAtIndex(index)) updateCellAtIndex(index);
        }
    }
    if (auto delegate = m_tableDelegate.lock()) delegate->scrollViewDidScroll(this);
}

void TableView::scrollViewDidZoom(ScrollView*) {
    if (auto delegate = m_tableDelegate.lock()) delegate->scrollViewDidZoom(this);
}

void TableView::ccTouchEnded(Touch* touch) {
    const auto& held = heldTouches();
    // A tap needs this touch to be the only one held, not to have moved, and to end inside the
    // view. A tap on an index without a live cell is not reported.
    const bool tap = isVisibleInHierarchy() && held.size() == 1 && held.front() == touch && !isTouchMoved() &&
                     getViewRect().containsPoint(touch->getLocation());
    if (tap) {
        const RefPtr<TableView> keepAlive(this);
        if (const auto index = indexFromOffset(getContainer()->convertTouchToNodeSpace(touch))) {
            const RefPtr<TableViewCell> cell(cellAtIndex(*index));
            if (auto delegate = m_tableDelegate.lock(); cell && delegate) delegate->tableCellTouched(this, cell.get());
        }
    }
    ScrollView::ccTouchEnded(touch);
}

}  // namespace engine
