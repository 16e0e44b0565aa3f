// Shows one campaign screen on the desktop host, for screenshots: scene_shot --screen NAME
// followed by the host's own options. The profile has wars 1 and 2 open (level 14 current), a
// few stars, every item unlocked and upgraded once, and soldiers and skills chosen.
//   cards     the war-select board's cards over a town-coloured layer
//   map       war 2's level map
//   soldiers  the pre-battle scene with its soldier panel
//   skills    the pre-battle scene with its skill panel
//   loading   the battle's loading scene part-way
//   town-lesson    the town tutorial's second step (the start button's spotlight) over a town-coloured layer
//   battle-lesson  the battle tutorial's first lesson over a field-coloured layer
//   dialogue       the opening story with both speakers' portraits
//   comic          chapter 1's comic at its first caption
#include "DesktopHost.h"
#include "HostOptions.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "model/GameModel.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/LoadingScene.h"
#include "view/story/BattleCartoonView.h"
#include "view/story/EntryStory.h"
#include "view/scene/PrewarScene.h"
#include "view/ui/SelectWarBoard.h"
#include "vo/ConfigData.h"
#include "vo/SelectionEntries.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string g_screen;

void prepareProfile() {
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig2();
    profile->AddHonor(100000);
    while (profile->GetCurChapterOpen() < 14) profile->AddCurChapterOpen();
    for (int level = 1; level < 14; ++level)
        for (int star = 1; star <= 1 + level % 5; ++star) profile->SetStarStateTrue(level, star);
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 9002, 9003, 10001, 10002, 10003, 10005, 10006})
        profile->SetCurLevelByID(id, 1);
    profile->setCurChoose(14);
    GameModel* model = GameModel::GetInstance();
    for (int id : {1001, 1003, 9002}) model->addSoliderSelItem(NewSoldierEntry(id, 1));
    for (int id : {10001, 10005}) model->addSkillSelItem(NewSkillEntry(id, 1));
}

engine::Scene* boardScene(bool map) {
    engine::Scene* scene = engine::Scene::create();
    auto* town = engine::LayerColor::create({40, 70, 50, 255});
    scene->addChild(town, 0, 1);
    SelectWarBoard* board = SelectWarBoard::GetInstance();
    town->addChild(board, 5, 16);
    board->ShowPanel(0);
    if (map) board->WarSelect(SelectWarBoard::TAG_FIRST_CARD + 1, 0);
    return scene;
}

// The story and tutorial screens over a plain coloured layer; the tutorial's steps are set first.
engine::Scene* storyScene(const std::string& screen) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::LayerColor::create(screen == "battle-lesson" ? engine::Color4B{120, 100, 70, 255}
                                                                       : engine::Color4B{40, 70, 50, 255});
    scene->addChild(layer, 0, 1);
    CTeachingData* tutorial = CSingleton<CTeachingData>::instance();
    tutorial->Init();
    CTeachingMgr* router = CSingleton<CTeachingMgr>::instance();
    if (screen == "town-lesson") {
        tutorial->GotoTownSceneStep(2);
        router->TriggerTownSceneStartTutorial(layer);
    } else if (screen == "battle-lesson") {
        router->TriggerFightSceneStartTutorial(layer);
    } else if (screen == "dialogue") {
        layer->addChild(EntryStory::create(), 10);
    } else if (screen == "comic") {
        BattleCartoonView* comic = BattleCartoonView::create();
        comic->setCartoon(0);
        layer->addChild(comic, 10);
    } else {
        return nullptr;
    }
    return scene;
}

class SceneShowApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        director->getOpenGLView().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        CGameScale::Init(1024, 768);
        if (!CSingleton<CAllInfoData>::instance()->Load()) return false;
        prepareProfile();
        engine::Scene* scene = nullptr;
        if (g_screen == "cards") scene = boardScene(false);
        else if (g_screen == "map") scene = boardScene(true);
        else if (g_screen == "soldiers" || g_screen == "skills") scene = PrewarScene::scene();
        else if (g_screen == "loading") scene = LoadingScene::scene(LoadingScene::SCENE_TYPE_FIGHT);
        else scene = storyScene(g_screen);
        if (!scene) return false;
        director->runWithScene(scene);
        if (g_screen == "skills") {
            // Past the soldier panel: its slide in, then Continue's change to the skills.
            director->getScheduler().scheduleOnce(
                scene, "toSkills",
                [scene](float) {
                    for (const auto& child : scene->getChildren())
                        if (auto* prewar = dynamic_cast<PrewarScene*>(child.get())) prewar->continueBtnTouchCallback(nullptr);
                },
                0.9f);
        }
        return true;
    }
};

bool rendererInit(int width, int height) {
    static std::unique_ptr<SceneShowApp> app;
    if (app) {
        engine::TextureCache::getInstance().reloadAllTextures();
        return true;
    }
    engine::Director::getInstance()->getOpenGLView().setFrameSize(float(width), float(height));
    app = std::make_unique<SceneShowApp>();
    return app->run();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2 || arguments[0] != "--screen") {
        std::fputs("usage: scene_shot --screen cards|map|soldiers|skills|loading|town-lesson|battle-lesson|dialogue|comic [desktop host options]\n", stderr);
        return 2;
    }
    g_screen = arguments[1];
    auto options = desktop::HostOptions::parse({arguments.begin() + 2, arguments.end()});
    if (!options) return 2;
    desktop::DesktopHost host(*options, rendererInit);
    return host.run();
}
