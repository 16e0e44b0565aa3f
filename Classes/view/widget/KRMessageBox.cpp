/*
 * Shows one modal box at a time over the running scene and reports the player's choice through
 * notifications or a purchase. showMsgBox builds the box, claims the single slot, adds it to the
 * scene and registers it for touches; CloseMessageBox undoes this. Touches go by hand to the box's
 * menu, whose buttons run the callbacks here. Most callbacks close the box before they act, so
 * what follows finds the slot free.
 */
#include "view/widget/KRMessageBox.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "vo/ConfigData.h"

const char* const KRMessageBox::ON_OK_EVENT = "krmessageBox_ok";
const char* const KRMessageBox::ON_CANCEL_EVENT = "krmessageBox_cancel";

namespace {
constexpr int kClickSound = 1000001;

// The open box. The scene owns it; a weak handle cannot outlive it.
engine::WeakRef<KRMessageBox>& m_MsgBoxInstance() {
    static engine::WeakRef<KRMessageBox> s_instance;
    return s_instance;
}

// History of the boxes that were really shown; requests that were dropped are not in it.
std::vector<KRMessageBox::Shown>& record() {
    static std::vector<KRMessageBox::Shown> s_shown;
    return s_shown;
}

void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance().postNotification(name, object);
}
}  // namespace

void KRMessageBox::showMsgBox(int kind, const std::string& text, const std::string& tag) {
    // A request made while a box is open is dropped, not queued.
    if (isOpen()) return;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (!scene) {
        engine::Log::warn("KRMessageBox: no running scene, box dropped: %s", text.c_str());
        return;
    }
    // adopt takes over the reference that new created. When this function returns, the scene's
    // reference is what keeps the box alive.
    auto box = engine::RefPtr<KRMessageBox>::adopt(new KRMessageBox());
    if (!box->init(kind, text, tag)) {
        // An unknown kind, or a layer that could not be built: nothing is shown or claimed.
        engine::Log::warn("KRMessageBox: kind %d could not be built, box dropped: %s", kind, text.c_str());
        return;
    }
    m_MsgBoxInstance().reset(box.get());
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint({0, 0});
    const engine::Size win = director->getWinSize();
    // With the anchor at (0, 0) the layer's origin, not its middle, sits at the window's centre,
    // so its contents are placed around that point.
    box->setPosition(win.width / 2, win.height / 2);
    scene->addChild(box.get(), kZOrder);
    director->getTouchDispatcher().addTargetedDelegate(box.get(), kTouchPriority, true);
    record().push_back({kind, text, tag});
    post("RemoveEditBox");
    engine::Log::info("ShowBox Sucess");
}

KRMessageBox* KRMessageBox::getInstance() { return m_MsgBoxInstance().get(); }

const std::vector<KRMessageBox::Shown>& KRMessageBox::shown() { return record(); }

void KRMessageBox::clearShown() {
    record().clear();
    CloseMessageBox();
}

void KRMessageBox::CloseMessageBox() {
    // A strong reference is needed for the whole teardown: removal from the parent may drop the
    // last other one, and onExit may clear the weak handle midway.
    engine::RefPtr<KRMessageBox> box = m_MsgBoxInstance().lock();
    if (!box) return;
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(box.get());
    box->removeAllChildrenWithCleanup(true);
    box->removeFromParentAndCleanup(true);
    m_MsgBoxInstance().reset();
    // Sent last and only if a box was open, as the counterpart of the "RemoveEditBox" posted on
    // showing.
    post("ProtectedEditBox");
}

void KRMessageBox::onExit() {
    // Frees the slot when the box leaves by another way, such as its scene ending. The comparison
    // keeps an old box from clearing the handle of a newer one.
    if (m_MsgBoxInstance().get() == this) m_MsgBoxInstance().reset();
    engine::Layer::onExit();
}

// ---- Buttons ------------------------------------------------------------------------------

void KRMessageBox::SureCallBack(engine::Ref*) {
    // Closing can release the last reference to this box, yet m_kind is read afterwards.
    engine::RefPtr<KRMessageBox> keep(this);
    CSound::GetInstance()->PlaySound(kClickSound);
    CloseMessageBox();
    if (m_kind == MSG_TYPE_LOGIN_TIP) post("LoginSceneEditVisible");
    post("commonBoxOKClickEvt");
    engine::Log::info("fg");
}

