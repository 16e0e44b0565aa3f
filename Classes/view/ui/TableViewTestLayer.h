// The list dialog's card table: owns one ScaledTableView, is its data source and delegate, sizes
// it by board kind, builds each kind's cells, turns an upgrade card over when it is tapped and
// buys from the store when a store card is tapped.
#pragma once

#include "engine/Layer.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"

class ScaledTableView;

class CustomTableViewCell : public engine::TableViewCell {
public:
    static CustomTableViewCell* create() { return engine::createAutoreleased<CustomTableViewCell>(); }
};

class TableViewTestLayer : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr float kTurnSeconds = 0.25f;

    // Null when the kind has no table or the table cannot be made.
    static TableViewTestLayer* create(int kind, float sx, float sy);
    bool init() override;
    bool InitTableView(int kind, float sx, float sy);
    ScaledTableView* GetTableView() const { return m_pTable.get(); }
    int getKind() const { return m_iKind; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    // Second half of the turn of the card showing `index`.
    void CellTouchCallBack(int index);
    void TableViewMove(float dx, float duration);

    // The scales of the most recently built table; every card reads them.
    static float m_sx;
    static float m_sy;

private:
    // The view size of the kind, in points.
    engine::Size viewSize() const;
    void storeTouched(unsigned index);
    void turnCard(engine::TableViewCell* cell);

    int m_iKind = 0;
    engine::WeakRef<ScaledTableView> m_pTable;
};
