#include "view/ui/dial/DialAddressPanel.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/UserDefault.h"
#include "net/DialModel.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/dial/DialPanelParts.h"
#include "view/ui/dial/SealedText.h"
#include "view/widget/KRMessageBox.h"

namespace {
constexpr float kFontSize = 28;
constexpr float kCursorX = 265;
constexpr float kButtonOffset = 180;
constexpr float kButtonY = 55;
const char* const kBoxOk = "commonBoxOKClickEvt";
constexpr int kPhone = 6;

std::string trimmed(const std::string& text) {
    const char* const blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

const std::array<DialAddressPanel::Field, DialAddressPanel::kFields> DialAddressPanel::kFieldTable = {{
    {"dial_ame", {445, 566}, "姓名：", "请输入姓名"},
    {"dial_province", {445, 502}, "省/直辖市：", "请输入省/直辖市"},
    {"dial_city", {445, 436}, "城市：", "请输入城市"},
    {"dial_area", {453, 374}, "区/县：", nullptr},
    {"dial_address", {581, 310}, "地址：", "请输入详细地址"},
    {"dial_zip", {392, 248}, "邮编：", nullptr},
    {"dial_phone", {392, 182}, "手机：", "请输入手机号码"},
}};

std::string DialAddressPanel::valueOf(int field, const std::string& text) {
    std::string value = trimmed(text);
    const std::string prompt = kFieldTable[static_cast<std::size_t>(field)].prompt;
    if (value.compare(0, prompt.size(), prompt) == 0) value = trimmed(value.substr(prompt.size()));
    return value;
}

bool DialAddressPanel::init() {
    if (!engine::Layer::init()) return false;
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    dialparts::addMask(this);
    const float H = engine::Director::getInstance()->getWinSize().height;
    engine::Sprite* probe = dialparts::picture(GameConfig::dial_s_addressBg);
    const float height = probe->getContentSize().height;
    engine::Sprite* bg = dialparts::addBoard(this, GameConfig::dial_s_addressBg, height > 0 ? H / height : 1);
    m_pBg = bg;
    const engine::Size size = bg->getContentSize();
    const engine::Vec2 corner{static_cast<float>(static_cast<int>(size.width)), static_cast<float>(static_cast<int>(size.height))};
    engine::Menu* menu = dialparts::addCloseMenu(bg, corner, {1, 1}, [this] { onCloseBtnClick(); });
    if (!menu->getChildren().empty()) m_pCloseItem = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front().get());
    m_closePoint = bg->convertToWorldSpace(corner);
    auto* ok = engine::MenuItemImage::create(GameConfig::dial_s_ok_up, GameConfig::dial_s_ok_down,
                                             [this](engine::Ref*) { onOkBtnClick(); }, true);
    auto* jump = engine::MenuItemImage::create(GameConfig::dial_s_jump_up, GameConfig::dial_s_jump_up,
                                               [this](engine::Ref*) { onJumpBtnClick(); }, true);
    if (ok) {
        ok->setPosition(size.width / 2 + kButtonOffset, kButtonY);
        menu->addChild(ok);
    }
    if (jump) {
        jump->setPosition(size.width / 2 - kButtonOffset, kButtonY);
        menu->addChild(jump);
    }
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "点击下方的“跳转”按钮可跳转到下一个输入项");
    engine::NotificationCenter::getInstance().addObserver(this, [this](engine::Ref*) { onKRBoxOkClick(); }, kBoxOk);
    return true;
}

void DialAddressPanel::onKRBoxOkClick() {
    engine::NotificationCenter::getInstance().removeObserver(this, kBoxOk);
    if (engine::TextField* field = m_pTextField.get()) field->attachWithIME();
}

void DialAddressPanel::onEnter() {
    engine::Layer::onEnter();
    engine::Sprite* bg = m_pBg.get();
    if (!bg || m_pTextField) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    std::array<std::string, kFields> values;
    for (std::size_t i = 0; i < kFields; ++i) values[i] = sealedtext::unseal(store->getStringForKey(kFieldTable[i].key, ""));

    engine::TextField* field = engine::TextField::create("", GameConfig::GAME_FONT, kFontSize);
    bg->addChild(field);
    m_pTextField = field;
    for (std::size_t i = 0; i < kFields; ++i) {
        const std::string text = values[i].empty() ? std::string() : kFieldTable[i].prompt + values[i];
        engine::Label* label = engine::Label::create(text, GameConfig::GAME_FONT, kFontSize);
        label->setColor(dialparts::kTextColour);
        label->setPosition(kFieldTable[i].at);
        bg->addChild(label);
        m_labels[i] = label;
    }
    m_iFieldIndex = 0;
    engine::Sprite* cursor = dialparts::picture("TownDialog/Y");
    bg->addChild(cursor);
    m_pCursor = cursor;
    field->setText(std::string(kFieldTable[0].prompt) + values[0]);
    m_labels[0]->setString(" ");
    placeField();
}

