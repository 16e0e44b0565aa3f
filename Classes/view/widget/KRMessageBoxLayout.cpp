// The message box's contents by kind: background, title, text, buttons and the payment choice.
#include "view/widget/KRMessageBox.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "model/GameModel.h"
#include "view/widget/CustomCheckBox.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <cstring>
#include <initializer_list>

namespace {
constexpr float kButtonY = 65;
constexpr float kButtonOffsetX = 150;
constexpr float kTitleFromTop = 45;
constexpr engine::Vec2 kTextOrigin{60, 100};  // x, and y below the top
constexpr engine::Size kTextBox{520, 250};
constexpr float kTextSize = 40;
constexpr float kBuyGoldTextSize = 28;
constexpr float kMethodGap = 10;
constexpr float kMethodTextSize = 35;
constexpr float kMethodCaptionSize = 30;
constexpr int kPhoneBillPriceCap = 30;  // yuan: the phone-bill payment takes no dearer pack

// Compares the characters, not the pointers, so two separate strings with the same text count as
// the same channel.
bool onChannel(std::initializer_list<const char*> channels) {
    for (const char* channel : channels)
        if (std::strcmp(GameConfig::CURRENT_APP_CHANLE, channel) == 0) return true;
    return false;
}

// A missing picture leaves an empty sprite (the loader lists it), so the box still works.
engine::Sprite* picture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    return sprite ? sprite : engine::Sprite::create();
}
}  // namespace

