// The desktop's payment screen: a message box that asks the player to pay or cancel an order.
#pragma once

#include "HostPayment.h"

namespace desktop {

// True when the player chose Pay; Cancel, Escape, closing the box or a box that cannot open cancel.
bool askToPay(const PayRequest& request);

}  // namespace desktop
