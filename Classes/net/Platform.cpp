#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/DeviceInfoDelegate.h"

namespace {
constexpr const char* kActivityClass = "com/qltgames/korvath/Korvath";

void callActivity(const char* method) {
    if (auto info = engine::jni::getStaticMethodInfo(kActivityClass, method, "()V")) info->call();
}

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

void Platform::playVideo() { callActivity("playVideo"); }

void Platform::showCloseDialog() { callActivity("showCloseDialog"); }

void Platform::logoVideoComplete(const std::string& deviceId) {
    engine::Log::info("android端视频播放完毕");
    DeviceInfoDelegate::SetMacAddress(deviceId);
    engine::Log::info("此Android设备物理地址为：%s", DeviceInfoDelegate::GetMacAddress());
    engine::NotificationCenter::getInstance().postNotification("onCartoonComplete");
}
