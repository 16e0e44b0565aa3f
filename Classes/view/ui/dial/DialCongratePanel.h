// The lottery's win panel: names the prize just won and pays it (gold through the server, silver
// and supplies into the profile); a physical prize asks for the postal details.
#pragma once

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"

class DialCongratePanel : public engine::Layer {
public:
    static DialCongratePanel* create() { return engine::createAutoreleased<DialCongratePanel>(); }
    bool init() override;
    void destory();
    // A panel that leaves with its screen (or the scene) stops taking touches.
    void onExit() override;
    void onCloseBtnClick();
    void onGoBtnClick();
    bool ccTouchBegan(engine::Touch*) override { return true; }

    // Pays one won prize by its id (amounts from the lottery model's prize list).
    static void payPrize(int prizeId);

    engine::Label* getNameLabel() const { return m_pName.get(); }
    bool offersAddress() const { return m_bPhysical; }

private:
    engine::WeakRef<engine::Label> m_pName;
    bool m_bPhysical = false;
};
