/*
 * Runs the claim of a one-time gift across three touch-driven panels that share one base. A tap on
 * the claim button moves m_eState from Idle through WaitingStatus, WaitingTime and WaitingPrize,
 * and the handlers of those answers return early unless the state is the one they expect. The
 * status reply opens the not-paid panel, records that the gift was taken, or starts the prize
 * request, whose answer must carry the expected token before the profile is credited and saved.
 * The two follow-up panels are added as children of the gift panel, so they reach it through their
 * parent and vanish when it closes.
 */
#include "view/ui/FirstPayPanel.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "net/JsonRead.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/ui/UiParts.h"
#include "view/widget/JButton.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <array>
#include <utility>

namespace {

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

// What the player is told of a claim's request that got no usable answer.
std::string failureText(const ServerRequestFailure& failure) {
    // A Transfer cause points the player to the network; every other cause just asks for another
    // try.
    return failure.cause == ServerRequestFailure::Cause::Transfer ? "服务器还没有响应,请连接网络并稍后再试" : "奖励领取出错，请重试！";
}

// The gift panel under a panel shown on top of it.
FirstPayPanel* giftOf(engine::Node* panel) { return dynamic_cast<FirstPayPanel*>(panel->getParent()); }

}  // namespace

// Covers a panel that registered in initBase but is destroyed without onExit, for example when its
// background fails to load and init returns false.
GiftPanelBase::~GiftPanelBase() { dropTouch(); }

// The flag makes this repeatable: closing, onExit and the destructor may all call it, and the
// first call after registration does the work.
void GiftPanelBase::dropTouch() {
    if (m_bRegistered) uiparts::unregisterPanel(this);
    m_bRegistered = false;
}

void GiftPanelBase::onExit() {
    dropTouch();
    engine::Layer::onExit();
}

// Registration comes before the background is loaded, so a null result can still leave the panel
// registered until dropTouch runs. In a 1136 x 640 window the background is placed at (568, 390).
engine::Sprite* GiftPanelBase::initBase(const char* background) {
    if (!engine::Layer::init()) return nullptr;
    uiparts::registerPanel(this);
    m_bRegistered = true;
    uiparts::shade(this);
    const engine::Size w = uiparts::window();
    return uiparts::picture(background, this, {w.width / 2, w.height / 2 + 70});
}

// The layer holds the button as a child while m_buttons keeps a weak reference, which is why the
// touch handlers test every pointer they take from it. When creation fails, nothing is added and
// null is returned.
JButton* GiftPanelBase::addButton(const char* normal, const char* pressed, engine::Vec2 at) {
    JButton* button = JButton::create(normal, pressed);
    if (!button) return nullptr;
    button->setPosition(at);
    addChild(button, 1);
    m_buttons.emplace_back(button);
    return button;
}

JButton* GiftPanelBase::buttonAt(engine::Touch* touch) const {
    return uiparts::firstHit(m_buttons, convertTouchToNodeSpace(touch), uiparts::hitButton);
}

bool GiftPanelBase::ccTouchBegan(engine::Touch* touch) {
    if (JButton* button = buttonAt(touch)) button->down();
    return true;
}

// Releases every button except the one under the finger. Sliding back onto a button does not press
// it again, yet ending the touch there still triggers it.
void GiftPanelBase::ccTouchMoved(engine::Touch* touch) {
    JButton* under = buttonAt(touch);
    for (const auto& held : m_buttons)
        if (JButton* button = held.get(); button && button != under) button->up();
}

void GiftPanelBase::ccTouchEnded(engine::Touch* touch) {
    // onButton may remove this panel from its parent, so this reference keeps it alive until the
    // handler returns.
    engine::RefPtr<GiftPanelBase> keep(this);
    JButton* button = buttonAt(touch);
    // The buttons are released before onButton runs, because that call can remove them from the
    // panel.
    for (const auto& held : m_buttons)
        if (JButton* each = held.get()) each->up();
    if (button) onButton(button);
}

// ---- The gift panel --------------------------------------------------------------------------

FirstPayPanel* FirstPayPanel::create() { return engine::createAutoreleased<FirstPayPanel>(); }

