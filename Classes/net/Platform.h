// Stand-in until the host bridge is built: the payment entry of the host activity.
// It records the request and returns at once, as the real bridge does.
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
    // Payments asked for so far, oldest first.
    static const std::vector<PayRequest>& payRequests();
    static void clearPayRequests();

    // The share calls, static void methods of the host (see kActivityClass, kWeiboDialogClass):
    // the host posts the share dialog's text (SendWeiboUI::GetString) with the picture number.
    static void Sina_weiboSend(const std::string& pictureNumber);
    static void TC_weiboSend(const std::string& pictureNumber);
    // Follows the game's own Sina Weibo account.
    static void SinaGuanZhu();

    static constexpr const char* kActivityClass = "com/qltgames/korvath/Korvath";
    static constexpr const char* kWeiboDialogClass = "com/weibo/sdk/android/WeiboDialog";
};
