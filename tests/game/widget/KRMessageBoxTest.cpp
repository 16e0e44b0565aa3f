// The modal message box: one at a time, its kinds' buttons and notifications, the payment
// choice, touch swallowing, and the faults it must not have (closing with its scene, a cancelled
// touch buying, a purchase message dropped).
#include "WidgetFixture.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemImage.h"
#include "model/GameModel.h"
#include "support/HostCalls.h"
#include "view/widget/CustomCheckBox.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <cstring>

using namespace engine;
using widgettest::WidgetFixture;

namespace {
// Sets the store list to one entry of each (type, price) and remembers the first as the purchase.
void setStore(const std::vector<std::pair<int, int>>& entries, int currentIndex = 0) {
    auto* list = new Array();
    for (auto [type, price] : entries) {
        auto* entry = new ExchangeVO();
        entry->setType(type);
        entry->setNumLeft(60);
        entry->setNumRight(price);
        list->add(entry);
        // The list holds its own reference after add(). Dropping the creator's one leaves the
        // entry to live and die with the list.
        entry->release();
    }
    GameModel::GetInstance()->setExchangeList(list);
    // Both indexes point at the same entry, so a box finds the same price whichever of them it
    // reads. The index is not checked here, which lets tests pass one outside the list.
    ConfigData::GetInstance()->setCurIndex(currentIndex);
    ConfigData::GetInstance()->setSilverPackIndex(currentIndex);
}

// Local space starts at a node's lower left corner, so half the size is the centre whatever the
// anchor is. The size is a parameter because a check box reports its own through another getter.
Vec2 centreOf(const Node* node, Size size) { return node->convertToWorldSpace({size.width / 2, size.height / 2}); }

// Serves as the identity under which observers are registered, so that they can be removed
// together.
class ObserverTarget : public Ref {};
}  // namespace

// Resets the state that boxes share before each test. The helpers find the parts of the open box,
// so a test must first make sure that there is one: without it box() is null.
class KRMessageBoxTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The record of shown boxes is static. Entries from an earlier test would spoil the
        // counts.
        KRMessageBox::clearShown();
        // Channel and payment are globals that some tests change. The channel also decides which
        // payment methods a box offers, so each test has to start from the same one.
        GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_SELF_RUN;
        GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_SELF_RUN;
        // The price of 6 is under the limit of 30, so the phone bill is offered unless a test sets
        // another store.
        setStore({{EXCHANGE_GOLD_FOR_MONEY, 6}});
    }
    void TearDown() override {
        // Comes first because the callbacks refer to locals of the test. A failed ASSERT skips the
        // removal inside the test, and this one still catches it.
        NotificationCenter::getInstance().removeAllObservers(&observer);
        WidgetFixture::TearDown();
    }

    KRMessageBox* box() const { return KRMessageBox::getInstance(); }
    // The index is the button's place in the menu: 0 is OK and, in the kinds with two buttons, 1
    // is cancel.
    MenuItem* button(int index) const {
        return dynamic_cast<MenuItem*>(box()->getMenu()->getChildren().at(std::size_t(index)).get());
    }
    Vec2 buttonAt(int index) const { return centreOf(button(index), button(index)->getContentSize()); }
    // Gives null when the method with this tag is not offered, which is how tests check for its
    // absence.
    CustomCheckBox* checkBox(int tag) const {
        return dynamic_cast<CustomCheckBox*>(box()->getBackground()->getChildByTag(tag));
    }
    Vec2 checkBoxAt(int tag) const { return centreOf(checkBox(tag), checkBox(tag)->getCheckBoxContentSize()); }
    // The text label is recognised by its width of 520, so a change of that width in the box has
    // to be made here as well.
    Label* textLabel() const {
        for (const auto& child : box()->getBackground()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->getDimensions().width == 520) return label;
        return nullptr;
    }

    // The right end of the payment caption on the methods' row, 0 without one.
    float captionRight() const {
        for (const auto& child : box()->getBackground()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child.get()); label && label->getString() == "支付方式:") {
                EXPECT_EQ(label->getPositionY(), 129);
                // The position counts as the caption's left edge, so adding the width gives the
                // point from which the row of methods goes on.
                return label->getPositionX() + label->getContentSize().width;
            }
        return 0;
    }

    ObserverTarget observer;
    testsupport::HostCalls host;
};

