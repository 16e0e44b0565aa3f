// A ScrollView whose content is a list of equal cells from a data source. Only the cells in
// view exist; cells that scroll out go to a reuse queue, from which tableCellAtIndex takes them
// back with dequeueCell(). Cell i sits at i × cell size (unscaled by any stretch of the content);
// a vertical table fills bottom-up (cell 0 at the bottom) unless told top-down.
//
// A tap is a touch that ends without moving (any non-zero move counts: this engine has no touch
// slop; views that want a dead zone add it); the end point picks the cell.
//
// Bounds: with no cells, or a cell size of 0, nothing is shown and no index is computed (nothing
// divides by the cell size); offsets follow ScrollView's clamping rule.
#pragma once

#include "engine/ScrollView.h"
#include "engine/TableViewCell.h"

#include <deque>
#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // A dequeued cell or a new one (autoreleased; the table keeps it).
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned index) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    // Just before the cell goes to the reuse queue.
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

enum class VerticalFillOrder { TopDown, BottomUp };

class TableView : public ScrollView, private ScrollViewDelegate {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    bool init(TableViewDataSource* dataSource, const Size& viewSize, Node* container);

    // Data source and delegate are held weakly.
    void setDataSource(TableViewDataSource* source) { m_dataSource.reset(source); }
    TableViewDataSource* getDataSource() const { return m_dataSource.get(); }
    // The table's own delegate (ScrollView::setDelegate is taken by the table itself).
    void setDelegate(TableViewDelegate* delegate) { m_tableDelegate.reset(delegate); }
    TableViewDelegate* getDelegate() const { return m_tableDelegate.get(); }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Recycles every cell, recomputes the content size and shows the cells now in view.
    void reloadData();
    // A cell from the reuse queue (autoreleased), or nullptr.
    TableViewCell* dequeueCell();
    // The live cell showing `index`, or nullptr.
    TableViewCell* cellAtIndex(unsigned index) const;
    // Asks the data source again for one cell in view.
    void updateCellAtIndex(unsigned index);
    // Live cells (for tests and tools), in index order.
    const std::vector<RefPtr<TableViewCell>>& visibleCells() const { return m_cellsUsed; }
    std::size_t queuedCellCount() const { return m_cellsFreed.size(); }

    // Content = cell size × count along the direction. The first call, and the first after a
    // change of direction, resets the offset: (0, 0) horizontal, (0, min.y) otherwise.
    virtual void updateContentSize();
    // Cell origin in the container's space.
    Vec2 offsetFromIndex(unsigned index) const;
    // The cell under a point of the container's space; nullopt outside every cell.
    std::optional<unsigned> indexFromOffset(const Vec2& offset) const;

    void ccTouchEnded(Touch* touch) override;

private:
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override;
    bool isVerticalLayout() const { return getDirection() != ScrollDirection::Horizontal; }
    // Safe when the delegate's tableCellWillRecycle reloads the table.
    void recycle(const RefPtr<TableViewCell>& cell);
    Size cellSize() const;
    unsigned cellCount();
    // The range of indices in view, inclusive; nullopt when none is.
    std::optional<std::pair<unsigned, unsigned>> visibleRange();

    WeakDelegate<TableViewDataSource> m_dataSource;
    WeakDelegate<TableViewDelegate> m_tableDelegate;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BottomUp;
    std::optional<ScrollDirection> m_laidOutDirection;  // the direction of the last content update
    std::vector<RefPtr<TableViewCell>> m_cellsUsed;     // sorted by index
    std::deque<RefPtr<TableViewCell>> m_cellsFreed;
};

}  // namespace engine
