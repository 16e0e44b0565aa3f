// The town's invitation panel: how many friends this player invited, naming once the friend who
// invited them, and five reward tiers claimed once each through the server. The grants are the
// one place silver, gold and crates are added locally; each is saved at once.
#pragma once

#include "engine/EditBox.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "view/widget/JButton.h"
#include "view/widget/NumberSprite.h"

#include <array>
#include <string>

class ServerRequest;

class InviteAwardsPanel : public engine::Layer, public engine::EditBoxDelegate {
public:
    static constexpr int kTiers = 5;
    static constexpr int kMarkTagBase = 5;
    static constexpr int kNicknameLength = 15;
    // Seconds a request of the panel may take (a tier's claim: each of its transfers).
    static constexpr float kReplyTimeoutSeconds = 30;
    struct Grant {
        int silver, gold, endless, levelRush;
    };
    static constexpr std::array<Grant, kTiers> kGrants{{
        {3000, 10, 0, 0}, {4000, 15, 0, 0}, {5000, 25, 3, 3}, {7500, 40, 5, 5}, {10000, 60, 10, 10}}};

    static InviteAwardsPanel* create() { return engine::createAutoreleased<InviteAwardsPanel>(); }
    InviteAwardsPanel();
    ~InviteAwardsPanel() override;
    bool init() override;
    void onExit() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch*) override {}
    void ccTouchEnded(engine::Touch* touch) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onCloseBtnCLick();
    void onSubmitBtnCallBack();
    void onRemoveEditBox();
    void onProtectedEditBox();
    void onChangedViewCallBack();
    void onTimeUpdate(int time);
    void checkRateRes(int count);
    void initInvitedSomeOne(int flag);
    void sendInviteRequest(int time);
    void sendInviteRes(int status);
    // The server's answer to the claim of a tier.
    void getAwardsRes(int tier, int status);
    void inviteSuccess();
    void inviteFailed();
    // Grants the tier (1-5) just confirmed.
    void grantTier(int tier);
    void updateTownSceneCoinAndGold(int gold);

    // The design point (X, Y) of the panel, y growing downward, in the panel's space.
    engine::Vec2 designPoint(float x, float y) const;
    int getInvitedCount() const { return m_iInvitedCount; }
    bool isTierClaimed(int tier) const { return m_bTierClaimed[static_cast<std::size_t>(tier - 1)]; }
    bool isInviterNamed() const { return m_bInviterNamed; }
    // Naming the inviter, or a tier's claim, is waiting for the server.
    bool isBusy() const;
    bool isTierPending(int tier) const;
    JButton* getTierButton(int tier) const { return m_pTierBtn[static_cast<std::size_t>(tier - 1)].get(); }
    JButton* getSubmitButton() const { return m_pSubmitBtn.get(); }
    JButton* getCloseButton() const { return m_pCloseBtn.get(); }
    engine::EditBox* getEditBox() const { return m_editBox.get(); }
    NumberSprite* getCountNumber() const { return m_pCountNumber.get(); }

private:
    void askTime(const char* tag);
    void claimTier(int tier);
    void setBusy(bool busy);
    void send(const char* tag, const char* path, const std::string& body);
    void saveFlags();

    int m_iInvitedCount = 0;
    std::array<bool, kTiers> m_bTierClaimed{};
    bool m_bInviterNamed = false;
    engine::WeakRef<JButton> m_pCloseBtn;
    std::array<engine::WeakRef<JButton>, kTiers> m_pTierBtn;
    std::array<engine::WeakRef<JButton>, kTiers> m_pClaimedMark;
    engine::WeakRef<JButton> m_pSubmitBtn;
    engine::WeakRef<engine::EditBox> m_editBox;
    engine::WeakRef<engine::Sprite> m_pBg;
    engine::Size m_bgSize;
    engine::Vec2 m_bgPos;
    int m_iDesignCenterX = 683;
    int m_iDesignCenterY = 384;
    engine::WeakRef<NumberSprite> m_pCountNumber;
    // Each tier's claim on its way, and the signed body of a claim whose answer was lost.
    std::array<engine::WeakRef<ServerRequest>, kTiers> m_tierClaims;
    std::array<std::string, kTiers> m_lostClaimBodies;
    bool m_bBusy = false;
};
