/*
 * Reaches the host's Java code over JNI by two routes. Static methods go through callStatic, which
 * finds one by class, name and signature and hands no result back. Instance methods go through
 * callOnActivity, which first fetches the activity object and reports whether the call was made.
 * The microblog open and send methods also read the hooks kept in ShareDialog(), afresh on each
 * call, so an unset hook means an empty text or no dialog set-up, not an error.
 */
#include "net/Platform.h"

#include "app/GameConfig.h"
#include "engine/Jni.h"
#include "engine/Log.h"

#include <initializer_list>

// Slashes, not dots, since JNI class lookup takes this form. The header's extern declaration gives
// the constant external linkage; a namespace-scope const would otherwise be private to one source
// file.
const char* const KJNIPackageName = "com/qltgames/korvath/Korvath";

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// The arguments must agree in number, order and type with the signature text, as nothing here
// compares the two. When the lookup finds nothing the call is skipped and the caller is not told.
void callStatic(const char* classPath, const char* name, const char* signature,
                std::initializer_list<engine::jni::Value> args = {}) {
    if (const auto method = engine::jni::getStaticMethodInfo(classPath, name, signature)) method->call(args);
}

// The activity object, or an empty one after "jni:Korvath java类不存在".
engine::jni::Object activity() {
    const auto getter = engine::jni::getStaticMethodInfo(KJNIPackageName, "getJavaActivity", "()Ljava/lang/Object;");
    engine::jni::Object object;
    if (getter) {
        const engine::jni::Value result = getter->call();
        if (const auto* found = std::get_if<engine::jni::Object>(&result)) object = *found;
    }
    if (!object) engine::Log::info("jni:Korvath java类不存在");
    return object;
}

// True means the Java method was called, not that it succeeded. missingLog covers a missing
// method; a missing activity has its own line from activity().
bool callOnActivity(const char* name, const char* signature, std::initializer_list<engine::jni::Value> args,
                    const char* missingLog) {
    const engine::jni::Object self = activity();
    if (!self) return false;
    const auto method = engine::jni::getMethodInfo(KJNIPackageName, name, signature);
    if (!method) {
        engine::Log::info("%s", missingLog);
        return false;
    }
    method->callOn(self, args);
    return true;
}

std::string shareText() {
    const auto& text = Platform::ShareDialog().text;
    return text ? text() : std::string{};
}

void initShareDialog(int kind) {
    const auto& init = Platform::ShareDialog().initDialog;
    if (init) init(kind);
}

}  // namespace

// Built on first use, so the hooks can be set at any point of start-up; the reference lets the
// setter and the readers share one object.
ShareDialogHooks& Platform::ShareDialog() {
    static ShareDialogHooks s_hooks;
    return s_hooks;
}

void Platform::playVideo() { callStatic(KJNIPackageName, "playVideo", kVoid); }

void Platform::Sina_weiboInstance() {
    engine::Log::info("Sina_weiboInstance");
    initShareDialog(1);
    callStatic(KJNIPackageName, "sina_weibo", kVoid);
}

void Platform::Tcent_weiboInstance() {
    engine::Log::info("Tcent_weiboInstance");
    initShareDialog(2);
    callStatic(KJNIPackageName, "tc_weibo", kVoid);
}

void Platform::WeiXin_Instance() {
    engine::Log::info("WeiXin_Instance");
    callStatic(KJNIPackageName, "ReqWeiXin", kVoid);
}

void Platform::Sina_weiboSend(const std::string& text) {
    engine::Log::info("Sina_weiboSend");
    callStatic(KJNIPackageName, "SendWeiboApi_Sina", kTwoTexts, {shareText(), text});
}

void Platform::TC_weiboSend(const std::string& text) {
    engine::Log::info("TC_weiboSend");
    callStatic(kWeiboDialogClass, "SendWeiboApi_TC", kTwoTexts, {shareText(), text});
}

void Platform::SinaGuanZhu() {
    engine::Log::info("SinaGuanZhu");
    callStatic(KJNIPackageName, "SendGuanZhu", kVoid);
}

void Platform::callPaySDK(int itemId, const std::string& gold, const std::string& price, const std::string& orderId,
                          const std::string& userAndGold) {
    engine::Log::info("支付的金额为%s", price.c_str());
    engine::Log::info("支付的金条为%s", gold.c_str());
    // The channel is the constant itself, not a text equal to it.
    std::string payment = GameConfig::CURRENT_PAYMENT;
    // The payment argument depends on the channel: PAYMENT_MM for MM, the order id for Baidu,
    // CURRENT_PAYMENT otherwise. Outside Baidu, orderId does not reach the host in this call.
    if (GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_MM) {
        payment = GameConfig::PAYMENT_MM;
    } else if (GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_Baidu) {
        payment = orderId;
    }
    callStatic(KJNIPackageName, "requestCreateOrder",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               {std::to_string(itemId), gold, price, payment, userAndGold});
}

void Platform::removeBlackLayer() { callStatic(KJNIPackageName, "removeBlackLayout", kVoid); }

void Platform::shareQQApplication() { callStatic(KJNIPackageName, "shareQQApplication", kVoid); }

void Platform::showCloseDialog() { callStatic(KJNIPackageName, "showCloseDialog", kVoid); }

bool Platform::sendBuyOrder(const std::string& urlParams) {
    return callOnActivity("sendBuyOrder", kOneText, {urlParams}, "jni:sendBuyOrder函数不存在");
}

bool Platform::cacheUrlParams(const std::string& params) {
    return callOnActivity("cacheUrlParams", kOneText, {params}, "jni:cacheUrlParams函数不存在");
}

bool Platform::displayWebView(int x, int y, int width, int height, bool flag) {
    // The signature declares five ints, so the flag travels as 1 or 0; a Java boolean would need Z
    // in its place.
    return callOnActivity("displayWebView", "(IIIII)V", {x, y, width, height, flag ? 1 : 0},
                          "jni:displayWebView 函数不存在");
}

bool Platform::updateURL(const std::string& url, const char* missingMethodLog) {
    return callOnActivity("updateURL", kOneText, {url}, missingMethodLog);
}
