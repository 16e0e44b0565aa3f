// The small modal question panels of the supply store: a board with a text and two buttons (OK
// or shop, and cancel). They register at priority 0, swallow every touch and act when a touch
// ends on a button (its own, unscaled size centred on its position).
#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>

class TwoButtonPanel : public engine::Layer {
public:
    static constexpr int kOkSound = 1000001;
    static constexpr int kCancelSound = 1000009;

    bool ccTouchBegan(engine::Touch*) override { return true; }
    void ccTouchEnded(engine::Touch* touch) override;
    // Drops the touch registration and the children and leaves the parent.
    void closePanel();
    engine::Sprite* board() const { return m_pBoard.get(); }
    engine::Sprite* okButton() const { return m_pOk.get(); }
    engine::Sprite* cancelButton() const { return m_pCancel.get(); }

protected:
    struct Look {
        bool shade;
        const char* board;
        float boardScale;
        const char* ok;
    };
    bool initPanel(const Look& look);
    // The question (the game font, wrapped in a 500 x 250 box at (60, board height - 100)).
    void setText(const std::string& text, float size);
    virtual void onOk() = 0;
    virtual void onCancel() { closePanel(); }

private:
    engine::WeakRef<engine::Sprite> m_pBoard;
    engine::WeakRef<engine::Sprite> m_pOk;
    engine::WeakRef<engine::Sprite> m_pCancel;
    engine::WeakRef<engine::Node> m_pText;
    bool m_bRegistered = false;
};

// Asks before gold is spent; OK posts "buySupplyOk" to the store.
class BuySupplyConfirmPanel : public TwoButtonPanel {
public:
    static BuySupplyConfirmPanel* create();
    bool init() override;
    void setParams(bool chargingBox, int price, int count);

private:
    void onOk() override;
};

// Gold too low; the shop button posts "buySliberOK" (the town opens the shop).
class BuySliverPanel : public TwoButtonPanel {
public:
    static BuySliverPanel* create();
    bool init() override;
    void setCrateCount(int count, int kind);

private:
    void onOk() override;
};

// Offers one supply crate for 100 action points; OK posts "useSupplyCrate".
class UseSupplyCratePanel : public TwoButtonPanel {
public:
    static UseSupplyCratePanel* create();
    bool init() override;

private:
    void onOk() override;
};
