/*
 * Builds the payment question from the request and shows it in a HostBox, which reports the
 * player's choice through `answer`.
 */
#include "PayDialog.h"

#include "HostBox.h"

#include "app/GameConfig.h"
#include "engine/Log.h"

#include <string>

namespace desktop {

void askToPay(const PayRequest& request, std::function<void(bool paid)> answer) {
    std::string text = "Buy " + std::to_string(request.gold) + " gold for " + request.price + " yuan (" +
                       request.paymentName + ")?\nThis desktop stand-in charges nothing.";
    if (request.paymentName == GameConfig::PAYMENT_TENPAY) text += "\nThe local server plays no Tenpay backend: no gold arrives.";
    // `answer` is passed without std::move because the path below still calls it when the box does
    // not open.
    if (HostBox::ask({"Korvath payment", text, "Pay", "Cancel"}, answer)) return;
    engine::Log::warn("HostActivity: the payment box cannot open now: cancelled");
    answer(false);
}

}  // namespace desktop
