// The lottery's own-prize panel: the prizes the server lists for the player, at most nine rows,
// and the way to the postal form when a physical prize is among them.
#pragma once

#include "engine/Containers.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

class DIalSelfInfoCell : public engine::TableViewCell {
public:
    static DIalSelfInfoCell* create() { return engine::createAutoreleased<DIalSelfInfoCell>(); }
};

class DialSelfInfoPanel : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kLabelTag = 215;
    static constexpr unsigned kMaxRows = 9;

    static DialSelfInfoPanel* create() { return engine::createAutoreleased<DialSelfInfoPanel>(); }
    bool init() override;
    // Null: no prizes; empty: nothing to show yet.
    void setData(engine::Array* prizes);
    void destory() {}
    void onCloseBtnClick();
    void onModifyBtnClick();

    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The text of row i.
    static std::string rowText(const engine::Array* prizes, unsigned index);
    engine::TableView* getTable() const { return m_pTable.get(); }
    bool offersAddress() const { return m_bAddressButton; }
    bool showsNone() const { return m_bShowsNone; }

private:
    engine::WeakRef<engine::Sprite> m_pBg;
    engine::WeakRef<engine::Menu> m_pMenu;
    engine::WeakRef<engine::TableView> m_pTable;
    engine::RefPtr<engine::Array> m_pList;
    bool m_bAddressButton = false;
    bool m_bShowsNone = false;
};