// Builds from the back to the front: background, menu, buttons by kind, then title and text.
// Everything except the background hangs under it and is placed in its unscaled units, so a new
// element needs no scaling of its own.
bool KRMessageBox::init(int kind, const std::string& text, const std::string& tag) {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_background = picture("CommonUI/MessageBoxBg");
    addChild(m_background.get());
    // The art is drawn for a height of 768: a window 1536 high gives scale 2, and buttons, title
    // and text grow with the background.
    m_background->setScale(win.height / 768);
    m_menu = engine::Menu::create();
    m_menu->setTouchEnabled(false);  // the box hands it its touches
    m_menu->setAnchorPoint({0, 0});
    m_menu->setPosition(0, 0);
    m_background->addChild(m_menu.get());
    // Set before the switch, because addPaymentChoice reads m_kind to decide on its caption.
    m_kind = kind;
    m_tag = tag;

    const engine::Size bg = m_background->getContentSize();
    const float w = bg.width, h = bg.height;
    // On a background 640 wide, a single button sits at x 320 and a pair at 170 and 470.
    const engine::Vec2 single{w / 2, kButtonY}, left{w / 2 - kButtonOffsetX, kButtonY},
        right{w / 2 + kButtonOffsetX, kButtonY};
    const char* title = kind == MSG_TYPE_BUY_GOLD ? "CommonUI/MTitleGoldTip" : "CommonUI/MTitleTip";
    switch (kind) {
    case MSG_TYPE_TIP:
    case MSG_TYPE_LOGIN_TIP:
        addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", single, &KRMessageBox::SureCallBack, false);
        engine::Log::info("%s", text.c_str());
        break;
    case MSG_TYPE_BUY_GOLD:
        // OK has to be added before cancel in each pair: addButton remembers the first button's
        // place and size, and the payment row is laid out from them.
        addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", left, &KRMessageBox::onToBuy, true);
        addButton("CommonUI/Cancel", "CommonUI/Cancelcur", right, &KRMessageBox::SureCallBack, false);
        if (offersPaymentChoice()) addPaymentChoice();
        break;
    case MSG_TYPE_CONFIRM:
        addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", left, &KRMessageBox::onOkClick, false);
        addButton("CommonUI/Cancel", "CommonUI/Cancelcur", right, &KRMessageBox::onCancelClick, false);
        break;
    case MSG_TYPE_TO_SILVER:
        addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", left, &KRMessageBox::onConvertToSilver, true);
        addButton("CommonUI/Cancel", "CommonUI/Cancelcur", right, &KRMessageBox::SureCallBack, false);
        break;
    case MSG_TYPE_SHOP_GOLD:
        addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", left, &KRMessageBox::goToBuy, true);
        addButton("CommonUI/Cancel", "CommonUI/Cancelcur", right, &KRMessageBox::SureCallBack, false);
        addPaymentChoice();
        break;
    // An unknown kind ends here with the background and menu already attached but no button, title
    // or text; the false result tells the caller not to use the box.
    default:
        return false;
    }

    engine::Sprite* titleSprite = picture(title);
    titleSprite->setPosition(w / 2, h - kTitleFromTop);
    m_background->addChild(titleSprite);

    // Not the same channel list as in offersPaymentChoice: Tencent and Baidu show no payment
    // choice for kind 3, yet keep the small text.
    const bool smallText =
        kind == MSG_TYPE_BUY_GOLD && !onChannel({GameConfig::APP_CHANLE_MM, GameConfig::APP_CHANLE_LENOVO});
    engine::Label* label = engine::Label::create(text, "STHeitiTC-Medium", smallText ? kBuyGoldTextSize : kTextSize,
                                                 kTextBox, engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    // Anchored at its top left, the text hangs down from 100 below the top edge. On a background
    // 480 high its box runs from y 380 down to 130.
    label->setAnchorPoint({0, 1});
    label->setPosition(kTextOrigin.x, h - kTextOrigin.y);
    m_background->addChild(label);
    engine::Log::info("KRMessageBox sucess");
    return true;
}

// The callback keeps a bare pointer to this box along with the handler, so a menu item must not
// outlive the box that added it.
void KRMessageBox::addButton(const char* normal, const char* selected, engine::Vec2 at,
                             void (KRMessageBox::*handler)(engine::Ref*), bool spendsMoney) {
    auto* item = engine::MenuItemSprite::create(picture(normal), picture(selected),
                                                [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    item->setPosition(at);
    if (spendsMoney) item->setTag(kSpendingButtonTag);
    m_menu->addChild(item);
    // The first button is OK: the payment choice sits above it.
    if (m_menu->getChildrenCount() == 1) {
        m_okPosition = at;
        m_okSize = item->getContentSize();
    }
}

bool KRMessageBox::offersPaymentChoice() {
    return !onChannel({GameConfig::APP_CHANLE_MM, GameConfig::APP_CHANLE_LENOVO, GameConfig::APP_CHANLE_TENCENT,
                       GameConfig::APP_CHANLE_Baidu});
}

// With three entries, indexes 0 to 2 can give a price and 3 gives none. An entry that is no
// ExchangeVO also gives none, which addPaymentChoice takes as a reason not to offer the phone
// bill.
std::optional<int> KRMessageBox::currentPackPrice() {
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    const int index = ConfigData::GetInstance()->getCurIndex();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return std::nullopt;
    auto* entry = dynamic_cast<ExchangeVO*>(list->at(static_cast<std::size_t>(index)));
    if (!entry) return std::nullopt;
    return entry->getNumRight();
}

// Must run after the OK button is added. The same two captions carry different tags by channel:
// 8892 and 8891 on the four channels listed here, 8888 and 8889 elsewhere, and the tag decides
// which payment onCheckBoxClick stores.
void KRMessageBox::addPaymentChoice() {
    // The casts cut to whole units: an OK button at x 170 and 141 wide gives 99.5, so the row
    // starts at 99. With y 65 and a height of 70 it lies at 135.
    const float x0 = static_cast<float>(int(m_okPosition.x - m_okSize.width / 2));
    const float y0 = static_cast<float>(int(m_okPosition.y + m_okSize.height));
    const bool ownChannel = onChannel({GameConfig::APP_CHANLE_SELF_RUN, GameConfig::APP_CHANLE_SHIZIMAO,
                                       GameConfig::APP_CHANLE_PaoJiaoWang, GameConfig::APP_CHANLE_AnZhiWang});
    float x = x0;
    // The caption leads the row of methods, clear of the text above them.
    if (m_kind == MSG_TYPE_SHOP_GOLD || !ownChannel) {
        engine::Label* caption = engine::Label::create("支付方式:", "Arial", kMethodCaptionSize);
        caption->setAnchorPoint({0, 0});
        caption->setPosition(x0, y0);
        m_background->addChild(caption);
        x = x0 + caption->getContentSize().width + kMethodGap;
    }
    // The position is copied from x before the call moves x on, so x can serve as both input and
    // output. A method that cannot be built leaves x alone, and the next one takes its place.
    addPaymentMethod(ownChannel ? 8892 : 8888, "支付宝", {x, y0}, x);
    const std::optional<int> price = currentPackPrice();
    // A price of 30 is still offered, 31 is not.
    if (price && *price <= kPhoneBillPriceCap) addPaymentMethod(ownChannel ? 8891 : 8889, "话费支付", {x, y0}, x);
}

// The tag is how the box is found again: selectedPaymentBox and onCheckBoxClick look it up among
// the background's children.
void KRMessageBox::addPaymentMethod(int tag, const char* text, engine::Vec2 at, float& nextX) {
    CustomCheckBox* box = CustomCheckBox::create("CommonUI/checkboxBg", "CommonUI/checkboxSelect", this,
                                                 &KRMessageBox::onCheckBoxClick);
    if (!box) {
        engine::Log::warn("KRMessageBox: no check-box pictures, payment method %s not offered", text);
        return;
    }
    box->SetAnchorPoint({0, 0});
    box->setPosition(at);
    m_background->addChild(box, 0, tag);
    engine::Label* label = engine::Label::create(text, "Arial", kMethodTextSize);
    label->setAnchorPoint({0, 0});
    label->setPosition(at.x + box->getCheckBoxContentSize().width + 5, at.y);
    m_background->addChild(label);
    // With the box at x 100 and 40 wide, the text starts at 145; if that is 105 wide, the next
    // method starts at 260.
    nextX = label->getPositionX() + label->getContentSize().width + 10;
}

// Tags with no check box are simply passed over, since the cast of a null child is null.
engine::Node* KRMessageBox::selectedPaymentBox() const {
    for (int tag = kFirstPaymentTag; tag <= kLastPaymentTag; ++tag) {
        auto* box = dynamic_cast<CustomCheckBox*>(m_background->getChildByTag(tag));
        if (box && box->isSelected()) return box;
    }
    return nullptr;
}

// Makes the boxes act as a radio group: the clicked one sets the current payment and the others
// are cleared.
void KRMessageBox::onCheckBoxClick(engine::Node* checkBox) {
    // The order is tied to the tags, as the index is the tag minus 8888: tag 8892 picks entry 4,
    // PAYMENT_ALIPAY. Moving an entry changes what the player pays with.
    static const char* const kMethods[] = {GameConfig::PAYMENT_360,     GameConfig::PAYMENT_MM,
                                           GameConfig::PAYMENT_TENPAY,  GameConfig::PAYMENT_SELF_RUN,
                                           GameConfig::PAYMENT_ALIPAY,  GameConfig::PAYMENT_TENPAY_SHORTCUT};
    const int tag = checkBox->getTag();
    // Keeps the index inside the table; a sender with another tag leaves the current payment as it
    // was.
    if (tag >= kFirstPaymentTag && tag <= kLastPaymentTag)
        GameConfig::CURRENT_PAYMENT = kMethods[tag - kFirstPaymentTag];
    for (int other = kFirstPaymentTag; other <= kLastPaymentTag; ++other) {
        auto* box = dynamic_cast<CustomCheckBox*>(m_background->getChildByTag(other));
        if (box && box != checkBox) box->setUnSelected();
    }
    engine::Log::info("onCheckBoxClick,%d", tag);
}
