// The JNI bridge without a JavaVM: lookups resolve in the handler registry.
#include "engine/Jni.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::jni;

namespace {

// The class part of the lookup key in every test below; a lookup has to repeat it character for
// character to find its handler.
constexpr const char* kActivity = "com/qltgames/korvath/Korvath";

class JniRegistryTest : public ::testing::Test {
protected:
    // The registry outlives a single test, while handlers capture test locals by reference.
    // Emptying it after each test keeps a later lookup from finding a handler whose captured
    // variables are gone.
    ~JniRegistryTest() override { clearRegistry(); }
    testsupport::LogCapture log;
};

TEST_F(JniRegistryTest, StaticCallReachesItsHandlerWithTheArguments) {
    std::vector<std::string> seen;
    registerStaticMethod(kActivity, "SendWeiboApi_Sina", "(Ljava/lang/String;Ljava/lang/String;)V",
                         [&](const Object& self, std::span<const Value> args) {
                             // A static call has no receiver, so the handler gets an empty Object.
                             EXPECT_FALSE(self);
                             // std::get throws if an argument is not held as std::string, so this
                             // line checks the type of each argument as well as its value.
                             for (const auto& arg : args) seen.push_back(std::get<std::string>(arg));
                             return Value();
                         });
    const auto method = getStaticMethodInfo(kActivity, "SendWeiboApi_Sina", "(Ljava/lang/String;Ljava/lang/String;)V");
    ASSERT_TRUE(method);
    // A handler for a signature ending in V returns a default Value, which must reach the caller
    // as std::monostate.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(method->call({std::string("分享"), std::string("3")})));
    EXPECT_EQ(seen, (std::vector<std::string>{"分享", "3"}));
}

TEST_F(JniRegistryTest, AMissIsLoggedOnceAndNothingIsCalled) {
    int calls = 0;
    registerStaticMethod(kActivity, "playVideo", "()V", [&](const Object&, std::span<const Value>) { ++calls; return Value(); });
    // The key is the whole triple: another class, name or signature is a miss.
    const struct {
        const char* cls;
        const char* name;
        const char* signature;
    } misses[] = {{"com/other/App", "playVideo", "()V"}, {kActivity, "playVideo", "(I)V"}, {kActivity, "stopVideo", "()V"}};
    for (const auto& miss : misses) {
        // Two rows share the name playVideo, so without this the second of them would count two
        // lines where one is expected.
        log.clear();
        EXPECT_FALSE(getStaticMethodInfo(miss.cls, miss.name, miss.signature)) << miss.name << miss.signature;
        EXPECT_EQ(log.count(std::string("Failed to find method id of ") + miss.name), 1);
    }
    // Static and instance handlers are kept apart: the triple registered above matches exactly,
    // yet the instance lookup has to fail.
    EXPECT_FALSE(getMethodInfo(kActivity, "playVideo", "()V")) << "a static handler is not an instance method";
    EXPECT_EQ(calls, 0);
}

TEST_F(JniRegistryTest, InstanceMethodsRunOnTheObjectAStaticCallReturned) {
    struct Activity {
        std::string lastOrder;
    };
    // The test keeps its own reference, so it can read lastOrder after the handlers have run.
    auto activity = std::make_shared<Activity>();
    registerStaticMethod(kActivity, "getJavaActivity", "()Ljava/lang/Object;",
                         [&](const Object&, std::span<const Value>) { return Value(Object(activity)); });
    registerMethod(kActivity, "sendBuyOrder", "(Ljava/lang/String;)V", [](const Object& self, std::span<const Value> args) {
        // The Object does not carry the Activity type here, so the handler has to cast back to the
        // type that getJavaActivity put in.
        static_cast<Activity*>(self.get())->lastOrder = std::get<std::string>(args[0]);
        return Value();
    });

    const auto getActivity = getStaticMethodInfo(kActivity, "getJavaActivity", "()Ljava/lang/Object;");
    const auto sendOrder = getMethodInfo(kActivity, "sendBuyOrder", "(Ljava/lang/String;)V");
    // Both results are dereferenced below, so a miss has to end the test here.
    ASSERT_TRUE(getActivity && sendOrder);
    const Object self = std::get<Object>(getActivity->call());
    sendOrder->callOn(self, {std::string("token=abc")});
    EXPECT_EQ(activity->lastOrder, "token=abc");

    // Both forms lack a receiver: callOn gets an empty Object and call gets none. The handler
    // would dereference a null Activity if either reached it, so lastOrder has to keep "token=abc"
    // and not become "lost".
    sendOrder->callOn(Object(), {std::string("lost")});
    sendOrder->call({std::string("lost")});
    EXPECT_EQ(activity->lastOrder, "token=abc") << "a call without its object must be skipped";
}

TEST_F(JniRegistryTest, ArgumentsThatDoNotFitTheSignatureSkipTheCall) {
    int calls = 0;
    registerStaticMethod(kActivity, "displayWebView", "(IIIII)V", [&](const Object&, std::span<const Value>) { ++calls; return Value(); });
    const auto method = getStaticMethodInfo(kActivity, "displayWebView", "(IIIII)V");
    ASSERT_TRUE(method);
    method->call({1, 2, 3, 4});
    method->call({1, 2, 3, 4, std::string("5")});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.count("do not match"), 2);
    method->call({1, 2, 3, 4, 5});
    EXPECT_EQ(calls, 1);
}

TEST(JniSignature, ParsesTheTypesTheBridgeCarries) {
    const struct {
        const char* text;
        bool ok;
        // The entry {5, JavaType::Int} is the count-and-value constructor and gives five Int
        // elements, matching (IIIII).
        std::vector<JavaType> parameters;
        JavaType result;
    } cases[] = {
        {"()V", true, {}, JavaType::Void},
        {"(Ljava/lang/String;I)Z", true, {JavaType::String, JavaType::Int}, JavaType::Boolean},
        {"()Ljava/lang/Object;", true, {}, JavaType::Object},
        {"(IIIII)V", true, {5, JavaType::Int}, JavaType::Void},
        {"(J)V", false, {}, JavaType::Void},
        {"([I)V", false, {}, JavaType::Void},
        {"(V)V", false, {}, JavaType::Void},
        {"(I", false, {}, JavaType::Void},
        {"()", false, {}, JavaType::Void},
        {"()VV", false, {}, JavaType::Void},
        {"(L;)V", false, {}, JavaType::Void},
        {"V", false, {}, JavaType::Void},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSignature(c.text);
        ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
        // Refused signatures have no parameters or result to compare; their rows fill those
        // columns only to complete the struct.
        if (!parsed) continue;
        EXPECT_EQ(parsed->parameters, c.parameters) << c.text;
        EXPECT_EQ(parsed->result, c.result) << c.text;
    }
}

}  // namespace
