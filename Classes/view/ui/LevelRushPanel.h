// The town's entry to the level rush: the rush stage, the action points the next rush level
// starts with (its own budget plus points bought for it), its reward and the supply crates owned.
// From here the player starts the level, uses a crate (+100 points) or, with none, buys crates.
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "view/ui/SupplyStoreSlot.h"

class JButton;
class NumberSprite;

class LevelRushPanel : public engine::Layer {
public:
    static constexpr int kPointsPerCrate = 100;

    // Null when the rush battle or its level row at the stage is missing.
    static LevelRushPanel* create();
    ~LevelRushPanel() override;
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch*) override {}

    void onTownBackBtnClick();
    void onEnterBtnClick();
    void onSupplyBtnClick();
    void onUseSupply();
    void GoldBuyServerRes();
    void updateMotion();
    void CancelBuy();

    int actionPoints() const { return m_iActionPoints; }
    bool isFinished() const { return !m_pStartBtn; }
    engine::Sprite* backButton() const { return m_pBackBtn.get(); }
    JButton* startButton() const { return m_pStartBtn.get(); }
    JButton* supplyButton() const { return m_pSupplyBtn.get(); }
    BuySupplyCratePanel* openStore() const { return m_store.store(this); }

private:
    void close();
    void refreshLabels();

    engine::WeakRef<NumberSprite> m_pMotionLabel;
    engine::WeakRef<engine::Sprite> m_pBackBtn;
    engine::WeakRef<JButton> m_pStartBtn;
    engine::WeakRef<JButton> m_pSupplyBtn;
    engine::WeakRef<NumberSprite> m_pCrateLabel;
    SupplyStoreSlot m_store;
    int m_iActionPoints = 0;
    bool m_bRegistered = false;
};
