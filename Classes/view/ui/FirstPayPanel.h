// The first-purchase gift: a player who has bought gold once claims 50000 silver, 10 supply crates
// and 10 charging boxes. The server says whether the player paid and whether the gift was taken;
// the gift is granted only when the prize answer carries the server's proof for the time this
// claim was signed with. One claim runs at a time; a gift already taken is never granted again.
// A claim that fails frees the button; when the prize answer itself was lost or spoiled (the server
// has recorded the claim), the next tap asks for the prize again instead of the status.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

class JButton;

// Touch handling shared by the three panels: a button pressed on touch-began, shown released when
// the finger leaves it and acted on when the touch ends on it.
class GiftPanelBase : public engine::Layer {
public:
    ~GiftPanelBase() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

protected:
    // Shade, touch registration and the background at (W / 2, H / 2 + 70); null without it.
    engine::Sprite* initBase(const char* background);
    JButton* addButton(const char* normal, const char* pressed, engine::Vec2 at);
    virtual void onButton(JButton* button) = 0;
    void dropTouch();

private:
    JButton* buttonAt(engine::Touch* touch) const;
    std::vector<engine::WeakRef<JButton>> m_buttons;
    bool m_bRegistered = false;
};

class FirstPayPanel : public GiftPanelBase {
public:
    static constexpr int kSilver = 50000;
    static constexpr int kCrates = 10;
    static constexpr int kBoxes = 10;
    enum class State { Idle, WaitingStatus, WaitingTime, WaitingPrize };

    static FirstPayPanel* create();
    ~FirstPayPanel() override;
    bool init() override;
    void onExit() override;

    void onLingQuBtnClick();
    void onRequestLingQuStateCallback(int status);
    void requestGetPrize();
    void onServerTimeCallback(int time);
    void onGetPrizeCallback(const std::string& token);
    // A request of the claim failed: `info` (the server's refusal, or why no answer came) is shown.
    void onClaimFailed(const std::string& info);
    void onCloseBtnCLick();

    State state() const { return m_eState; }
    JButton* closeButton() const { return m_pCloseBtn.get(); }
    JButton* storeButton() const { return m_pStoreBtn.get(); }
    JButton* claimButton() const { return m_pLingQuBtn.get(); }

private:
    void onButton(JButton* button) override;

    engine::WeakRef<JButton> m_pCloseBtn;
    engine::WeakRef<JButton> m_pStoreBtn;
    engine::WeakRef<JButton> m_pLingQuBtn;
    int m_iServerTime = 0;
    State m_eState = State::Idle;
    bool m_bPrizeAnswerLost = false;
};

class NotYetPayPanel : public GiftPanelBase {
public:
    static NotYetPayPanel* create();
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch*) override {}
    JButton* okButton() const { return m_pOkBtn.get(); }
    JButton* cancelButton() const { return m_pCancelBtn.get(); }

private:
    void onButton(JButton*) override {}
    engine::WeakRef<JButton> m_pOkBtn;
    engine::WeakRef<JButton> m_pCancelBtn;
};

class GainSuccessPanel : public GiftPanelBase {
public:
    static GainSuccessPanel* create();
    bool init() override;
    JButton* closeButton() const { return m_pCloseBtn.get(); }

private:
    void onButton(JButton* button) override;
    engine::WeakRef<JButton> m_pCloseBtn;
};
