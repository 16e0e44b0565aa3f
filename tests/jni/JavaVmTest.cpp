// The JNI bridge with a real JavaVM started in this process, against BridgeProbe.java.
#include "engine/jni/JavaVm.h"
#include "engine/Jni.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine::jni;

namespace {

// Written with slashes, the form in which JNI looks up classes.
constexpr const char* kProbe = "korvath/test/BridgeProbe";

// One VM per process (JNI allows no second one); started by the first test that needs it.
JavaVM* startVm() {
    // The static is initialised once, so a failed start is remembered as null too, and each later
    // test then stops in SetUp instead of trying again.
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + PROBE_CLASSES;
        // The options point into classPath, which must stay alive until the VM is created. -Xrs
        // makes the VM use fewer operating system signals, leaving them to the test process.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

class JavaVmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(startVm(), nullptr);
        setJavaVM(startVm());
    }
    // Only the bridge's pointer is cleared. The VM keeps running and the next SetUp hands it over
    // again.
    void TearDown() override { setJavaVM(nullptr); }
    testsupport::LogCapture log;
};

TEST_F(JavaVmTest, StaticMethodsTakeAndReturnValues) {
    const auto twice = getStaticMethodInfo(kProbe, "twice", "(I)I");
    // The last character sent is U+1F600, four bytes in UTF-8 and a surrogate pair in a Java
    // string. Modified UTF-8 would spell it in six bytes, so the same four coming back shows a
    // true conversion both ways.
    const auto greet = getStaticMethodInfo(kProbe, "greet", "(Ljava/lang/String;)Ljava/lang/String;");
    ASSERT_TRUE(twice && greet);
    EXPECT_EQ(std::get<std::int32_t>(twice->call({21})), 42);
    // Outside the basic plane too: Java strings are UTF-16, not modified UTF-8.
    EXPECT_EQ(std::get<std::string>(greet->call({std::string("世界\xF0\x9F\x98\x80")})), "你好, 世界\xF0\x9F\x98\x80");
}

TEST_F(JavaVmTest, MissingMethodsAreLoggedAndSkipped) {
    EXPECT_FALSE(getStaticMethodInfo(kProbe, "playVideo", "()V"));
    // The name exists but not with this signature, which must fail just like an unknown name.
    EXPECT_FALSE(getStaticMethodInfo(kProbe, "twice", "(Ljava/lang/String;)I"));
    EXPECT_FALSE(getStaticMethodInfo("korvath/test/NoSuchClass", "twice", "(I)I"));
    EXPECT_EQ(log.count("Failed to find method id of playVideo"), 1);
    // Two, because the wrong signature and the unknown class are both logged under the method's
    // name.
    EXPECT_EQ(log.count("Failed to find method id of twice"), 2);
    // The pending Java exceptions were cleared: the bridge still works.
    EXPECT_EQ(std::get<std::int32_t>(getStaticMethodInfo(kProbe, "twice", "(I)I")->call({2})), 4);
}

TEST_F(JavaVmTest, InstanceMethodsRunOnAReturnedObject) {
    const auto getInstance = getStaticMethodInfo(kProbe, "getInstance", "(Ljava/lang/String;)Ljava/lang/Object;");
    const auto describe = getMethodInfo(kProbe, "describe", "(Ljava/lang/String;IZ)Ljava/lang/String;");
    ASSERT_TRUE(getInstance && describe);
    const Object probe = std::get<Object>(getInstance->call({std::string("probe")}));
    ASSERT_TRUE(probe);
    EXPECT_EQ(std::get<std::string>(describe->callOn(probe, {std::string("a-"), 3, true})), "A-PROBE3");
}

TEST_F(JavaVmTest, AJavaExceptionIsClearedAndLogged) {
    const auto fail = getStaticMethodInfo(kProbe, "fail", "()Z");
    ASSERT_TRUE(fail);
    // The method is declared to return a boolean, so an empty result tells an exception apart from
    // a plain false.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fail->call()));
    EXPECT_EQ(log.count("fail threw an exception"), 1);
    EXPECT_EQ(std::get<std::int32_t>(getStaticMethodInfo(kProbe, "twice", "(I)I")->call({5})), 10);
}

TEST_F(JavaVmTest, AnotherThreadIsAttachedForItsCalls) {
    const auto touches = getStaticMethodInfo(kProbe, "touches", "()I");
    ASSERT_TRUE(touches);
    // The counter lives in the VM shared by the whole process, so the test compares it with its
    // earlier value instead of a fixed number.
    const std::int32_t before = std::get<std::int32_t>(touches->call());
    std::thread worker([] {
        // The worker does its own lookup, so both lookup and call run on a thread the VM did not
        // start. If the lookup fails, the count stays put and the last check reports it.
        const auto touch = getStaticMethodInfo(kProbe, "touch", "()V");
        if (touch) touch->call();
    });
    // The join comes before the second reading, so the worker's touch is finished by then.
    worker.join();
    EXPECT_EQ(std::get<std::int32_t>(touches->call()), before + 1);
}

TEST_F(JavaVmTest, JavaCallsANativeEntryPointInALoadedLibrary) {
    const auto viaNative = getStaticMethodInfo(kProbe, "viaNative", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    ASSERT_TRUE(viaNative);
    // The native function builds "native:", the text, ":" and 42, which it gets by calling twice
    // with 21 through its own bridge. The closing "!" is not from the native side, so it shows the
    // result passed back through Java.
    const Value result = viaNative->call({std::string(PROBE_LIBRARY), std::string("中文")});
    EXPECT_EQ(std::get<std::string>(result), "native:中文:42!");
}

}  // namespace