void DialAddressPanel::placeField() {
    engine::TextField* field = m_pTextField.get();
    if (!field) return;
    field->setPosition(m_labels[static_cast<std::size_t>(m_iFieldIndex)]->getPosition());
    if (engine::Sprite* cursor = m_pCursor.get()) cursor->setPosition(kCursorX, field->getPosition().y);
}

void DialAddressPanel::onJumpBtnClick() {
    engine::TextField* field = m_pTextField.get();
    engine::Sprite* bg = m_pBg.get();
    if (!field || !bg) return;
    m_labels[static_cast<std::size_t>(m_iFieldIndex)]->setString(field->getText());
    field->setText("");
    field->detachWithIME();
    if (++m_iFieldIndex >= kFields) {
        m_iFieldIndex = 0;
        reSetPos();
    } else {
        bg->setPositionY(bg->getPosition().y + kStep);
        if (engine::MenuItemImage* close = m_pCloseItem.get()) close->setPositionY(bg->convertToNodeSpace(m_closePoint).y);
    }
    engine::Label* label = m_labels[static_cast<std::size_t>(m_iFieldIndex)].get();
    const std::string text = label->getString();
    field->setText(text.empty() || text == " " ? kFieldTable[static_cast<std::size_t>(m_iFieldIndex)].prompt : text);
    label->setString(" ");
    placeField();
    field->attachWithIME();
}

void DialAddressPanel::onOkBtnClick() {
    engine::TextField* field = m_pTextField.get();
    if (!field) return;
    // The field keeps its text (the label stays blank under it): a refused form is corrected in place,
    // and the next jump does not wipe the field being edited.
    field->detachWithIME();
    std::array<std::string, kFields> values;
    for (std::size_t i = 0; i < kFields; ++i) {
        const std::string& text = static_cast<int>(i) == m_iFieldIndex ? field->getText() : m_labels[i]->getString();
        values[i] = valueOf(static_cast<int>(i), text);
    }
    for (std::size_t i = 0; i < kFields; ++i) {
        if (kFieldTable[i].missing && values[i].empty()) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, kFieldTable[i].missing);
            return;
        }
    }
    DialModel* model = DialModel::GetInstance();
    model->m_strName = values[0];
    model->m_strProvince = values[1];
    model->m_strCity = values[2];
    model->m_strArea = values[3];
    model->m_strAddress = values[4];
    model->m_strZip = values[5];
    model->m_strPhone = values[kPhone];
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (std::size_t i = 0; i < kFields; ++i) store->setStringForKey(kFieldTable[i].key, sealedtext::seal(values[i]));
    store->flush();
    // The own prizes first: a prize won on this visit is not in a list fetched before it.
    m_bSubmitting = true;
    model->requestServerTime(GameConfig::REQ_CHECK_PRIZE);
}

void DialAddressPanel::onSelfPrizesLoaded(bool anyPrize) {
    if (!m_bSubmitting) return;
    m_bSubmitting = false;
    if (!anyPrize) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "没有需要邮寄的奖品");
        return;
    }
    DialModel::GetInstance()->requestServerTime(GameConfig::REG_POST_INFO);
}

void DialAddressPanel::onCloseBtnClick() {
    if (DialGameView* screen = DialGameView::GetInstance()) screen->removeAddressPanel();
}

void DialAddressPanel::reSetPos() {
    const float H = engine::Director::getInstance()->getWinSize().height;
    if (engine::Sprite* bg = m_pBg.get()) {
        bg->setPositionY(H / 2);
        if (engine::MenuItemImage* close = m_pCloseItem.get()) close->setPositionY(bg->getContentSize().height);
    }
}

void DialAddressPanel::destory() {
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    engine::NotificationCenter::getInstance().removeObserver(this, kBoxOk);
    if (engine::TextField* field = m_pTextField.get()) field->detachWithIME();
}

void DialAddressPanel::onExit() {
    destory();
    engine::Layer::onExit();
}
