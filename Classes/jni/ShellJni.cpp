// The library's contact with the phone's host: the load hook and the renderer's init call.
#include "app/GameEntry.h"
#include "engine/jni/JavaVm.h"
#include "platform/TDCCTalkingDataGA.h"

#include <jni.h>

static_assert(GameEntry::kJniVersion == JNI_VERSION_1_4);

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::setJavaVM(vm);
    TDCCTalkingDataGA::setJavaVM(vm);
    return GameEntry::kJniVersion;
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_KorvathRenderer_nativeInit(JNIEnv* /*env*/, jobject /*renderer*/,
                                                                             jint width, jint height) {
    GameEntry::onSurfaceCreated(width, height);
}

}  // extern "C"
