// Real JNI for the bridge in Jni.h (engine_jni, built against the JDK's or the NDK's jni.h).
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Called by the library's load hook; from then on lookups and calls go through this VM.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
// The calling thread's env, attaching the thread on first use (it is detached when the thread
// ends); null without a VM.
JNIEnv* getEnv();

// Java strings are UTF-16; these convert to and from UTF-8 (invalid input becomes U+FFFD).
std::string toStdString(JNIEnv* env, jstring text);
// A local reference, or null when the VM is out of memory.
jstring newJavaString(JNIEnv* env, std::string_view text);

}  // namespace engine::jni
