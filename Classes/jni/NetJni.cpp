// The host's entry points of the server link and the host bridge: each converts its arguments
// and calls its HostEntry function.
#include "engine/JavaVm.h"
#include "net/HostEntry.h"

#include <jni.h>

extern "C" {

// The JVM finds this function by its exported name, which spells out the Java package, class and
// method; renaming only one side makes the Java call fail with UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_qltgames_korvath_VideoActivity_logoVideoComplete(JNIEnv* env, jobject, jstring id) {
    HostEntry::logoVideoComplete(engine::jni::toStdString(env, id));
}

// Failure arrives through VideoActivity while success arrives through Korvath, so the two symbols
// carry different class names.
JNIEXPORT void JNICALL Java_com_qltgames_korvath_VideoActivity_payFailed(JNIEnv*, jobject) { HostEntry::payFailed(); }

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_paySuccess(JNIEnv*, jobject, jint gold) {
    HostEntry::paySuccess(gold);
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_PayOver(JNIEnv*, jobject) { HostEntry::PayOver(); }

// Both strings are converted here, while env is valid for the calling thread, so HostEntry
// receives no JNI handles.
JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_requestSendOrder(JNIEnv* env, jobject, jstring openid,
                                                                           jstring param) {
    HostEntry::requestSendOrder(engine::jni::toStdString(env, openid), engine::jni::toStdString(env, param));
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_SinaWeiBoShareComplete(JNIEnv*, jobject) {
    HostEntry::SinaWeiBoShareComplete();
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_TCWeiBoShareComplete(JNIEnv*, jobject) {
    HostEntry::TCWeiBoShareComplete();
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_SendSinaWeiboDialog(JNIEnv*, jobject) {
    HostEntry::SendSinaWeiboDialog();
}

// Bound to the SDK's dialog class in another package, but ends in the same HostEntry call as
// Korvath's SendSinaWeiboDialog, so a change there affects both callers.
JNIEXPORT void JNICALL Java_com_weibo_sdk_android_WeiboDialog_SendWeiboDialog(JNIEnv*, jobject) {
    HostEntry::SendSinaWeiboDialog();
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_GuanZhuComplete(JNIEnv*, jobject) {
    HostEntry::GuanZhuComplete();
}

JNIEXPORT void JNICALL Java_com_qltgames_korvath_Korvath_receivePageParam(JNIEnv* env, jobject, jstring text) {
    HostEntry::receivePageParam(engine::jni::toStdString(env, text));
}

}  // extern "C"
