// The town's entry to the endless mode: the current and best endless scores, a new run, the saved
// run, the charging-box store and the ranking. One panel per town: GetInstance makes it when the
// town has none (the town adds it), and it goes with the town, so no handler outlives its scene.
#pragma once

#include "engine/Layer.h"
#include "view/ui/SupplyStoreSlot.h"

class MyMenu;
class NumberSprite;

class SpecialModeUILayer : public engine::Layer {
public:
    static SpecialModeUILayer* GetInstance();
    ~SpecialModeUILayer() override;

    // Builds the content; the town first adds the panel at the window centre.
    void InitUILayer();
    void EndlessRestart();
    void EndlessContinue();
    void EndlessStart();
    void RemoveLayer();
    void BuyBujiXiang();
    void RankDialog();
    void GoldBuyServerRes();

    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    bool isShown() const { return m_bShown; }
    MyMenu* menu() const { return m_pMenu.get(); }
    BuySupplyCratePanel* openStore() const { return m_store.store(this); }

private:
    SpecialModeUILayer() = default;
    void dropHandlers();

    bool m_bMenuTouch = false;
    engine::WeakRef<MyMenu> m_pMenu;
    bool m_bShown = false;
    bool m_bRegistered = false;
    engine::WeakRef<NumberSprite> m_pBoxLabel;
    SupplyStoreSlot m_store;

    static engine::WeakRef<SpecialModeUILayer> s_instance;
};
