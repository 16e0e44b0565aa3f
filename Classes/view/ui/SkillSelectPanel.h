// The pre-battle skill panel: cards for the unlocked and upgraded skills, and three slots that
// mirror the battle model's skill list. The third slot stays locked until the player buys it
// once with gold: the price comes from the store's exchange list, the server confirms the change.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <vector>

class SkillIcon;
class SkillIconVO;

class SkillSelectPanel : public engine::Layer {
public:
    static constexpr int kThirdSlot = 2;
    static constexpr int kOverlayDepth = 999;

    // Null when an offered skill's tables are incomplete.
    static SkillSelectPanel* create();
    bool init() override;
    void onExit() override;

    void moveShow();
    void hide();

    void selectItemCallback(engine::Ref* object);
    void delItem(engine::Ref* object);
    void addItem(SkillIconVO* entry);
    // The purchase of the third slot: the tap, the list's arrival, the two boxes' answers and
    // the server's confirmation.
    void onThiredIconClick(engine::Ref* object);
    void onExchangeLoad(engine::Ref* object);
    void onMessageBoxOk(engine::Ref* object);
    void onMessageBoxCancel(engine::Ref* object);
    void buySkillSlotSuccess(engine::Ref* object);

    const std::vector<SkillIcon*>& getCards() const { return m_cards; }
    SkillIcon* getSlot(int index) const;
    SkillIcon* getLockedSlot() const { return m_pLockedSlot; }
    bool isPurchaseSent() const { return m_bPurchaseSent; }

private:
    bool addCard(int id, int n);
    void restoreSelection();
    void stopWaitingForList();

    engine::RefPtr<engine::Sprite> m_pBackground;
    std::vector<SkillIcon*> m_cards;   // children of the background
    std::vector<SkillIcon*> m_slots;   // children of the panel, tags 0..2
    SkillIcon* m_pLockedSlot = nullptr;  // one of m_slots
    // The slot's gold change went to the server: no second payment until it is answered.
    bool m_bPurchaseSent = false;
};
