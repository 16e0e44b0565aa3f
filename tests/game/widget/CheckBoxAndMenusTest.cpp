// CustomCheckBox's toggling and priority; MyMenu and MyMenu1's item picking and priorities.
#include "WidgetFixture.h"

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "view/widget/CustomCheckBox.h"
#include "view/widget/MyMenu.h"
#include "view/widget/MyMenu1.h"

using namespace engine;
using widgettest::WidgetFixture;

namespace {
// Receives the check box's callback and keeps each box it was called with, so tests can check both
// how often and for which box it ran.
class Owner : public Node {
public:
    static Owner* create() { return createAutoreleased<Owner>(); }
    void onToggle(Node* box) { toggled.push_back(box); }
    std::vector<Node*> toggled;
};

// A menu item on "btn" (100 x 40) that records its name when it fires.
MenuItemImage* item(std::vector<std::string>& fired, const std::string& name, Vec2 at) {
    // The name is copied into the callback but fired is held by reference, so the vector must
    // outlive every tap that can reach the item.
    MenuItemImage* i = MenuItemImage::create("btn", "btn", [&fired, name](Ref*) { fired.push_back(name); }, true);
    i->setPosition(at);
    return i;
}
}  // namespace

class CheckBoxTest : public WidgetFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the scene used below comes from it.
        WidgetFixture::SetUp();
        owner = Owner::create();
        scene->addChild(owner);
        box = CustomCheckBox::create("CommonUI/checkboxBg", "CommonUI/checkboxSelect", owner, &Owner::onToggle);
        // The centred anchor does not move the touch area. With the position at (100, 100) it
        // would otherwise be 80..120, and the tap at (140, 140) in the first test would miss.
        box->SetAnchorPoint({0.5f, 0.5f});
        box->setPosition(100, 100);  // covers 100..140
        scene->addChild(box);
    }
    Owner* owner = nullptr;
    CustomCheckBox* box = nullptr;
};

TEST_F(CheckBoxTest, EveryTapTogglesAndCallsBack) {
    EXPECT_FALSE(box->isSelected());
    app.tap({120, 120});
    EXPECT_TRUE(box->isSelected());
    // This is the far corner of the box, so the edge belongs to it.
    app.tap({140, 140});
    EXPECT_FALSE(box->isSelected());
    // One entry per tap, so the callback runs on unselecting as well as on selecting.
    EXPECT_EQ(owner->toggled, (std::vector<Node*>{box, box}));
    box->setSelected();
    EXPECT_EQ(owner->toggled.size(), 2u) << "setting the state calls nobody";
}

TEST_F(CheckBoxTest, ATouchEndingOutsideStillTogglesAndOneOutsidePassesOn) {
    // Only the press has to land in the box. The release at (600, 600) is far away and the state
    // still changes.
    app.touchDown(0, {110, 110});
    app.touchMove(0, {600, 600});
    app.touchUp(0, {600, 600});
    EXPECT_TRUE(box->isSelected());
    std::vector<std::string> fired;
    Menu* menu = Menu::create({item(fired, "under", {0, 0})});
    // The item is 100 wide and covers x 150..250, clear of the box that ends at 140. The tap at
    // 200 is therefore outside the box, which must neither claim it nor change.
    menu->setPosition(200, 120);
    scene->addChild(menu);
    app.tap({200, 120});
    EXPECT_EQ(fired, std::vector<std::string>{"under"});
    EXPECT_TRUE(box->isSelected());
}

// The menu item covers 70..170 x 100..140 and so lies over the whole box. Both could take the tap,
// and priority alone settles who does. If the box were asked after -129, a dialog's menu would
// take its taps.
TEST_F(CheckBoxTest, TheBoxIsAskedBeforeTheMessageBoxPriority) {
    std::vector<std::string> fired;
    MyMenu1* menu = MyMenu1::create({item(fired, "dialog", {0, 0})});  // -129
    menu->setPosition(120, 120);
    scene->addChild(menu);
    app.tap({120, 120});
    EXPECT_TRUE(box->isSelected());
    EXPECT_TRUE(fired.empty());
}

using MenusTest = WidgetFixture;

// The menu stands at the window's centre (512, 384) without being placed. The first item covers x
// 462..562 and the second 512..612, so 542 lies in both and goes to the second, while 472 lies in
// the first only.
TEST_F(MenusTest, TheItemAddedLaterWinsAnOverlap) {
    std::vector<std::string> fired;
    MyMenu* menu = MyMenu::create({item(fired, "first", {0, 0}), item(fired, "second", {50, 0})});
    scene->addChild(menu);
    app.tap({512 + 30, 384});
    app.tap({512 - 40, 384});
    EXPECT_EQ(fired, (std::vector<std::string>{"second", "first"}));
}

// The three items share one place and the lowest is the only one that can fire. A hidden or
// disabled item must not just stay silent but must let the search go on to the item beneath it.
TEST_F(MenusTest, HiddenAndDisabledItemsAreSkipped) {
    std::vector<std::string> fired;
    MenuItemImage* hidden = item(fired, "hidden", {0, 0});
    MenuItemImage* disabled = item(fired, "disabled", {0, 0});
    MyMenu1* menu = MyMenu1::create({item(fired, "behind", {0, 0}), hidden, disabled});
    hidden->setVisible(false);
    disabled->setEnabled(false);
    scene->addChild(menu);
    app.tap({512, 384});
    EXPECT_EQ(fired, std::vector<std::string>{"behind"});
}

// The menu and its item are visible themselves, so the menu has to look at its ancestors too and
// not only at its own flag.
TEST_F(MenusTest, AMenuInAnInvisibleParentClaimsNothing) {
    std::vector<std::string> fired;
    Node* parent = Node::create();
    parent->addChild(MyMenu::create({item(fired, "a", {0, 0})}));
    parent->setVisible(false);
    scene->addChild(parent);
    app.tap({512, 384});
    EXPECT_TRUE(fired.empty());
}

// The game's menu is added after the default one in both cases. MyMenu1 is asked before the
// default menu and wins, while MyMenu is asked after it and loses, so adding a menu later does not
// by itself put it in front.
TEST_F(MenusTest, PrioritiesAroundTheDefaultMenu) {
    struct Case { bool dialogMenu; const char* winner; };
    for (const Case& c : {Case{true, "game"}, Case{false, "default"}}) {
        std::vector<std::string> fired;
        Layer* layer = Layer::create();
        scene->addChild(layer);
        layer->addChild(Menu::create({item(fired, "default", {0, 0})}));
        if (c.dialogMenu) layer->addChild(MyMenu1::create({item(fired, "game", {0, 0})}));
        else layer->addChild(MyMenu::create({item(fired, "game", {0, 0})}));
        app.tap({512, 384});
        EXPECT_EQ(fired, std::vector<std::string>{c.winner});
        // Takes this round's menus out of the scene. Left there, they would compete for the next
        // round's tap and write to a vector that no longer exists.
        layer->removeFromParent();
    }
}
