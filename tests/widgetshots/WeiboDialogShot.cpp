// Shows the microblog share dialog on the desktop host, for screenshots:
// weibo_shot --kind 1|2 [--long] followed by the host's own options. With --long the text runs
// past 140 characters, so the counter turns red. The text and picture draws are fixed (seed 1).
#include "DesktopHost.h"
#include "HostOptions.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "view/ui/SendWeiboUI.h"
#include "view/widget/CursorTextField.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs one share dialog inside the desktop host. main checks the command line and stores the
// choice in g_kind and g_long before the host starts, since the launch code reads both while it
// builds the scene. rendererInit is handed to the host as its callback: it creates the application
// once and runs it, and the result of the launch tells whether the dialog was built.
int g_kind = WEIBO_SINA;
bool g_long = false;

class WeiboShowApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        // Seeded before the scene and dialog exist, so draws made while they are built repeat from
        // run to run.
        engine::Random::setMasterSeed(1);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create({30, 60, 40, 255}));
        director->runWithScene(scene);
        SendWeiboUI* dialog = SendWeiboUI::GetInstance();
        dialog->InitDialog(static_cast<WeiBoType>(g_kind));
        dialog->showDialog();
        if (g_long) {
            CursorTextField* field = dialog->getTextField();
            field->SetStringEmpty();
            field->setText(std::string(150, 'x'));
            dialog->UpdateCount();
        }
        return dialog->isBuilt();
    }
};

bool rendererInit(int width, int height) {
    static std::unique_ptr<WeiboShowApp> app;
    // The static pointer outlives the call. A later call finds the application in place and
    // reloads the textures instead of building a second scene.
    if (app) {
        engine::TextureCache::getInstance().reloadAllTextures();
        return true;
    }
    engine::Director::getInstance()->getOpenGLView().setFrameSize(float(width), float(height));
    app = std::make_unique<WeiboShowApp>();
    return app->run();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The size test comes first, so neither index can run past the end. Just "1" or "2" gets
    // through, which keeps the std::stoi below from throwing.
    if (arguments.size() < 2 || arguments[0] != "--kind" || (arguments[1] != "1" && arguments[1] != "2")) {
        std::fputs("usage: weibo_shot --kind 1|2 [--long] [desktop host options]\n", stderr);
        return 2;
    }
    g_kind = std::stoi(arguments[1]);
    auto rest = arguments.begin() + 2;
    // Recognised only straight after the kind; anywhere else it goes to the host's parser with the
    // rest.
    if (rest != arguments.end() && *rest == "--long") {
        g_long = true;
        ++rest;
    }
    auto options = desktop::HostOptions::parse({rest, arguments.end()});
    if (!options) return 2;
    desktop::DesktopHost host(*options, rendererInit);
    return host.run();
}
