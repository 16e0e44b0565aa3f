// The desktop's payment screen: a box in the game window that asks the player to pay or cancel
// an order.
#pragma once

#include "HostPayment.h"

#include <functional>

namespace desktop {

// Answers true when the player chooses Pay; Cancel, Back or the box leaving the screen cancel,
// and so does an order that comes while no scene runs or another host box is open.
void askToPay(const PayRequest& request, std::function<void(bool paid)> answer);

}  // namespace desktop
