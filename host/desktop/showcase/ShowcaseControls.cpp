// ShowcaseControls: the list's data source and the status line the three controls update.
#include "showcase/ShowcaseControls.h"

#include "showcase/ShowcaseLayout.h"

#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

#include <string>

namespace showcase {

using namespace engine;

namespace {
// 40 rows of 44 points make 1760 points of content in a list 300 high, so the table has to scroll.
constexpr unsigned kRows = 40;
constexpr int kRowLabelTag = 1;
constexpr float kRowGap = 4;
}  // namespace

ShowcaseControls* ShowcaseControls::create() { return createAutoreleased<ShowcaseControls>(); }

bool ShowcaseControls::init() {
    if (!Node::init()) return false;
    // This node is both data source and delegate, so the table calls back into the methods below.
    // None of the data source methods read m_name, m_switch or m_status, which are still null when
    // reloadData runs.
    TableView* table = TableView::create(this, kListSize);
    table->setDelegate(this);
    table->setVerticalFillOrder(VerticalFillOrder::TopDown);
    table->setPosition(kListOrigin);
    addChild(table);
    table->reloadData();

    m_name = EditBox::create(kEditBoxSize, Scale9Sprite::createWithSpriteFrameName("button_normal.png"));
    m_name->setPlaceHolder("名字 (12)");
    m_name->setMaxLength(12);
    m_name->setDelegate(this);
    m_name->setPosition(kEditBox);
    addChild(m_name.get());

    m_switch = ControlSwitch::create(Sprite::createWithSpriteFrameName("bar.png"),
                                     Sprite::createWithSpriteFrameName("green.png"),
                                     Sprite::createWithSpriteFrameName("red.png"),
                                     Sprite::createWithSpriteFrameName("two_tone.png"));
    m_switch->setPosition(kSwitch);
    // The handler captures `this`, so the switch must not report changes after this node is gone.
    m_switch->setValueChangedHandler([this](ControlSwitch*) { showStatus(); });
    addChild(m_switch.get());

    m_status = Label::create("", "Arial", 18);
    m_status->setPosition(kControlsStatus);
    addChild(m_status.get());
    // Must come last: showStatus dereferences the switch, the edit box and the label.
    showStatus();
    return true;
}

Size ShowcaseControls::cellSizeForTable(TableView*) { return {kListSize.width, kListRowHeight}; }

unsigned ShowcaseControls::numberOfCellsInTableView(TableView*) { return kRows; }

// Takes a recycled cell if the table has one and builds a new one otherwise. The background and
// caption are made once per cell; only the caption's text changes with the index.
TableViewCell* ShowcaseControls::tableCellAtIndex(TableView* table, unsigned index) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        Scale9Sprite* back = Scale9Sprite::createWithSpriteFrameName("button_selected.png");
        // The background is 256 x 40 inside a 260 x 44 cell, which leaves 2 points free on each
        // side as the gap between rows.
        back->setPreferredSize({kListSize.width - kRowGap, kListRowHeight - kRowGap});
        back->setPosition({kListSize.width / 2, kListRowHeight / 2});
        cell->addChild(back);
        Label* caption = Label::create("", "Arial", 20);
        caption->setPosition({kListSize.width / 2, kListRowHeight / 2});
        cell->addChild(caption, 1, kRowLabelTag);
    }
    // Runs for new and recycled cells alike, or a reused cell would show its old row number. The
    // cast relies on the caption having been added under kRowLabelTag. Index 0 reads as row 1.
    static_cast<Label*>(cell->getChildByTag(kRowLabelTag))->setString("第 " + std::to_string(index + 1) + " 行");
    return cell;
}

void ShowcaseControls::tableCellTouched(TableView*, TableViewCell* cell) {
    m_selected = static_cast<int>(cell->getIdx());
    showStatus();
}

void ShowcaseControls::editBoxReturn(EditBox*) { showStatus(); }

// Rebuilds the whole line from the current state. Row index 2 with the switch on and the name "Bo"
// gives "3  on  Bo"; before a row is tapped, m_selected is -1 and the line starts with "-".
void ShowcaseControls::showStatus() {
    std::string text = m_selected < 0 ? "-" : std::to_string(m_selected + 1);
    text += m_switch->isOn() ? "  on  " : "  off  ";
    text += m_name->getText();
    m_status->setString(text);
}

}  // namespace showcase
