#include "HostActivity.h"

#include "HostBox.h"
#include "HostShares.h"
#include "HostWebView.h"

#include "net/HostEntry.h"
#include "net/Platform.h"
#include "vo/ConfigData.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <fstream>
#include <random>

namespace desktop {

namespace {

constexpr int kSplashZ = 1 << 20;

bool wellFormed(const std::string& id) {
    if (id.size() != 40) return false;
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// The splash's timer needs a target that lives as long as the run.
engine::Ref* splashTimer() {
    static engine::Ref* s_timer = new engine::Ref();
    return s_timer;
}

// Where the phone plays its logo video, the game's name over the boot scene, gone with the splash.
engine::WeakRef<engine::Sprite> showSplashPicture() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Sprite* logo = scene ? engine::Sprite::create("LoginUI/GameName", true) : nullptr;
    if (!logo) return {};
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    logo->setPosition(window.width / 2, window.height / 2);
    scene->addChild(logo, kSplashZ);
    return logo;
}

void quit() {
    engine::Log::info("HostActivity: exit");
    // Settings the game keeps in the profile until a panel closes are saved as that close would.
    ConfigData::GetInstance()->SaveConfig();
    engine::Director::getInstance()->end();
}

// Back asks for the exit confirmation; Back again, with a host box open, answers that box as its
// second button does, as a dialog on the phone takes Back.
void confirmExit() {
    if (HostBox::dismiss()) return;
    engine::Log::info("HostActivity: exit confirmation");
    const bool shown = HostBox::ask({"Korvath", "Quit the game?", "Quit", "Stay"}, [](bool leave) {
        if (leave) quit();
        else engine::Log::info("HostActivity: stays");
    });
    if (!shown) quit();
}

}  // namespace

std::string HostActivity::deviceId(const std::string& writableFolder) {
    const std::string path = writableFolder + "device-id";
    std::string id;
    if (std::ifstream in(path); in >> id && wellFormed(id)) return id;
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (int i = 0; i < 40; ++i) id += kHex[device() % 16];
    std::ofstream(path) << id << '\n';
    return id;
}

void HostActivity::install(const Settings& settings) {
    engine::jni::registerStaticMethod(KJNIPackageName, "playVideo", "()V", [](const engine::jni::Object&, auto) {
        engine::Log::info("HostActivity: logo splash");
        const std::string id = deviceId(engine::FileUtils::getInstance().writablePath());
        engine::Director::getInstance()->getScheduler().scheduleOnce(
            splashTimer(), "HostActivity::splash",
            [id, logo = showSplashPicture()](float) {
                if (engine::Sprite* shown = logo.get()) shown->removeFromParent();
                HostEntry::logoVideoComplete(id);
            },
            kSplashSeconds);
        return engine::jni::Value{};
    });
    engine::jni::registerStaticMethod(KJNIPackageName, "showCloseDialog", "()V", [](const engine::jni::Object&, auto) {
        confirmExit();
        return engine::jni::Value{};
    });
    installPayment(settings.pay, settings.askPlayer);
    installShares();
    installWebView();
}

}  // namespace desktop
