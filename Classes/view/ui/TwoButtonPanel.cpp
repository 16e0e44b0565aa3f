/*
 * Builds the question panels and turns a touch on one of their two buttons into a notification or
 * a plain close. Each derived init() hands a Look to initPanel, which makes the board and the
 * buttons; setText needs that board and replaces any earlier text. ccTouchEnded finds the button
 * and calls onOk or onCancel. The onOk methods close the panel before they post, so observers run
 * after it has left its parent.
 */
#include "view/ui/TwoButtonPanel.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "tools/FormatString.h"
#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/UiParts.h"
#include "view/widget/StrokeLabel.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

bool TwoButtonPanel::initPanel(const Look& look) {
    if (!engine::Layer::init()) return false;
    const engine::Size w = uiparts::window();
    const float s = look.boardScale;
    uiparts::registerPanel(this);
    // Remembered so that closePanel unregisters once, even when it is called again.
    m_bRegistered = true;
    if (look.shade) uiparts::shade(this);
    engine::Sprite* board = uiparts::picture(look.board, this, {w.width / 2, w.height / 2});
    if (!board) return false;
    board->setScale(s);
    m_pBoard = board;
    // The buttons are children of the panel, not of the board, so they take the scale themselves
    // and are placed around the board's position.
    m_pOk = uiparts::picture(look.ok, this, {});
    m_pCancel = uiparts::picture("CommonUI/Cancel", this, {});
    if (!m_pOk || !m_pCancel) return false;
    m_pOk->setScale(s);
    m_pCancel->setScale(s);
    const engine::Vec2 at = board->getPosition();
    // Half heights as drawn, after scaling. At scale 1 a board 400 high with a button 80 high puts
    // the buttons 200 - 40 - 30 = 130 below the board's centre, unless the board is the message
    // box, which uses a fixed 155.
    const float boardHalf = board->getContentSize().height / 2 * s;
    const float buttonHalf = m_pOk->getContentSize().height / 2 * s;
    // Both buttons on the board's lower edge (the confirm panel's two formulas meant one place).
    const float y = look.board == std::string("CommonUI/MessageBoxBg") ? at.y - 155 * s : at.y - boardHalf + buttonHalf + 30 * s;
    m_pOk->setPosition({at.x - 150 * s, y});
    m_pCancel->setPosition({at.x + 150 * s, y});
    return true;
}

void TwoButtonPanel::setText(const std::string& text, float size) {
    engine::Sprite* board = m_pBoard.get();
    if (!board) return;
    if (engine::Node* old = m_pText.get()) old->removeFromParent();
    if (StrokeLabel* label = uiparts::boxedLabel(text, size, {500, 250})) {
        // Set in the board's own space, so the text scales along with the board.
        label->setPosition({60, board->getContentSize().height - 100});
        board->addChild(label);
        m_pText = label;
    }
}

void TwoButtonPanel::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    // The button handlers may take the panel from its parent and with that drop its last other
    // reference; this one keeps it alive until the method returns.
    engine::RefPtr<TwoButtonPanel> keep(this);
    if (uiparts::hitCentred(m_pOk.get(), p)) {
        CSound::GetInstance()->PlaySound(kOkSound);
        onOk();
    } else if (uiparts::hitCentred(m_pCancel.get(), p)) {
        CSound::GetInstance()->PlaySound(kCancelSound);
        onCancel();
    }
}

void TwoButtonPanel::closePanel() {
    if (m_bRegistered) uiparts::unregisterPanel(this);
    m_bRegistered = false;
    removeAllChildren();
    removeFromParent();
}

BuySupplyConfirmPanel* BuySupplyConfirmPanel::create() { return engine::createAutoreleased<BuySupplyConfirmPanel>(); }

bool BuySupplyConfirmPanel::init() {
    // Scaled against a window height of 768, so a height of 384 gives 0.5.
    const float s = uiparts::window().height / 768;
    return initPanel({true, "LevelRushUI/TipBg", s, "LoginUI/SureBtn"});
}

void BuySupplyConfirmPanel::setParams(bool chargingBox, int price, int count) {
    setText(tools::formatString(chargingBox ? "是否消耗%d金条购买%d个充电箱?" : "是否消耗%d金条购买%d个补给箱?", price, count),
            35);
}

void BuySupplyConfirmPanel::onOk() {
    engine::RefPtr<BuySupplyConfirmPanel> keep(this);
    closePanel();
    post(GameConfig::BUY_SUPPLY_OK);
}

BuySliverPanel* BuySliverPanel::create() { return engine::createAutoreleased<BuySliverPanel>(); }

bool BuySliverPanel::init() {
    const float s = uiparts::window().height / 768;
    // The title below is added to the board, which exists only once initPanel has succeeded.
    if (!initPanel({false, "CommonUI/MessageBoxBg", s, "CommonUI/shopBtn"})) return false;
    engine::Sprite* b = board();
    uiparts::picture("CommonUI/MTitleGoldTip", b, {b->getContentSize().width / 2, b->getContentSize().height - 45});
    return true;
}

void BuySliverPanel::setCrateCount(int count, int kind) {
    setText(tools::formatString(kind == BUJI_CHARGING_BOX ? "您的金条不足，无法购买%d个充电箱" : "您的金条不足，无法购买%d个补给箱",
                                count),
            40);
}

void BuySliverPanel::onOk() {
    closePanel();
    post(GameConfig::BUY_SLIVER_OK);
}

UseSupplyCratePanel* UseSupplyCratePanel::create() { return engine::createAutoreleased<UseSupplyCratePanel>(); }

bool UseSupplyCratePanel::init() {
    // The scale is fixed at 1 here and does not follow the window height as in the other two
    // panels.
    if (!initPanel({true, "LevelRushUI/TipBg", 1, "LoginUI/SureBtn"})) return false;
    setText("是否使用1个物资补给箱？可以增加100点行动力", 40);
    return true;
}

void UseSupplyCratePanel::onOk() {
    closePanel();
    post(GameConfig::USE_SUPPLY_CRATE);
}
