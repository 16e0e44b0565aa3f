/*
 * Registers the bridge methods for the activity object and its web view. Apart from
 * getJavaActivity, which hands back an object, the handlers only log and return an empty value.
 * Arguments are read through textSize and intArg, which turn a missing or mistyped argument into
 * 0, so a malformed call still gets an answer.
 */
#include "HostWebView.h"

#include "net/Platform.h"

#include "engine/Jni.h"
#include "engine/Log.h"

#include <memory>
#include <string>

namespace desktop {

namespace {

constexpr const char* kOneText = "(Ljava/lang/String;)V";

using Args = std::span<const engine::jni::Value>;

// Checks for an empty list before touching the first argument; no text counts as 0 bytes.
std::size_t textSize(Args args) {
    const auto* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    return text ? text->size() : 0;
}

// URLs and their parameters can carry order tokens and player ids: only their sizes are logged.
void logText(const char* name, const char* what) {
    // An instance method, unlike getJavaActivity and removeBlackLayout, which are registered as
    // static.
    engine::jni::registerMethod(KJNIPackageName, name, kOneText, [what](const engine::jni::Object&, Args args) {
        engine::Log::info("HostActivity: %s (%zu bytes; not shown)", what, textSize(args));
        return engine::jni::Value{};
    });
}

int intArg(Args args, std::size_t index) {
    const auto* value = index < args.size() ? std::get_if<std::int32_t>(&args[index]) : nullptr;
    return value ? *value : 0;
}

}  // namespace

void installWebView() {
    // Static, so repeated calls get the same activity object. The shared int is only a payload
    // that makes the handle non-null.
    static const engine::jni::Object s_activity(std::make_shared<int>(0));
    engine::jni::registerStaticMethod(KJNIPackageName, "getJavaActivity", "()Ljava/lang/Object;",
                                      [](const engine::jni::Object&, Args) { return engine::jni::Value{s_activity}; });
    logText("cacheUrlParams", "web page parameters");
    logText("updateURL", "web page address");
    engine::jni::registerMethod(KJNIPackageName, "displayWebView", "(IIIII)V", [](const engine::jni::Object&, Args args) {
        engine::Log::info("HostActivity: web view at %d,%d size %dx%d, flag %d (not shown)", intArg(args, 0),
                          intArg(args, 1), intArg(args, 2), intArg(args, 3), intArg(args, 4));
        return engine::jni::Value{};
    });
    engine::jni::registerStaticMethod(KJNIPackageName, "removeBlackLayout", "()V", [](const engine::jni::Object&, Args) {
        engine::Log::info("HostActivity: loading cover removed (none shown)");
        return engine::jni::Value{};
    });
}

}  // namespace desktop
