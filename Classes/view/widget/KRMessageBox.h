// The game's single modal message box. It sits on the running scene above everything, swallows
// every touch while open (priority -129) and reports its buttons by calls into the profile or by
// notifications. The kind (MsgType 1-6) fixes the title, the buttons and what they do; a second
// request while a box is open is dropped, not queued.
#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <optional>
#include <string>
#include <vector>

enum MsgType {
    MSG_TYPE_TIP = 1,           // one OK button
    MSG_TYPE_LOGIN_TIP = 2,     // as 1; OK also posts "LoginSceneEditVisible"
    MSG_TYPE_BUY_GOLD = 3,      // buy the current gold pack (payment choice), then exchange for silver
    MSG_TYPE_CONFIRM = 4,       // OK and cancel notifications carrying the caller's tag
    MSG_TYPE_TO_SILVER = 5,     // convert gold into the remembered silver pack
    MSG_TYPE_SHOP_GOLD = 6,     // buy the current gold pack (payment choice)
};

class KRMessageBox : public engine::Layer {
public:
    static constexpr int kTouchPriority = -129;
    static constexpr int kZOrder = 10;
    // Check-box tags of the payment methods 8888-8893 (see onCheckBoxClick).
    static constexpr int kFirstPaymentTag = 8888;
    static constexpr int kLastPaymentTag = 8893;

    static const char* const ON_OK_EVENT;      // "krmessageBox_ok"
    static const char* const ON_CANCEL_EVENT;  // "krmessageBox_cancel"

    // Opens a box on the running scene unless one is open, there is no running scene or the
    // kind is outside 1-6. The tag matters only for kind 4.
    static void showMsgBox(int kind, const std::string& text, const std::string& tag = "");
    // The open box, or null.
    static KRMessageBox* getInstance();
    static bool isOpen() { return getInstance() != nullptr; }

    // Every box shown this run, oldest first, for diagnostics and tests.
    struct Shown {
        int kind = 0;
        std::string text;
        std::string tag;
    };
    static const std::vector<Shown>& shown();
    // Forgets the record and closes an open box.
    static void clearShown();

    bool init(int kind, const std::string& text, const std::string& tag);
    int getKind() const { return m_kind; }
    const std::string& getTag() const { return m_tag; }
    engine::Sprite* getBackground() const { return m_background.get(); }
    engine::Menu* getMenu() const { return m_menu.get(); }

    // Button handlers.
    void SureCallBack(engine::Ref* sender);
    void onOkClick(engine::Ref* sender);
    void onCancelClick(engine::Ref* sender);
    void onToBuy(engine::Ref* sender);
    void onConvertToSilver(engine::Ref* sender);
    void goToBuy(engine::Ref* sender);
    void onCheckBoxClick(engine::Node* checkBox);
    void GotoShop(engine::Ref* sender);
    // Unregisters, removes the box from its scene and posts "ProtectedEditBox".
    static void CloseMessageBox();

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
    // A box whose scene is replaced is forgotten with it, so it blocks no later box.
    void onExit() override;

private:
    // Buttons that spend money carry this tag: a cancelled touch never fires them.
    static constexpr int kSpendingButtonTag = 7777;

    void addButton(const char* normal, const char* selected, engine::Vec2 at,
                   void (KRMessageBox::*handler)(engine::Ref*), bool spendsMoney);
    void addPaymentChoice();
    void addPaymentMethod(int tag, const char* text, engine::Vec2 at, float& nextX);
    // Price of the exchange-list entry the profile remembers as the current purchase; none when
    // the list is empty or the index lies outside it.
    static std::optional<int> currentPackPrice();
    // Kind 3 on the MM, Lenovo, Tencent and Baidu channels buys without a payment choice.
    static bool offersPaymentChoice();
    // The lowest-tagged selected payment check box, or null.
    engine::Node* selectedPaymentBox() const;
    // Closes the box, then buys the entry, so a message the purchase shows is not dropped.
    void closeAndBuy(int exchangeIndex);

    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::Menu> m_menu;
    engine::Vec2 m_okPosition;
    engine::Size m_okSize;
    bool m_bMenuHasTouch = false;
    int m_kind = 0;
    std::string m_tag;
};
