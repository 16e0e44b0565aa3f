#include "net/Platform.h"

#include "engine/Log.h"

namespace {
std::vector<Platform::PayRequest>& requests() {
    static std::vector<Platform::PayRequest> s_requests;
    return s_requests;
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
