/*
 * Runs the showcase as an engine application. rendererInit owns the single ShowcaseApp and starts
 * it; launching then sets up the view, writes the sprite sheet and hands the scene to the
 * director. The background and foreground hooks stop and restart the animation.
 */
#include "showcase/ShowcaseApp.h"

#include "showcase/ShowcaseLayout.h"
#include "showcase/ShowcaseScene.h"
#include "showcase/ShowcaseSheet.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include <memory>

namespace showcase {

using namespace engine;

bool ShowcaseApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    director->getOpenGLView().setDesignResolutionSize(kDesign.width, kDesign.height, ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60);
    // The sheet must be on disk before the scene is created, because the scene loads its frames
    // from this plist. An empty path skips the scene and ends in the error below.
    std::string plist = writeShowcaseSheet(FileUtils::getInstance().writablePath() + "showcase/");
    ShowcaseScene* scene = plist.empty() ? nullptr : ShowcaseScene::create(plist);
    if (!scene) {
        Log::error("Showcase: cannot build the showcase sheet in %s", FileUtils::getInstance().writablePath().c_str());
        return false;
    }
    director->runWithScene(scene);
    return true;
}

void ShowcaseApp::applicationDidEnterBackground() {
    Log::info("Showcase: background");
    Director::getInstance()->stopAnimation();
}

void ShowcaseApp::applicationWillEnterForeground() {
    Log::info("Showcase: foreground");
    Director::getInstance()->startAnimation();
}

bool rendererInit(int width, int height) {
    static std::unique_ptr<ShowcaseApp> app;
    if (app) {
        TextureCache::getInstance().reloadAllTextures();
        return true;
    }
    // The frame size has to be known before run, whose launch step sets the design resolution on
    // the same view.
    Director::getInstance()->getOpenGLView().setFrameSize(float(width), float(height));
    app = std::make_unique<ShowcaseApp>();
    return app->run();
}

}  // namespace showcase
