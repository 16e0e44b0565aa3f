/*
 * Handles launch and the moves to and from the background. Launch computes the screen metrics,
 * applies them to the view, creates the singletons in table order and then runs the patch scene.
 * Going to the background sets a flag, pauses sound and halts the director. Coming back takes two
 * foreground calls: the first clears the flag and restarts drawing, and the second resumes the
 * game, unless textures are still reloading or a battle should show its pause menu instead.
 */
#include "app/GameApplication.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/GameSettings.h"
#include "app/PrewarSceneController.h"
#include "app/TownSceneController.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "net/GameTimeModel.h"
#include "net/TalkingDataModel.h"
#include "platform/TDCCTalkingDataGA.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseEntity.h"
#include "view/scene/FightSceneEvent.h"
#include "view/scene/PatchScene.h"
#include "vo/ConfigData.h"

#include <array>
#include <utility>

namespace {

// Separates the first foreground call after a background from the next one. It is file-wide state,
// not a member, which is why the static isReturnedFromBackground can read it without an
// application object.
bool g_returnedFromBackground = false;

// The process-wide singletons in the order they must come into being (later ones may use earlier ones).
const std::array<std::pair<const char*, void (*)()>, 8> kLaunchSingletons = {{
    {"TownSceneController", [] { TownSceneController::GetInstance(); }},
    {"PrewarSceneController", [] { PrewarSceneController::GetInstance(); }},
    {"CAllInfoData", [] { CSingleton<CAllInfoData>::instance(); }},
    {"GameModel", [] { GameModel::GetInstance(); }},
    {"CTeachingMgr", [] { CSingleton<CTeachingMgr>::instance(); }},
    {"ConfigData", [] { ConfigData::GetInstance(); }},
    {"GameTimeModel", [] { GameTimeModel::GetInstance(); }},
    {"TalkingDataModel", [] { TalkingDataModel::GetInstance(); }},
}};

}  // namespace

// This is the explicit end of the sound manager's life. A GetInstance call after this point would
// build a new one.
GameApplication::~GameApplication() { CSound::Destroy(); }

bool GameApplication::isReturnedFromBackground() { return g_returnedFromBackground; }

bool GameApplication::applicationDidFinishLaunching() {
    TDCCTalkingDataGA::onStart(GameSettings::get(Setting::AnalyticsAppKey), GameConfig::CURRENT_APP_CHANLE);
    if (GameConfig::Debug) TDCCTalkingDataGA::setVerboseLogEnabled(true);

    // The director owns its view; frame statistics would show only in debug builds of the game.
    engine::Director* director = engine::Director::getInstance();
    engine::GLView& view = director->getOpenGLView();
    const engine::Size frame = view.getFrameSize();
    // Init must run before the next statement, which reads the design resolution it computes.
    // Until then those members hold the 1024x768 defaults.
    CGameScale::Init(static_cast<int>(frame.width), static_cast<int>(frame.height));
    view.setDesignResolutionSize(CGameScale::ms_fDesignResolutionX, CGameScale::ms_fDesignResolutionY,
                                 engine::ResolutionPolicy::NoBorder);
    director->setAnimationInterval(1.0 / 60);
    // RGBA4444 takes 16 bits per pixel, half of RGBA8888, at the price of 16 levels per channel.
    // It is set before the singletons and the first scene so that textures they load with the
    // default format already use it.
    engine::Texture2D::setDefaultPixelFormat(engine::PixelFormat::RGBA4444);

    // Each step is logged once it has finished, so after a failed launch the last "ready" line
    // names the singleton before the one that failed.
    for (const auto& [name, create] : kLaunchSingletons) {
        create();
        engine::Log::info("launch: %s ready", name);
    }

    director->runWithScene(PatchScene::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // The flag is raised before anything is paused, so code that runs during the pause and asks
    // isReturnedFromBackground already sees true.
    g_returnedFromBackground = true;
    CSound::GetInstance()->ApplicationPause(true);
    engine::Director* director = engine::Director::getInstance();
    // Two separate halts: stopAnimation ends the drawing loop and pause holds the game's own time.
    // The foreground handler undoes them at different moments, drawing first and time later.
    director->stopAnimation();
    director->pause();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director* director = engine::Director::getInstance();
    if (!director) return;
    if (g_returnedFromBackground) {
        // The first call after a background only draws again; the game stays paused until the
        // next call (the host's next resume, or the reload screen when it is done).
        g_returnedFromBackground = false;
        director->startAnimation();
        return;
    }
    const engine::TextureCache& textures = engine::TextureCache::getInstance();
    // With 40 textures to reload and the cursor at 25, the call returns and the game stays paused;
    // a later call gets past once the cursor reaches 40. A count of 0 means there is nothing to
    // wait for.
    if (textures.reloadCount() != 0 && textures.reloadCursor() < textures.reloadCount()) return;

    engine::Scene* running = director->getRunningScene();
    // All four conditions must hold for the pause menu: no fighting tutorial in progress, a
    // running scene, the battle tag on it, and a battle not yet over. The null check on running
    // has to come before getTag. Anything else falls through to the plain resume below.
    if (!CSingleton<CTeachingMgr>::instance()->IsFightingSceneTutorialProgress() && running &&
        running->getTag() == kFightSceneTag && !CBaseEntity::m_bGameOver) {
        // A running battle opens its pause menu; the player resumes from there.
        director->startAnimation();
        engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::ON_APP_PAUSEGAME);
        // Returning here skips director->resume() and the sound resume, so this handler leaves
        // both to whatever follows the pause menu.
        return;
    }
    // The reverse of the background handler: game time and sound are released before the drawing
    // loop starts again. ApplicationResume respects the mute switches, so muted music stays
    // silent.
    director->resume();
    CSound::GetInstance()->ApplicationResume();
    director->startAnimation();
}
