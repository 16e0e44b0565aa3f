#include "platform/TDCCVirtualCurrency.h"

#include "engine/Analytics.h"

#include <cstdio>

void TDCCVirtualCurrency::onChargeRequest(const char* orderId, const char* productId, double price,
                                          const char* currency, double virtualAmount, const char* paymentType) {
    char priceText[32], amountText[32];
    std::snprintf(priceText, sizeof priceText, "%g", price);
    std::snprintf(amountText, sizeof amountText, "%g", virtualAmount);
    engine::Analytics::getInstance().record({"TDCCVirtualCurrency.onChargeRequest",
                                             {{"orderId", orderId},
                                              {"productId", productId},
                                              {"price", priceText},
                                              {"currency", currency},
                                              {"amount", amountText},
                                              {"payment", paymentType}}});
}

void TDCCVirtualCurrency::onChargeSuccess(const char* orderId) {
    engine::Analytics::getInstance().record({"TDCCVirtualCurrency.onChargeSuccess", {{"orderId", orderId}}});
}

void TDCCVirtualCurrency::onReward(double amount, const char* reason) {
    char amountText[32];
    std::snprintf(amountText, sizeof amountText, "%g", amount);
    engine::Analytics::getInstance().record(
        {"TDCCVirtualCurrency.onReward", {{"amount", amountText}, {"reason", reason}}});
}
