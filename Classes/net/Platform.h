// Stand-in until the host bridge is built: the host activity's payment, logo-video and exit-dialog
// calls, and the host's logo-video completion entry. Calls go to the host through the JNI bridge
// (a missing method is logged and skipped) and return at once, as the real bridge does.
#pragma once

#include <string>
#include <vector>

class Platform {
public:
    struct PayRequest {
        int itemId = 0;
        std::string gold;
        std::string price;
        std::string orderId;
        std::string userAndGold;  // "uid:gold"
    };

    // Asks the host to start the payment of one gold pack; the gold arrives later from the server.
    static void callPaySDK(int itemId, const std::string& gold, const std::string& price, const std::string& orderId,
                           const std::string& userAndGold);
    // Asks the host to play the logo video; the host answers through logoVideoComplete.
    static void playVideo();
    // Asks the host for its exit confirmation.
    static void showCloseDialog();
    // The host's logo-video completion entry: stores the device id and posts "onCartoonComplete".
    static void logoVideoComplete(const std::string& deviceId);

    // Payments asked for so far, oldest first.
    static const std::vector<PayRequest>& payRequests();
    static void clearPayRequests();
};
