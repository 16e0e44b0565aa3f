/*
 * Sizes a table's content from its cell size, cell count and scales, and decides when the scroll
 * offset starts afresh. m_sizedDirection holds the direction last sized for, so only a first
 * sizing or a change of direction moves the list.
 */
#include "view/widget/ScaledTableView.h"

#include "engine/Director.h"

ScaledTableView* ScaledTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                         engine::Node* container, engine::ScrollDirection direction, float sx,
                                         float sy, int tag) {
    ScaledTableView* table = engine::createAutoreleased<ScaledTableView>(dataSource, viewSize, container);
    if (!table) return nullptr;
    // Direction, scales and source must be in place before reloadData, which sizes the content
    // from them.
    table->setDirection(direction);
    table->SetMyViewScale(sx, sy);
    table->SetScrollViewTag(tag);
    table->setDataSource(dataSource);
    // The engine's init sized the content before the scales were known: the first sizing that
    // counts is this one, with the scales, and it places the offset.
    table->m_sizedDirection.reset();
    table->reloadData();
    return table;
}

ScaledTableView* ScaledTableView::create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize) {
    return create(dataSource, viewSize, nullptr, engine::ScrollDirection::Horizontal, 1, 1, -1);
}

void ScaledTableView::SetMyViewScale(float sx, float sy) {
    m_fTableScaleX = sx;
    m_fTableScaleY = sy;
    SetMySViewScale(sx, sy);
}

void ScaledTableView::updateContentSize() {
    engine::TableViewDataSource* source = getDataSource();
    if (!source) return;
    const engine::Size cell = source->cellSizeForTable(this);
    const auto n = static_cast<float>(source->numberOfCellsInTableView(this));
    const engine::ScrollDirection direction = getDirection();
    switch (direction) {
        case engine::ScrollDirection::Horizontal:
            // Only the scrolling axis is scaled: ten cells 200 wide at 1.5 give 3000, while the
            // height stays that of one cell.
            setContentSize({n * cell.width * m_fTableScaleX, cell.height});
            break;
        case engine::ScrollDirection::Vertical:
            setContentSize({cell.width, cell.height * n * m_fTableScaleY});
            break;
        case engine::ScrollDirection::Both:
            // Uses the window height instead of the table's scales: ten cells 100 high in a window
            // 1536 high give 2000.
            setContentSize({cell.width, n * cell.height * engine::Director::getInstance()->getWinSize().height / 768});
            break;
    }
    // A reload in the same direction keeps the player's scroll position.
    if (m_sizedDirection == direction) return;
    m_sizedDirection = direction;
    if (direction == engine::ScrollDirection::Horizontal)
        setContentOffset({0, 0}, false);
    else
        setContentOffset({0, minContainerOffset().y}, false);
}
