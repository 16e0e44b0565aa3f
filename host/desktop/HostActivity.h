// The desktop's stand-in for the phone's host activity: the Java methods the game calls through
// the JNI bridge, answered by C++ handlers. The logo video is a short splash over the boot screen,
// after which the game hears that the video ended, with this machine's device id; the exit dialog
// is a quit-or-stay box in the game window (HostBox), and quitting saves the profile first. Payments, shares and the web view have stand-ins of their own (HostPayment,
// HostShares, HostWebView).
#pragma once

#include "HostPayment.h"

#include <string>

namespace desktop {

class HostActivity {
public:
    // Seconds the logo splash lasts.
    static constexpr float kSplashSeconds = 0.75f;

    struct Settings {
        PayAnswer pay = PayAnswer::Ask;
        PayQuestion askPlayer;  // puts an order to the player under PayAnswer::Ask (none: cancelled)
    };

    // Registers the handlers. The device id is kept in <writable folder>/device-id, made on first use.
    static void install(const Settings& settings);
    // 40 lower-case hexadecimal digits, the same on every run with the same writable folder.
    static std::string deviceId(const std::string& writableFolder);
};

}  // namespace desktop