TEST_F(KRMessageBoxTest, OpensCentredOnTheRunningSceneAboveEverything) {
    KRMessageBox::showMsgBox(1, "网络错误");
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->getParent(), scene);
    EXPECT_EQ(box()->getZOrder(), 10);
    // (300, 180) is the middle of the background in its own space and must land on the middle of
    // the window.
    EXPECT_EQ(box()->getBackground()->convertToWorldSpace({300, 180}), Vec2(512, 384));
    EXPECT_EQ(postCount("RemoveEditBox"), 1);
    ASSERT_TRUE(textLabel());
    EXPECT_EQ(textLabel()->getString(), "网络错误");
    EXPECT_EQ(textLabel()->getFontSize(), 40);
    EXPECT_EQ(textLabel()->getPosition(), Vec2(60, 260));
    // The text hangs from its upper left corner, so longer messages grow down towards the buttons
    // and not up out of the box.
    EXPECT_EQ(textLabel()->getAnchorPoint(), Vec2(0, 1));
}

// A single button stands in the middle at x 300, and two stand at equal distances from it, at 150
// and 450.
TEST_F(KRMessageBoxTest, ButtonsSitWhereTheKindPutsThem) {
    struct Case { int kind; std::vector<Vec2> buttons; };
    const Case cases[] = {
        {1, {{300, 65}}}, {2, {{300, 65}}}, {3, {{150, 65}, {450, 65}}},
        {4, {{150, 65}, {450, 65}}}, {5, {{150, 65}, {450, 65}}}, {6, {{150, 65}, {450, 65}}},
    };
    for (const Case& c : cases) {
        KRMessageBox::showMsgBox(c.kind, "text", "tag");
        ASSERT_TRUE(box()) << c.kind;
        ASSERT_EQ(box()->getMenu()->getChildrenCount(), c.buttons.size()) << c.kind;
        for (std::size_t i = 0; i < c.buttons.size(); ++i) EXPECT_EQ(button(int(i))->getPosition(), c.buttons[i]) << c.kind;
        // Without this the next kind would be dropped, as only one box can be open.
        KRMessageBox::CloseMessageBox();
    }
}

TEST_F(KRMessageBoxTest, ASecondRequestWhileOneIsOpenIsDropped) {
    KRMessageBox::showMsgBox(4, "买技能槽？", "slot");
    KRMessageBox* first = box();
    KRMessageBox::showMsgBox(1, "second");
    EXPECT_EQ(box(), first);
    EXPECT_EQ(box()->getKind(), 4);
    // The record takes only boxes that really opened, so the dropped request leaves no entry.
    EXPECT_EQ(KRMessageBox::shown().size(), 1u);
    int boxes = 0;
    // Looks through the scene itself as well, since a second box could have been added without
    // becoming the current one.
    for (const auto& child : scene->getChildren()) boxes += dynamic_cast<KRMessageBox*>(child.get()) != nullptr;
    EXPECT_EQ(boxes, 1);
}

// An unknown kind must fail before anything happens: no child, no entry in the record and no
// notification to remove the edit box.
TEST_F(KRMessageBoxTest, ABoxThatCannotBeBuiltShowsAndClaimsNothing) {
    const std::size_t children = scene->getChildrenCount();
    for (int kind : {-1, 0, 7, 1000}) {
        KRMessageBox::showMsgBox(kind, "unknown");
        EXPECT_FALSE(box()) << kind;
        EXPECT_EQ(scene->getChildrenCount(), children) << kind;
    }
    EXPECT_TRUE(KRMessageBox::shown().empty());
    EXPECT_EQ(postCount("RemoveEditBox"), 0);
    // A failed attempt must not stay registered as the open box, or it would block every later
    // message.
    KRMessageBox::showMsgBox(1, "tip");
    ASSERT_TRUE(box()) << "a failed box leaves no open box behind";
    EXPECT_TRUE(Director::getInstance()->getTouchDispatcher().isRegistered(box()));
}

