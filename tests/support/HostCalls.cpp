/*
 * Plays the Android host for tests by registering a recorder for each Java method in a fixed
 * table. A recorder turns its arguments into text, appends a HostCall to m_calls and returns an
 * empty value, so calls stay in the order they were made; named() picks out those of one method.
 * The JNI registry is shared by the process, so it is cleared both before filling and on
 * destruction, when the recorders would otherwise point to a dead object.
 */
#include "support/HostCalls.h"

#include "engine/Jni.h"

#include <memory>

namespace testsupport {

namespace {

constexpr const char* kActivity = "com/qltgames/korvath/Korvath";
constexpr const char* kWeiboDialog = "com/weibo/sdk/android/WeiboDialog";

struct Method {
    bool isStatic;
    const char* classPath;
    const char* name;
    const char* signature;
};

// The signatures all end in V, Java's void, which is why one recorder returning an empty value can
// serve every entry.
constexpr Method kMethods[] = {
    {true, kActivity, "playVideo", "()V"},
    {true, kActivity, "sina_weibo", "()V"},
    {true, kActivity, "tc_weibo", "()V"},
    {true, kActivity, "ReqWeiXin", "()V"},
    {true, kActivity, "SendWeiboApi_Sina", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {true, kWeiboDialog, "SendWeiboApi_TC", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {true, kActivity, "SendGuanZhu", "()V"},
    {true, kActivity, "requestCreateOrder",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {true, kActivity, "removeBlackLayout", "()V"},
    {true, kActivity, "shareQQApplication", "()V"},
    {true, kActivity, "showCloseDialog", "()V"},
    {false, kActivity, "sendBuyOrder", "(Ljava/lang/String;)V"},
    {false, kActivity, "cacheUrlParams", "(Ljava/lang/String;)V"},
    {false, kActivity, "displayWebView", "(IIIII)V"},
    {false, kActivity, "updateURL", "(Ljava/lang/String;)V"},
};

// A value of another kind, such as an object, becomes an empty string, so the arguments after it
// keep their positions.
std::string text(const engine::jni::Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return {};
}

}  // namespace

HostCalls::HostCalls(bool withActivity) {
    // HeadlessServices clears the same registry when it is built and destroyed, so it has to be
    // created before this object or the recorders are lost.
    engine::jni::clearRegistry();
    for (const Method& method : kMethods) {
        auto record = [this, method](const engine::jni::Object&, std::span<const engine::jni::Value> args) {
            HostCall call{method.classPath, method.name, {}};
            for (const auto& arg : args) call.args.push_back(text(arg));
            m_calls.push_back(std::move(call));
            return engine::jni::Value{};
        };
        if (method.isStatic) {
            engine::jni::registerStaticMethod(method.classPath, method.name, method.signature, record);
        } else {
            engine::jni::registerMethod(method.classPath, method.name, method.signature, record);
        }
    }
    if (withActivity) {
        // The integer only gives the handle something to point to. The callback shares its
        // ownership, so each call returns the same object; these calls are not recorded.
        auto activity = std::make_shared<int>(0);
        engine::jni::registerStaticMethod(kActivity, "getJavaActivity", "()Ljava/lang/Object;",
                                          [activity](const engine::jni::Object&, std::span<const engine::jni::Value>) {
                                              return engine::jni::Value{engine::jni::Object(activity)};
                                          });
    }
}

HostCalls::~HostCalls() { engine::jni::clearRegistry(); }

std::vector<HostCall> HostCalls::named(const std::string& name) const {
    std::vector<HostCall> found;
    for (const HostCall& call : m_calls) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

}  // namespace testsupport
