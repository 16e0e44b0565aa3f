// The desktop's stand-in for the phone's host activity: the Java methods the game calls through
// the JNI bridge, answered by C++ handlers. The logo video is a short splash over the boot screen,
// after which the game hears that the video ended, with this machine's device id; the exit dialog
// ends the game.
#pragma once

#include <string>

namespace desktop {

class HostActivity {
public:
    // Seconds the logo splash lasts.
    static constexpr float kSplashSeconds = 0.75f;

    // Registers the handlers. The device id is kept in <writable folder>/device-id, made on first use.
    static void install();
    // 40 lower-case hexadecimal digits, the same on every run with the same writable folder.
    static std::string deviceId(const std::string& writableFolder);
};

}  // namespace desktop
