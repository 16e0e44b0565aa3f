// Stand-in for the analytics kit's charge request: a "TDCCVirtualCurrency.onChargeRequest" event.
#pragma once

class TDCCVirtualCurrency {
public:
    static void onChargeRequest(const char* orderId, const char* productId, double price, const char* currency,
                                double virtualAmount, const char* paymentType);
};