FirstPayPanel::~FirstPayPanel() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool FirstPayPanel::init() {
    engine::Sprite* bg = initBase("townUI/shouChong/bg");
    if (!bg) return false;
    const engine::Vec2 at = bg->getPosition();
    const engine::Size size = bg->getContentSize();
    // With an 800 x 600 background at (568, 390) the close button lands at (968, 540), the store
    // button at (438, 160) and the claim button at (718, 160).
    m_pCloseBtn = addButton("CommonUI/closenew", "CommonUI/closecur", {at.x + size.width / 2, at.y + size.height / 2 - 150});
    m_pStoreBtn = addButton("townUI/shouChong/storeBtn_up", "townUI/shouChong/storeBtn_down",
                            {at.x - 130, at.y - size.height / 2 + 70});
    m_pLingQuBtn = addButton("townUI/shouChong/lingQuBtn_up", "townUI/shouChong/lingQuBtn_down",
                             {at.x + 150, at.y - size.height / 2 + 70});
    return true;
}

void FirstPayPanel::onExit() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    GiftPanelBase::onExit();
}

void FirstPayPanel::onButton(JButton* button) {
    if (button == m_pCloseBtn.get()) {
        onCloseBtnCLick();
    } else if (button == m_pStoreBtn.get()) {
        CSound::GetInstance()->PlaySound(1000001);
        post(GameConfig::BUY_SLIVER_OK);
        onCloseBtnCLick();
    } else if (button == m_pLingQuBtn.get()) {
        onLingQuBtnClick();
    }
}

void FirstPayPanel::onLingQuBtnClick() {
    // One claim at a time: a second tap while the server answers sends nothing.
    if (m_eState != State::Idle) return;
    // Reading the mark also clears it, so it is spent by this tap; if the prize answer is lost or
    // spoiled again, the prize handlers set it anew.
    if (std::exchange(m_bPrizeAnswerLost, false)) {
        requestGetPrize();
        return;
    }
    m_eState = State::WaitingStatus;
    ServerRequestSetup setup;
    setup.tag = "PayFirst";
    setup.path = "PayFirst/";
    // The status request needs no server time: the int is ignored and the token covers the uid
    // alone.
    setup.body = [](int) {
        const uint32_t uid = ConfigData::GetInstance()->getUID();
        return tools::formatString("uid=%u&token=%s", uid, StringTool::MakeMD5TokenStr(tools::formatString("%u", uid)).c_str());
    };
    setup.owner = this;
    setup.onReply = [this](const Json::Value& reply) { onRequestLingQuStateCallback(jsonread::Int(reply, "status")); };
    setup.onFailure = [this](const ServerRequestFailure& failure) { onClaimFailed(failureText(failure)); };
    ServerRequest::send(std::move(setup));
}

void FirstPayPanel::onRequestLingQuStateCallback(int status) {
    if (m_eState != State::WaitingStatus) return;
    // Idle is set before the switch because requestGetPrize moves the state on to WaitingTime
    // itself; resetting it afterwards would make the prize handlers ignore their answers.
    m_eState = State::Idle;
    ConfigData* profile = ConfigData::GetInstance();
    switch (status) {
        case 0:
            if (NotYetPayPanel* notPaid = NotYetPayPanel::create()) addChild(notPaid, 10);
            break;
        case 1:
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "您已经领取过礼包，请勿重复领取！");
            // Brings the local profile in line with the server, so onGetPrizeCallback would refuse
            // to grant the gift from now on.
            profile->setFirstPayGot(true);
            profile->SaveConfig();
            break;
        case 2: requestGetPrize(); break;
        default: break;
    }
}

void FirstPayPanel::requestGetPrize() {
    m_eState = State::WaitingTime;
    ServerRequestSetup setup;
    setup.tag = "PayFirst_getPrize";
    setup.path = "PayFirst/getPrize/";
    setup.needsServerTime = true;
    // The body is built once the server time is known, and that is also what moves the state to
    // WaitingPrize. For uid 42 and time 1700000000 the signed text is "421700000000"; the same
    // time is kept for checking the answer.
    setup.body = [this](int time) {
        onServerTimeCallback(time);
        const uint32_t uid = ConfigData::GetInstance()->getUID();
        const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d", uid, time));
        return tools::formatString("uid=%u&time=%d&token=%s", uid, time, token.c_str());
    };
    // The server answers the same claim again with its prize: a lost answer is asked for once more.
    setup.resendsWhenLost = 1;
    setup.owner = this;
    setup.onReply = [this](const Json::Value& reply) {
        // A refusal leaves m_bPrizeAnswerLost false, so the next tap starts over with the status
        // request.
        if (jsonread::Int(reply, "status") == 1) onGetPrizeCallback(jsonread::Text(reply, "token"));
        else onClaimFailed(jsonread::Text(reply, "info"));
    };
    setup.onFailure = [this](const ServerRequestFailure& failure) {
        onClaimFailed(failureText(failure));
        // Only a claim that reached the server can have been recorded there.
        m_bPrizeAnswerLost = failure.requestSent;
    };
    ServerRequest::send(std::move(setup));
}

