// What the host calls: the JNI entry points (jni/) only convert their arguments and call these,
// and the desktop host and the tests call them directly, without a JVM.
#pragma once

namespace GameEntry {

// The JNI version the load hook reports.
constexpr int kJniVersion = 0x10004;

// The renderer's init call, each time the host's GL surface is created (sizes in pixels).
// The first call creates the application and runs it; a later one means the GL context was
// lost: every texture is reloaded at once and the reload screen reloads them again one by one.
void onSurfaceCreated(int width, int height);

// Destroys the application object (which frees the sound manager). Hosts call it before the
// engine goes away; on the phone the process simply ends.
void destroyApplication();

}  // namespace GameEntry
