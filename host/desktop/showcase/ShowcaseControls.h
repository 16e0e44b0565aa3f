// The showcase's controls corner: a scrolling table of rows (tap one to select it), an edit box
// and an on/off switch, all from the showcase sheet's pictures.
#pragma once

#include "engine/ControlSwitch.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/TableView.h"

namespace showcase {

class ShowcaseControls : public engine::Node,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public engine::EditBoxDelegate {
public:
    static ShowcaseControls* create();
    bool init() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void editBoxReturn(engine::EditBox* box) override;

private:
    void showStatus();

    engine::RefPtr<engine::Label> m_status;
    engine::RefPtr<engine::EditBox> m_name;
    engine::RefPtr<engine::ControlSwitch> m_switch;
    int m_selected = -1;
};

}  // namespace showcase
