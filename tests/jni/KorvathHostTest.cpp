// The game's shared library loaded by a real JVM through a Java stand-in for the host activity:
// every entry point is found under its JNI name and signature and converts its arguments.
#include "engine/JavaVm.h"
#include "engine/Jni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

JavaVM* startVm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + HOST_CLASSES;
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

// What the library writes to stderr while `run` runs.
template <class Run>
std::string captureStderr(Run run) {
    std::fflush(stderr);
    char path[] = "/tmp/korvath-host-XXXXXX";
    const int file = ::mkstemp(path);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    ::unlink(path);
    return text.str();
}

}  // namespace

TEST(KorvathHost, TheHostCallsEveryEntryPointOfTheLibrary) {
    JavaVM* vm = startVm();
    ASSERT_NE(vm, nullptr);
    engine::jni::setJavaVM(vm);
    JNIEnv* env = engine::jni::getEnv();
    jclass host = env->FindClass("com/qltgames/korvath/Korvath");
    ASSERT_NE(host, nullptr);
    jmethodID callAll = env->GetStaticMethodID(host, "callEveryEntryPoint", "(Ljava/lang/String;)V");
    ASSERT_NE(callAll, nullptr);
    const std::string log = captureStderr([&] {
        jstring library = engine::jni::newJavaString(env, KORVATH_LIBRARY);
        env->CallStaticVoidMethod(host, callAll, library);
        env->DeleteLocalRef(library);
    });
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        FAIL() << "an entry point is missing or has another signature";
    }
    for (const char* line : {"android端视频播放完毕", "此Android设备物理地址为：(40 characters)", "paySuccess",
                             "openID:(6 characters)__param:(1 characters)", "新浪微博分享完成", "腾讯微博分享完成",
                             "android端收到html5页面url参数：pageLoaded", "page text of 108 bytes refused"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    // The device id itself never reaches the log.
    EXPECT_EQ(log.find("0123456789abcdef0123456789abcdef0123456Z"), std::string::npos);
    engine::jni::setJavaVM(nullptr);
}
