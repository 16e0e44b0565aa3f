// The game's shared library as the phone's host loads it: the load hook and the renderer's
// init entry are exported under their JNI names and work without a JVM behind them.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

TEST(JniLibrary, ExportsTheLoadHookAndTheRendererInit) {
#ifndef KORVATH_JNI_LIBRARY
    GTEST_SKIP() << "built without a JDK: no JNI library";
#else
    void* library = dlopen(KORVATH_JNI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    using OnLoad = int (*)(void* vm, void* reserved);
    using NativeInit = void (*)(void* env, void* renderer, int width, int height);
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(library, "JNI_OnLoad"));
    auto nativeInit = reinterpret_cast<NativeInit>(dlsym(library, "Java_com_qltgames_korvath_KorvathRenderer_nativeInit"));
    ASSERT_NE(onLoad, nullptr);
    ASSERT_NE(nativeInit, nullptr);

    // Without a VM the bridge stays on its registry; the hook still reports JNI 1.4.
    EXPECT_EQ(onLoad(nullptr, nullptr), 0x10004);
    // The library's own engine launches the game (no renderer: nothing is drawn). No host has
    // given it a writable folder, so what it saves lands in the working folder: a temporary one.
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    testsupport::TempDir working;
    ASSERT_EQ(chdir(working.path().c_str()), 0);
    nativeInit(nullptr, nullptr, 1024, 768);
    ASSERT_EQ(chdir(previous), 0);
#endif
}
