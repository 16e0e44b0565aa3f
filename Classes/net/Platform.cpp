#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "view/ui/SendWeiboUI.h"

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

namespace {
// Looks the method up and calls it; a failed lookup is logged by the bridge and the call skipped.
void callStatic(const char* classPath, const char* name, const char* signature,
                std::initializer_list<engine::jni::Value> args) {
    if (const auto method = engine::jni::getStaticMethodInfo(classPath, name, signature)) method->call(args);
}
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
}  // namespace

void Platform::Sina_weiboSend(const std::string& pictureNumber) {
    engine::Log::info("Sina_weiboSend");
    callStatic(kActivityClass, "SendWeiboApi_Sina", kTwoStrings, {SendWeiboUI::GetInstance()->GetString(), pictureNumber});
}

void Platform::TC_weiboSend(const std::string& pictureNumber) {
    engine::Log::info("TC_weiboSend");
    callStatic(kWeiboDialogClass, "SendWeiboApi_TC", kTwoStrings, {SendWeiboUI::GetInstance()->GetString(), pictureNumber});
}

void Platform::SinaGuanZhu() {
    engine::Log::info("SinaGuanZhu");
    callStatic(kActivityClass, "SendGuanZhu", "()V", {});
}
