// The payment kits' stand-in: "requestCreateOrder" asks for a pay-or-cancel answer on the next
// frame and reports it to the game as it comes. Tenpay first asks the game for a server order
// (requestSendOrder) and pays once the game hands it over ("sendBuyOrder"); the local server
// plays no Tenpay backend, so a Tenpay payment credits no gold there.
#pragma once

#include <functional>
#include <string>

namespace desktop {

// What a payment order asks the player to pay.
struct PayRequest {
    int itemId = 0;
    int gold = 0;
    std::string price;        // yuan, as the game formatted it
    std::string paymentName;  // the kit the game chose ("短代支付", "支付宝" ...)
};

// Ok and Cancel answer every order at once; Ask puts the question to the player.
enum class PayAnswer { Ok, Cancel, Ask };

// Puts the order to the player, who answers later (or at once) through `answer`: true pays.
using PayQuestion = std::function<void(const PayRequest& request, std::function<void(bool paid)> answer)>;

// Registers "requestCreateOrder" and the activity object's "sendBuyOrder". With Ask and no
// question, orders are cancelled.
void installPayment(PayAnswer answer, PayQuestion ask);

}  // namespace desktop
