// How the playthrough visits the store between wars: opened by the town's store button, every
// card of its one list dragged into view (the gold packs sold for money, then the silver packs
// sold for gold), the largest silver pack that the gold in hand pays bought by a tap on its card
// (no real money is spent), the box that confirms it tapped away, the store closed by its close
// button. A purchase must move the money by what the game server confirmed, and by nothing else.
#pragma once

#include "support/HeadlessApp.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace playthrough {

struct Purchase {
    int gold = 0;    // paid
    int silver = 0;  // received
};

// From the town's menus back to them; `step` runs one frame, `serverGold` reads the player's gold
// as the game server holds it. The purchase made, if the gold paid for one.
std::optional<Purchase> BuyInTheStore(testsupport::HeadlessApp& app, const std::function<void()>& step,
                                      const std::function<uint32_t()>& serverGold);

// From the town's menus back to them: the store's card of the gold pack of `gold` bars tapped, the
// first payment method of the box it shows ticked and confirmed. The order goes to the host; the
// gold comes only when the host reports the payment and the server grants it.
void OrderGoldInTheStore(testsupport::HeadlessApp& app, const std::function<void()>& step, int gold);

}  // namespace playthrough
