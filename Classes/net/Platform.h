// The library's calls into the host activity: static void methods of the activity class (and
// of the microblog dialog class) found by class path, name and signature, and instance methods
// of the object that the activity's static "getJavaActivity" returns. A method the host lacks
// is logged and skipped.
#pragma once

#include <functional>
#include <string>

// The host activity's class path.
extern const char* const KJNIPackageName;

// What the share dialog (SendWeiboUI) lends the bridge; it sets these when it is built.
struct ShareDialogHooks {
    std::function<void(int kind)> initDialog;  // 1 Sina Weibo, 2 Tencent Weibo
    std::function<std::string()> text;         // the dialog's current text
    std::function<void()> showDialog;
};

class Platform {
public:
    static ShareDialogHooks& ShareDialog();

    static constexpr const char* kWeiboDialogClass = "com/weibo/sdk/android/WeiboDialog";

    static void playVideo();
    static void Sina_weiboInstance();
    static void Tcent_weiboInstance();
    static void WeiXin_Instance();
    static void Sina_weiboSend(const std::string& text);
    static void TC_weiboSend(const std::string& text);
    static void SinaGuanZhu();
    // Hands the host one gold pack to pay: the item id, the gold and price as decimal texts, the
    // order id and "uid:gold". The payment name follows the channel.
    static void callPaySDK(int itemId, const std::string& gold, const std::string& price, const std::string& orderId,
                           const std::string& userAndGold);
    static void removeBlackLayer();
    static void shareQQApplication();
    static void showCloseDialog();

    // Instance calls on the activity object; false (after its log line) when the activity or the
    // method is missing.
    static bool sendBuyOrder(const std::string& urlParams);
    static bool cacheUrlParams(const std::string& params);
    static bool displayWebView(int x, int y, int width, int height, bool flag);
    static bool updateURL(const std::string& url, const char* missingMethodLog);
};
