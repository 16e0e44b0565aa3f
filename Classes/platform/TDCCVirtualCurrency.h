// Stand-in for the analytics kit's currency calls: "TDCCVirtualCurrency.onChargeRequest", ".onChargeSuccess" and ".onReward" events.
#pragma once

class TDCCVirtualCurrency {
public:
    static void onChargeRequest(const char* orderId, const char* productId, double price, const char* currency,
                                double virtualAmount, const char* paymentType);
    static void onChargeSuccess(const char* orderId);
    static void onReward(double amount, const char* reason);
};
