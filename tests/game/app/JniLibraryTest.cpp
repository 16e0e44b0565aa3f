// The game's shared library as the phone's host loads it: the load hook and the renderer's
// init entry are exported under their JNI names and work without a JVM behind them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

std::string libraryPath() {
    const char* resources = std::getenv("KORVATH_RESOURCES");
    return std::string(resources ? resources : "Resources") + "/../Classes/libkorvath.so";
}

}  // namespace

TEST(JniLibrary, ExportsTheLoadHookAndTheRendererInit) {
    void* library = dlopen(libraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();

    using OnLoad = int (*)(void* vm, void* reserved);
    using NativeInit = void (*)(void* env, void* renderer, int width, int height);
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(library, "JNI_OnLoad"));
    auto nativeInit = reinterpret_cast<NativeInit>(dlsym(library, "Java_com_qltgames_korvath_KorvathRenderer_nativeInit"));
    ASSERT_NE(onLoad, nullptr);
    ASSERT_NE(nativeInit, nullptr);

    // Without a VM the bridge stays on its registry; the hook still reports JNI 1.4.
    EXPECT_EQ(onLoad(nullptr, nullptr), 0x10004);
    // The library's own engine launches the game (no renderer: nothing is drawn).
    nativeInit(nullptr, nullptr, 1024, 768);
}
