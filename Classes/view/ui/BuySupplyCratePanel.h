// The small store of the level rush's supply crates and the endless mode's charging boxes: it
// fetches the price list behind the network-wait overlay, builds itself once the list arrives,
// offers packs of 1, 5 and 10 and sends the gold change. The owner credits the pack only on the
// server's confirmation of this very request (TakeConfirmedPack); the store never changes counts.
// While a request is pending the packs are locked, so the pack asked for is the pack credited;
// a change the server does not confirm unlocks them again.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <array>

enum BujiXiangType { BUJI_CHARGING_BOX = 1, BUJI_SUPPLY_CRATE = 2 };

class BuySupplyConfirmPanel;
class BuySliverPanel;
class LoadingLayer;

class BuySupplyCratePanel : public engine::Layer {
public:
    static constexpr int kPacks[3] = {1, 5, 10};

    static BuySupplyCratePanel* create();
    ~BuySupplyCratePanel() override;
    bool init() override;
    void onExit() override;

    void ShowSupplyPanel(BujiXiangType kind);
    int GetBujiNum() const { return m_iBujiNum; }
    int GetPrice() const { return m_iPrice; }
    bool IsBuilt() const { return m_bBuilt; }
    bool IsPending() const { return m_bPending; }
    // Neither built nor waiting for its list: the wait was cancelled or the list failed.
    bool IsAbandoned() const { return !m_bBuilt && !m_pOverlay; }
    // The pack, when the gold change just confirmed is this store's pending purchase; else 0.
    int TakeConfirmedPack();
    // The unit price of the kind's first list entry, -1 when there is none.
    int UnitPrice() const;

    void onExchangeLoad();
    void onBuy1() { onBuy(0); }
    void onBuy2() { onBuy(1); }
    void onBuy3() { onBuy(2); }
    void onConfirmOKClick();
    void onCloseBtnClick();

    bool ccTouchBegan(engine::Touch*) override { return true; }
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch*) override {}

    engine::Sprite* closeButton() const { return m_pClose.get(); }
    engine::Sprite* packRow(int row) const { return m_pRows[static_cast<std::size_t>(row)].get(); }
    BuySupplyConfirmPanel* confirmPanel() const { return m_pConfirm.get(); }
    BuySliverPanel* goldTooLowPanel() const { return m_pGoldTooLow.get(); }

private:
    void onBuy(int row);
    void onGoldChangeFailed();
    void dropHandlers();

    BujiXiangType m_eKind = BUJI_SUPPLY_CRATE;
    bool m_bBuilt = false;
    bool m_bPending = false;
    bool m_bRegistered = false;
    engine::WeakRef<LoadingLayer> m_pOverlay;
    engine::WeakRef<engine::Sprite> m_pBox;
    engine::WeakRef<engine::Sprite> m_pClose;
    std::array<engine::WeakRef<engine::Sprite>, 3> m_pRows;
    int m_iBujiNum = 0;
    int m_iPrice = 0;
    engine::WeakRef<BuySupplyConfirmPanel> m_pConfirm;
    engine::WeakRef<BuySliverPanel> m_pGoldTooLow;
};
