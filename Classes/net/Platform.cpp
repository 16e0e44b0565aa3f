#include "net/Platform.h"

#include "engine/Log.h"

namespace {
std::vector<Platform::PayRequest>& requests() {
    static std::vector<Platform::PayRequest> s_requests;
    return s_requests;
}
std::vector<std::string>& shares() {
    static std::vector<std::string> s_shares;
    return s_shares;
}

void callHost(const char* method) {
    engine::Log::info("host share call %s", method);
    shares().emplace_back(method);
}
}  // namespace

void Platform::callPaySDK(int itemId, const std::string& gold, const std::string& price, const std::string& orderId,
                          const std::string& userAndGold) {
    engine::Log::info("callPaySDK item %d gold %s price %s order %s", itemId, gold.c_str(), price.c_str(),
                      orderId.c_str());
    requests().push_back({itemId, gold, price, orderId, userAndGold});
}

const std::vector<Platform::PayRequest>& Platform::payRequests() { return requests(); }

void Platform::clearPayRequests() { requests().clear(); }

void Platform::Sina_weiboInstance() { callHost("sina_weibo"); }
void Platform::Tcent_weiboInstance() { callHost("tc_weibo"); }
void Platform::WeiXin_Instance() { callHost("ReqWeiXin"); }
const std::vector<std::string>& Platform::shareCalls() { return shares(); }