TEST_F(KRMessageBoxTest, KindFourReportsItsButtonsWithTheCallersTag) {
    struct Case { int button; const char* name; };
    for (const Case& c : {Case{0, KRMessageBox::ON_OK_EVENT}, Case{1, KRMessageBox::ON_CANCEL_EVENT}}) {
        std::string received;
        NotificationCenter::getInstance().addObserver(
            &observer,
            [&](Ref* object) {
                received = dynamic_cast<String*>(object)->getString();
                KRMessageBox::showMsgBox(1, "已购买");  // the box is closed first, so this one opens
            },
            c.name);
        // The tag travels in the notification as a String object, so a listener can tell its own
        // question from those of others.
        KRMessageBox::showMsgBox(4, "补签？", "sign-7");
        app.tap(buttonAt(c.button));
        EXPECT_EQ(received, "sign-7") << c.name;
        ASSERT_TRUE(box()) << c.name;
        EXPECT_EQ(box()->getKind(), 1) << c.name;
        // This notification belongs to kinds 1 and 2. Sending it here too would give listeners a
        // second answer.
        EXPECT_EQ(postCount("commonBoxOKClickEvt"), 0) << c.name;
        // The box open now is the one that the observer showed. It has to go before the next case
        // can open its own.
        KRMessageBox::CloseMessageBox();
        // The callback writes to a string that ends with this round, so it must not stay
        // registered.
        NotificationCenter::getInstance().removeObserver(&observer, c.name);
    }
}

TEST_F(KRMessageBoxTest, OkOfKindsOneAndTwoClosesAndPostsTheCommonClick) {
    KRMessageBox::showMsgBox(2, "昵称已被使用");
    app.tap(buttonAt(0));
    EXPECT_FALSE(box());
    const auto& p = posts();
    // Gives the place of a name's first post, so the comparisons below check the order. The common
    // click comes last, when the edit boxes have already been dealt with.
    auto at = [&](const char* name) { return std::find(p.begin(), p.end(), name) - p.begin(); };
    EXPECT_LT(at("ProtectedEditBox"), at("LoginSceneEditVisible"));
    EXPECT_LT(at("LoginSceneEditVisible"), at("commonBoxOKClickEvt"));

    NotificationCenter::getInstance().clearTrace();
    KRMessageBox::showMsgBox(1, "ok");
    app.tap(buttonAt(0));
    EXPECT_EQ(postCount("commonBoxOKClickEvt"), 1);
    // Only kind 2 makes the login scene's edit box visible again. Kind 1 leaves it alone.
    EXPECT_EQ(postCount("LoginSceneEditVisible"), 0);
}

TEST_F(KRMessageBoxTest, ATouchAnywhereIsSwallowedAndDoesNothing) {
    int fired = 0;
    auto* item = MenuItemImage::create("btn", "btn", [&](Ref*) { ++fired; }, true);
    // The menu is centred at (512, 384), so the item stands at (32, 34), far from the box and
    // exactly where the taps go.
    item->setPosition(-480, -350);  // a default menu at the window's bottom-left corner
    scene->addChild(Menu::create({item}));
    KRMessageBox::showMsgBox(1, "x");
    app.tap({32, 34});
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(box());
    KRMessageBox::CloseMessageBox();
    // The same tap works once the box is closed. This shows that the item was within reach before
    // and that the box held the touch back.
    app.tap({32, 34});
    EXPECT_EQ(fired, 1);
}

