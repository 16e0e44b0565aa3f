// Stand-in until the host bridge is built: the payment and share entries of the host activity.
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
    // Ask the host to open its share dialog (Sina microblog, Tencent microblog, WeChat); no result.
    static void Sina_weiboInstance();
    static void Tcent_weiboInstance();
    static void WeiXin_Instance();
    // The host share methods called so far ("sina_weibo", "tc_weibo", "ReqWeiXin"), oldest first.
    static const std::vector<std::string>& shareCalls();
};
