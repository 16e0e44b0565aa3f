// The revive offer, put on the running scene when the hero falls in a normal battle. It brings
// the hero back for free while the player has free revives, otherwise for gold, which only the
// game server takes: the panel asks for the spend and revives when the server's confirmation
// arrives. Short of gold, it offers the first store pack larger than the price and spends after
// that purchase. It ends by posting "chooseRevive" or "chooseNoRevive" and leaving the scene.
#pragma once

#include "engine/Containers.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

class ExchangeVO;
class JButton;

class RevivePanel : public engine::Layer {
public:
    static constexpr int kTouchPriority = 0;
    enum Mode { MODE_FREE = 1, MODE_GOLD = 2, MODE_PURCHASE = 3 };

    static RevivePanel* create();
    ~RevivePanel() override;
    bool init() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

    void onOkBtnClick();
    void onCancenBtnClick();
    void figureNeedBuyGold();
    void onExchangeXmlLoaded();
    void onBuyGoldSuccess();
    void useGoldToRevive();

    // The gold price of a revive after `paid` revives paid with gold in this battle.
    static int RevivePrice(int paid);
    // The list position of the first gold pack (type 1) holding more gold than `price`; -1 if none.
    static int FirstPackAbove(const engine::Array* list, int price);

    int getMode() const { return m_iMode; }
    int getGoldCost() const { return m_iGoldCost; }
    const ExchangeVO* getBuyEntry() const { return m_pBuyEntry.get(); }
    bool isSpendPending() const { return m_bSpendPending; }
    JButton* getOkButton() const { return m_pOkBtn.get(); }
    JButton* getCancelButton() const { return m_pCancelBtn.get(); }
    engine::Sprite* getPanelBg() const { return m_pPanelBg.get(); }

private:
    void spend();
    void close();
    void stopObserving();

    engine::WeakRef<JButton> m_pOkBtn;
    engine::WeakRef<JButton> m_pCancelBtn;
    int m_iGoldCost = 0;
    engine::WeakRef<ExchangeVO> m_pBuyEntry;
    int m_iBuyIndex = -1;  // the offered pack's position in the store list
    engine::WeakRef<engine::Sprite> m_pPanelBg;
    int m_iMode = MODE_FREE;
    // A spend was asked for and its answer has not come: OK sends no second one, Cancel waits.
    bool m_bSpendPending = false;
    // A purchase was started and has neither brought its gold nor failed: OK starts no second one.
    bool m_bPurchasePending = false;
};