// The limit is inclusive: 30 is offered and 31 is not. When no price can be found, because the
// list is empty or the index is -1 or 5 in a list of one, the phone bill is left out while the
// other method stays.
TEST_F(KRMessageBoxTest, PhoneBillPaymentIsOfferedUpToThirtyYuan) {
    struct Case { std::vector<std::pair<int, int>> store; int index; bool phoneBill; };
    const Case cases[] = {
        {{{1, 30}}, 0, true},
        {{{1, 31}}, 0, false},
        {{}, 0, false},          // empty list: no price
        {{{1, 6}}, 5, false},    // index outside the list
        {{{1, 6}}, -1, false},
    };
    for (int kind : {3, 6}) {
        for (const Case& c : cases) {
            // The store has to be in place before the box opens, because the row of methods is
            // built from the price at that moment.
            setStore(c.store, c.index);
            KRMessageBox::showMsgBox(kind, "buy");
            ASSERT_TRUE(box());
            EXPECT_TRUE(checkBox(8892)) << kind;
            EXPECT_EQ(checkBox(8891) != nullptr, c.phoneBill) << kind << " index " << c.index;
            // Kind 6's caption leads the row of methods, clear of the text above it.
            const float first = kind == 6 ? captionRight() + 10 : 70;
            if (c.phoneBill) {
                // The second method stands 160 to the right of the first, at 70 + 160 = 230 for
                // kind 3. For kind 6 the start depends on the measured width of the caption.
                EXPECT_EQ(checkBox(8891)->getPosition(), Vec2(first + 160, 129));
            }
            EXPECT_EQ(checkBox(8892)->getPosition(), Vec2(first, 129));
            KRMessageBox::CloseMessageBox();
        }
    }
}

TEST_F(KRMessageBoxTest, KindSixBuysOnlyWithAChosenPaymentMethod) {
    KRMessageBox::showMsgBox(6, "购买60金条");
    app.tap(buttonAt(0));
    // The box stays open so that the player can still choose. No order may have been created yet.
    EXPECT_TRUE(box()) << "no method chosen: OK does nothing";
    EXPECT_TRUE(host.named("requestCreateOrder").empty());

    app.tap(checkBoxAt(8892));
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_ALIPAY);
    app.tap(buttonAt(0));
    EXPECT_FALSE(box());
    EXPECT_EQ(host.named("requestCreateOrder").size(), 1u);
    // Kind 6 is a plain purchase. The flag is what sets kind 3 apart, which goes on to an exchange
    // once the payment is made.
    EXPECT_FALSE(ConfigData::GetInstance()->getExchangeAfterPay());
}

TEST_F(KRMessageBoxTest, TheGeneralLayoutOffersTheOtherMethods) {
    // Another channel swaps the row of methods: tags 8888 and 8889 appear and 8892 does not. The
    // next set-up puts the channel back.
    GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_360;
    setStore({{EXCHANGE_GOLD_FOR_MONEY, 30}});
    KRMessageBox::showMsgBox(3, "差银元");
    ASSERT_TRUE(checkBox(8888));
    ASSERT_TRUE(checkBox(8889));
    EXPECT_FALSE(checkBox(8892));
    app.tap(checkBoxAt(8888));
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_360);
    app.tap(checkBoxAt(8889));
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_MM);
    // Each check box toggles by itself, so the box has to unselect the others to keep at most one
    // method chosen.
    EXPECT_FALSE(checkBox(8888)->isSelected()) << "choosing one method unselects the other";
    EXPECT_EQ(textLabel()->getFontSize(), 28);
}

TEST_F(KRMessageBoxTest, ClickingTheSelectedMethodUnselectsItButStillSetsIt) {
    setStore({{EXCHANGE_GOLD_FOR_MONEY, 30}});
    KRMessageBox::showMsgBox(6, "buy");
    app.tap(checkBoxAt(8892));
    app.tap(checkBoxAt(8891));
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_SELF_RUN);
    // The second tap on the same method unselects it, yet the handler sets the payment again. The
    // setting alone therefore does not tell whether a method is chosen.
    app.tap(checkBoxAt(8891));
    EXPECT_FALSE(checkBox(8891)->isSelected());
    EXPECT_STREQ(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_SELF_RUN);
    // OK goes by the check boxes and not by the payment setting, so nothing is bought although the
    // setting still names a method.
    app.tap(buttonAt(0));
    EXPECT_TRUE(box());
    EXPECT_TRUE(host.named("requestCreateOrder").empty());
}

