// The supply store an entry panel opened: one at a time, dropped when its price list never came
// (so the panel's button opens a fresh store), and the pack of its own confirmed purchase handed
// to the panel once, after which the store closes.
#pragma once

#include "engine/Node.h"
#include "view/ui/BuySupplyCratePanel.h"

#include <functional>

class SupplyStoreSlot {
public:
    // The store while it is the owner's child, or null.
    BuySupplyCratePanel* store(const engine::Node* owner) const;
    // True while a store is open and selling or waiting for its list; one whose list was
    // cancelled or failed is closed and forgotten.
    bool keepOpen(const engine::Node* owner);
    // Opens a store of the kind as the owner's child (null when it cannot be made).
    BuySupplyCratePanel* open(engine::Node* owner, BujiXiangType kind);
    // Hands the open store's confirmed pack to `credit`, saves the profile and closes the store;
    // false, with nothing done, when the confirmation is not of that store's purchase.
    bool creditConfirmedPack(const engine::Node* owner, const std::function<void(int pack)>& credit);
    void close(const engine::Node* owner);

private:
    engine::WeakRef<BuySupplyCratePanel> m_store;
};
