/*
 * Registers host handlers for the sign-in, post, follow and share calls that the game makes
 * through its Java bridge. installShares pairs each method name with one of two helpers: one for
 * calls without arguments, one for posts that carry two texts. A handler writes a log line, queues
 * a HostEntry callback on the main thread if it has one, and returns an empty value. The queue
 * matters: the game's callback runs after the bridge call has returned, not inside it.
 */
#include "HostShares.h"

#include "net/HostEntry.h"
#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

#include <string>

namespace desktop {

namespace {

constexpr const char* kVoid = "()V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

using Args = std::span<const engine::jni::Value>;

// A handler that logs its call and, when given, answers on the next frame.
void answerWith(const char* classPath, const char* name, const char* signature, const char* what,
                void (*answer)()) {
    // The lambda keeps the bare pointers, so the text behind `what` must live as long as the
    // registration; the literals passed by installShares do.
    engine::jni::registerStaticMethod(classPath, name, signature, [what, answer](const engine::jni::Object&, Args) {
        engine::Log::info("HostActivity: %s", what);
        if (answer) engine::MainThread::post(answer);
        return engine::jni::Value{};
    });
}

// A post: the player's text and the picture number. The text is the player's own: only its size is logged.
void sendPost(const char* classPath, const char* name, const char* what, void (*complete)()) {
    engine::jni::registerStaticMethod(classPath, name, kTwoTexts, [what, complete](const engine::jni::Object&, Args args) {
        // A missing argument or one of another type becomes null here, so a malformed call is
        // logged as 0 bytes or picture "?" and still completes.
        const auto* text = args.size() > 0 ? std::get_if<std::string>(&args[0]) : nullptr;
        const auto* picture = args.size() > 1 ? std::get_if<std::string>(&args[1]) : nullptr;
        engine::Log::info("HostActivity: %s post of %zu bytes with picture %s", what, text ? text->size() : 0,
                          picture ? picture->c_str() : "?");
        // Posted without a null check, so unlike answerWith this helper needs a real callback.
        engine::MainThread::post(complete);
        return engine::jni::Value{};
    });
}

}  // namespace

void installShares() {
    answerWith(KJNIPackageName, "sina_weibo", kVoid, "Sina Weibo signed in", HostEntry::SendSinaWeiboDialog);
    answerWith(KJNIPackageName, "tc_weibo", kVoid, "Tencent Weibo signed in", HostEntry::SendSinaWeiboDialog);
    sendPost(KJNIPackageName, "SendWeiboApi_Sina", "Sina Weibo", HostEntry::SinaWeiBoShareComplete);
    // This post is registered under the dialog's own class, not KJNIPackageName as the others are.
    sendPost(Platform::kWeiboDialogClass, "SendWeiboApi_TC", "Tencent Weibo", HostEntry::TCWeiBoShareComplete);
    answerWith(KJNIPackageName, "SendGuanZhu", kVoid, "Sina Weibo follow", HostEntry::GuanZhuComplete);
    answerWith(KJNIPackageName, "ReqWeiXin", kVoid, "WeChat share (not sent)", nullptr);
    answerWith(KJNIPackageName, "shareQQApplication", kVoid, "QQ share (not sent)", nullptr);
}

}  // namespace desktop
