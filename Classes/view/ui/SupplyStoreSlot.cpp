/*
 * Tracks one supply store through a weak reference and counts it as open only while it is still a
 * child of the given owner. The lookups go through store(), so a store that has left its owner
 * reads as none. Crediting takes the pack from the panel, passes it on, saves and then closes.
 */
#include "view/ui/SupplyStoreSlot.h"

#include "vo/ConfigData.h"

BuySupplyCratePanel* SupplyStoreSlot::store(const engine::Node* owner) const {
    BuySupplyCratePanel* open = m_store.get();
    return open && open->getParent() == owner ? open : nullptr;
}

bool SupplyStoreSlot::keepOpen(const engine::Node* owner) {
    BuySupplyCratePanel* open = store(owner);
    if (open && open->IsAbandoned()) {
        close(owner);
        return false;
    }
    return open != nullptr;
}

BuySupplyCratePanel* SupplyStoreSlot::open(engine::Node* owner, BujiXiangType kind) {
    BuySupplyCratePanel* opened = BuySupplyCratePanel::create();
    if (!opened) return nullptr;
    opened->ShowSupplyPanel(kind);
    owner->addChild(opened, 10);
    m_store = opened;
    return opened;
}

bool SupplyStoreSlot::creditConfirmedPack(const engine::Node* owner, const std::function<void(int pack)>& credit) {
    BuySupplyCratePanel* open = store(owner);
    // Without an open store the pack is 0, which ends the call below before anything is credited
    // or saved.
    const int pack = open ? open->TakeConfirmedPack() : 0;
    if (pack <= 0) return false;
    credit(pack);
    ConfigData::GetInstance()->SaveConfig();
    // The store closes once its own purchase is credited, not on any other gold notice.
    close(owner);
    return true;
}

void SupplyStoreSlot::close(const engine::Node* owner) {
    if (BuySupplyCratePanel* open = store(owner)) open->onCloseBtnClick();
    m_store = nullptr;
}