void KRMessageBox::onOkClick(engine::Ref*) {
    engine::RefPtr<KRMessageBox> keep(this);
    CSound::GetInstance()->PlaySound(kClickSound);
    CloseMessageBox();
    // The tag travels with the event so that listeners can tell which box was answered. Posting
    // after the close lets a listener open the next box at once.
    post(ON_OK_EVENT, engine::String::create(m_tag));
}

void KRMessageBox::onCancelClick(engine::Ref*) {
    engine::RefPtr<KRMessageBox> keep(this);
    CSound::GetInstance()->PlaySound(kClickSound);
    CloseMessageBox();
    post(ON_CANCEL_EVENT, engine::String::create(m_tag));
}

// Takes the index by value and closes first, so a box requested during the purchase is not dropped
// because this one is still open.
void KRMessageBox::closeAndBuy(int exchangeIndex) {
    engine::RefPtr<KRMessageBox> keep(this);
    CloseMessageBox();
    ConfigData::GetInstance()->ShopBuy(exchangeIndex);
}

void KRMessageBox::onToBuy(engine::Ref*) {
    engine::Log::info("KRMessageBox::onToBuy");
    ConfigData* profile = ConfigData::GetInstance();
    if (!offersPaymentChoice()) {
        closeAndBuy(profile->getCurIndex());
        return;
    }
    // With a choice on offer and nothing selected, the click does nothing and the box stays open.
    if (!selectedPaymentBox()) return;
    // Has to be set before closeAndBuy, which starts the purchase.
    profile->setExchangeAfterPay(true);
    closeAndBuy(profile->getCurIndex());
}

void KRMessageBox::onConvertToSilver(engine::Ref*) {
    engine::Log::info("KRMessageBox::onConvertToSilver");
    closeAndBuy(ConfigData::GetInstance()->getSilverPackIndex());
}

void KRMessageBox::goToBuy(engine::Ref*) {
    engine::Log::info("goToBuy");
    if (!selectedPaymentBox()) return;
    const int index = ConfigData::GetInstance()->getCurIndex();
    closeAndBuy(index);
    engine::Log::info("调用shopBuy%d", index);
}

void KRMessageBox::GotoShop(engine::Ref*) {
    // Nothing of the box is used after this call, so no extra reference is held.
    CloseMessageBox();
    post(GameConfig::BUY_SLIVER_OK);
}

// ---- Touches: every touch is claimed; the menu gets the ones that land on a button ---------

bool KRMessageBox::ccTouchBegan(engine::Touch* touch) {
    // Remembers whether the menu took the touch; later phases are passed on only in that case.
    // Claiming the touch regardless is what makes the box modal.
    m_bMenuHasTouch = m_menu->ccTouchBegan(touch);
    return true;
}

void KRMessageBox::ccTouchMoved(engine::Touch* touch) {
    if (m_bMenuHasTouch) m_menu->ccTouchMoved(touch);
}

void KRMessageBox::ccTouchEnded(engine::Touch* touch) {
    if (!m_bMenuHasTouch) return;
    // Cleared before the menu runs, because a button's callback can close and free this box; no
    // member is touched after that.
    m_bMenuHasTouch = false;
    // The local reference keeps the menu alive through its own callback, even if the box goes
    // away.
    engine::RefPtr<engine::Menu> menu = m_menu;
    menu->ccTouchEnded(touch);
}

void KRMessageBox::ccTouchCancelled(engine::Touch* touch) {
    if (!m_bMenuHasTouch) return;
    // A cancelled touch counts as a release, except on a button that would spend money.
    for (const auto& child : m_menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child.get());
        // Only the item currently pressed counts. If it carries the spending tag the menu gets a
        // real cancel and no purchase starts; otherwise the loop falls through to the normal
        // release.
        if (item && item->isSelected() && item->getTag() == kSpendingButtonTag) {
            m_bMenuHasTouch = false;
            m_menu->ccTouchCancelled(touch);
            return;
        }
    }
    ccTouchEnded(touch);
}