TEST_F(KRMessageBoxTest, KindThreeBuysWithTheFollowUpExchangeAndSmallText) {
    KRMessageBox::showMsgBox(3, "您现在差100银元");
    EXPECT_EQ(textLabel()->getFontSize(), 28);
    bool hasCaption = false;
    for (const auto& child : box()->getBackground()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child.get())) hasCaption |= label->getString() == "支付方式:";
    EXPECT_FALSE(hasCaption) << "the own-channel layout of kind 3 has no caption";
    app.tap(checkBoxAt(8892));
    app.tap(buttonAt(0));
    EXPECT_FALSE(box());
    // Tells the purchase to go on to the exchange after payment, since this player was short of
    // silver and not of gold.
    EXPECT_TRUE(ConfigData::GetInstance()->getExchangeAfterPay());
    EXPECT_EQ(host.named("requestCreateOrder").size(), 1u);
    // The flag lives in a singleton that outlasts the test. Left on, it would break the check for
    // kind 6.
    ConfigData::GetInstance()->setExchangeAfterPay(false);
}

TEST_F(KRMessageBoxTest, AMessageThePurchaseShowsIsNotDropped) {
    setStore({{EXCHANGE_SILVER_FOR_GOLD, 10}});
    // With no gold the exchange for 10 must fail, which makes the purchase itself show a message
    // while OK is being handled.
    ConfigData::GetInstance()->SetGold(0);
    KRMessageBox::showMsgBox(5, "花费10金条兑换5000银元？");
    app.tap(buttonAt(0));
    ASSERT_TRUE(box());
    // The question has to close before the purchase runs. If it were still open, the message about
    // the failure would count as a second request and be dropped.
    EXPECT_EQ(box()->getKind(), 1);
    // The record holds the question first and the failure second.
    ASSERT_EQ(KRMessageBox::shown().size(), 2u);
    EXPECT_EQ(KRMessageBox::shown()[1].text, "兑换失败！金币不够，请购买.");
}

TEST_F(KRMessageBoxTest, ACancelledTouchSpendsNothingButStillConfirmsATip) {
    KRMessageBox::showMsgBox(6, "buy");
    app.tap(checkBoxAt(8892));
    app.touchDown(0, buttonAt(0));
    // An ordinary menu item fires on a cancelled touch. For OK in a purchase that would spend
    // money without the finger ever being lifted, so the payment kinds must ignore it.
    app.cancelAll();
    EXPECT_TRUE(box());
    EXPECT_TRUE(host.named("requestCreateOrder").empty());
    // The cancelled touch must not leave the button stuck. This tap also closes the box, which
    // lets the tip below open.
    app.tap(buttonAt(0));
    EXPECT_EQ(host.named("requestCreateOrder").size(), 1u) << "the box still takes a real tap";

    KRMessageBox::showMsgBox(1, "tip");
    app.touchDown(0, buttonAt(0));
    app.cancelAll();
    EXPECT_FALSE(box()) << "an ordinary button fires on a cancelled touch";
    EXPECT_EQ(postCount("commonBoxOKClickEvt"), 1);
}

TEST_F(KRMessageBoxTest, ABoxIsClosedWithItsScene) {
    KRMessageBox::showMsgBox(1, "old scene");
    // A weak reference does not keep the box alive, so it can show whether the box was really
    // released and not just unregistered.
    WeakRef<KRMessageBox> old(box());
    Scene* next = Scene::create();
    app.director().replaceScene(next);
    // The scene change takes effect with the next frame, so nothing can be checked before this
    // step.
    app.step();
    EXPECT_FALSE(box());
    EXPECT_FALSE(old) << "unregistered and released with its scene";
    KRMessageBox::showMsgBox(1, "new scene");
    ASSERT_TRUE(box());
    // The new box must hang on the scene now running. A pointer left over from the old scene would
    // have blocked it or put it in the wrong place.
    EXPECT_EQ(box()->getParent(), next);
}
