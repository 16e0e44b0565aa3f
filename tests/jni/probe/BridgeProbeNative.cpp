// The native side of BridgeProbe, loaded by Java: a load hook and one entry point written the way
// the game's are (convert the arguments, do the work in C++, convert the result).
#include "engine/jni/JavaVm.h"
#include "engine/Jni.h"

#include <string>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

extern "C" JNIEXPORT jstring JNICALL Java_korvath_test_BridgeProbe_nativeEcho(JNIEnv* env, jclass, jstring text) {
    const std::string value = engine::jni::toStdString(env, text);
    // Calls back into Java through this library's own bridge, which only the load hook set up.
    const auto twice = engine::jni::getStaticMethodInfo("korvath/test/BridgeProbe", "twice", "(I)I");
    const int doubled = twice ? std::get<std::int32_t>(twice->call({21})) : -1;
    return engine::jni::newJavaString(env, "native:" + value + ":" + std::to_string(doubled));
}