void FirstPayPanel::onServerTimeCallback(int time) {
    if (m_eState != State::WaitingTime) return;
    m_eState = State::WaitingPrize;
    m_iServerTime = time;
}

void FirstPayPanel::onGetPrizeCallback(const std::string& token) {
    if (m_eState != State::WaitingPrize) return;
    m_eState = State::Idle;
    ConfigData* profile = ConfigData::GetInstance();
    // Built from the time stored by onServerTimeCallback, so a token made for another time or uid
    // does not match.
    const std::string expected =
        StringTool::MakeMD5TokenStr_Server(tools::formatString("%u%d", profile->getUID(), m_iServerTime));
    if (!StringTool::TokenEquals(expected, token) || profile->getFirstPayGot()) {
        // The server has recorded the claim: the retry asks for the prize again.
        m_bPrizeAnswerLost = !profile->getFirstPayGot();
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "奖励领取出错，请重试！");
        return;
    }
    profile->AddCoin(kSilver, "首冲奖励");
    // A player with 3 crates ends up with 13. The goods and the taken flag are all set before the
    // one SaveConfig call, so they are stored together.
    profile->setSupplyCrate(profile->getSupplyCrate() + kCrates);
    profile->AddSupplyNum_EndLess(kBoxes);
    profile->setFirstPayGot(true);
    profile->SaveConfig();
    // Posted after the profile is updated, so observers that read it see the new amounts.
    post(GameConfig::SPEND_SILVER);
    post("removeShouChongBtn");
    if (GainSuccessPanel* done = GainSuccessPanel::create()) addChild(done, 10);
}

// In Idle nothing is waited for, so a late failure is dropped without a message. An empty info
// still frees the button, but shows nothing.
void FirstPayPanel::onClaimFailed(const std::string& info) {
    if (m_eState == State::Idle) return;
    m_eState = State::Idle;
    if (!info.empty()) KRMessageBox::showMsgBox(MSG_TYPE_TIP, info);
}

void FirstPayPanel::onCloseBtnCLick() {
    // Removing the panel from its parent may drop the last other reference while this method is
    // still running.
    engine::RefPtr<FirstPayPanel> keep(this);
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    dropTouch();
    removeAllChildren();
    removeFromParent();
}

// ---- Not paid yet ----------------------------------------------------------------------------

NotYetPayPanel* NotYetPayPanel::create() { return engine::createAutoreleased<NotYetPayPanel>(); }

bool NotYetPayPanel::init() {
    engine::Sprite* bg = initBase("townUI/shouChong/notBg");
    if (!bg) return false;
    const engine::Vec2 at = bg->getPosition();
    m_pOkBtn = addButton("LoginUI/SureBtn", "LoginUI/SureBtnCur", {at.x - 150, at.y - 30});
    m_pCancelBtn = addButton("CommonUI/Cancel", "CommonUI/Cancelcur", {at.x + 150, at.y - 30});
    return true;
}

bool NotYetPayPanel::ccTouchBegan(engine::Touch* touch) {
    // This panel acts as soon as the touch begins, and either button can remove it, so it must be
    // kept alive until the return.
    engine::RefPtr<NotYetPayPanel> keep(this);
    const JButton* hit = uiparts::firstHit(std::array{m_pOkBtn, m_pCancelBtn}, convertTouchToNodeSpace(touch), uiparts::hitButton);
    if (hit && hit == m_pOkBtn.get()) {
        CSound::GetInstance()->PlaySound(1000001);
        post(GameConfig::BUY_SLIVER_OK);
        // Closing the gift panel takes this panel with it, since it is a child; cancelling below
        // removes this one alone and leaves the gift panel open.
        if (FirstPayPanel* gift = giftOf(this)) gift->onCloseBtnCLick();
    } else if (hit) {
        dropTouch();
        removeFromParent();
    }
    return true;
}

// ---- Granted ---------------------------------------------------------------------------------

GainSuccessPanel* GainSuccessPanel::create() { return engine::createAutoreleased<GainSuccessPanel>(); }

bool GainSuccessPanel::init() {
    engine::Sprite* bg = initBase("townUI/shouChong/yesBg");
    if (!bg) return false;
    const engine::Vec2 at = bg->getPosition();
    const engine::Size size = bg->getContentSize();
    m_pCloseBtn = addButton("CommonUI/closenew", "CommonUI/closecur", {at.x + size.width / 2, at.y + size.height / 2});
    return true;
}

void GainSuccessPanel::onButton(JButton* button) {
    if (button != m_pCloseBtn.get()) return;
    if (FirstPayPanel* gift = giftOf(this)) gift->onCloseBtnCLick();
}
