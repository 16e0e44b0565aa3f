// One battle frame with N units on the field, headless: every unit's per-frame step (soldiers,
// enemies, the hero's target check), the action manager, the scheduler and the null renderer's
// visit, as the battlefield runs them. Soldiers and enemies start spread over the field and meet
// in the middle; a fallen unit gets its blood back at once, so N stays constant. Uses the built
// content pack. Reported: time per frame at N = 50, 200, 800.
#include "krDataInfo/CAllInfoData.h"
#include "view/map/BattleContext.h"
#include "view/map/CMainPlayer.h"
#include "view/map/CSoldier.h"
#include "view/map/CharacterDeadEvent.h"
#include "view/map/Enemy.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/NullRenderer.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr engine::Ticks kFrame = engine::kTicksPerSecond / 60;
constexpr int kWarmUpFrames = 300;  // the two sides meet and fight

// The battlefield's per-frame step over the shared lists.
class Field : public engine::Layer {
public:
    static Field* create() { return engine::createAutoreleased<Field>(); }
    void update(float) override {
        if (!BattleContext::Get().IsRunning()) return;
        for (const auto& unit : CBaseEntity::m_pEnemies->snapshot()) static_cast<CBaseCharacter*>(unit.get())->Update(0);
        // Taken after the enemies have moved, so it reflects what their updates did to the
        // military list.
        const auto military = CBaseEntity::m_pMilitary->snapshot();
        // Starts at 1 because slot 0 holds the hero, who only gets the target check below. The
        // cast to CMainPlayer there is unchecked, so the hero must stay first in the list.
        for (std::size_t i = 1; i < military.size(); ++i) static_cast<CBaseCharacter*>(military[i].get())->Update(0);
        if (!military.empty()) static_cast<CMainPlayer*>(military[0].get())->checkTarget();
    }
};

// Sets up a battle in its constructor and takes it down in its destructor. The unit lists, the
// director and the notification center are shared by the whole process, so one Battle must be gone
// before the next is built.
struct Battle {
    explicit Battle(int units) {
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(&renderer);
        engine::Scene* scene = engine::Scene::create();
        // create returns an autoreleased layer; the RefPtr member holds it, so the destructor can
        // still use it after many frames.
        field = Field::create();
        map = engine::Layer::create();
        scene->addChild(field.get());
        field->addChild(map.get());
        director->runWithScene(scene);
        BattleContext::Get().BeginBattle(17);
        // Registered under the field, which is the key the destructor uses to remove it.
        engine::NotificationCenter::getInstance().addObserver(
            field.get(),
            [](engine::Ref* event) {
                CBaseCharacter* dead = static_cast<CharacterDeadEvent*>(event)->m_pCharacter;
                dead->SetBlood(dead->GetTotalBlood());
            },
            CharacterDeadEvent::SOME_ONE_DEAD);
        // The hero is placed before any soldier, which makes it the first entry of the military
        // list, as Field::update requires.
        CMainPlayer* hero = CMainPlayer::create();
        place(hero, 9001, 900, 320, CBaseCharacter::SIDE_HERO);
        // The constant seed keeps the choice of lanes the same from one run to the next.
        engine::Random lanes(5);
        const float laneY[] = {360, 320, 280, 240, 200};
        for (int i = 0; i < units; ++i) {
            const bool enemy = i % 2 == 1;
            // The integer division spreads each side over 1900 units of x. With 50 units, soldiers
            // stand from 500 (i = 0) to 2324 (i = 48) and enemies from 2638 (i = 1) to 4462 (i =
            // 49), so the sides start apart.
            const float x = enemy ? 2600.f + static_cast<float>(i * 1900 / units) : 500.f + static_cast<float>(i * 1900 / units);
            const float y = laneY[lanes.below(5)];
            if (enemy) place(Enemy::create(), 2001, x, y, CBaseCharacter::SIDE_ENEMY);
            else place(CSoldier::create(), 1001, x, y, CBaseCharacter::SIDE_SOLDIER);
        }
        field->scheduleUpdate();
        // 300 frames of a sixtieth of a second are five seconds of battle, spent here in the
        // constructor and so outside the measured loop.
        for (int f = 0; f < kWarmUpFrames; ++f) director->stepFrame(kFrame);
    }
    ~Battle() {
        // The observer and the update go first, so neither a death event nor a step reaches the
        // field while the shared lists are emptied.
        engine::NotificationCenter::getInstance().removeAllObservers(field.get());
        field->unscheduleUpdate();
        CBaseEntity::DestroyAllSet();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        // Runs in the destructor's body, while the renderer member the director points to still
        // exists.
        engine::Director::getInstance()->stepFrame(kFrame);
    }
    // Loads the unit at level 1 and lets its side decide both its facing and its list: everything
    // that is not an enemy, the hero included, joins the military.
    void place(CBaseCharacter* unit, int id, float x, float y, CBaseCharacter::CharSide side) {
        unit->LoadSetting(id, 1);
        unit->SetSide(side);
        const auto face = side == CBaseCharacter::SIDE_ENEMY ? CBaseEntity::FACE_LEFT : CBaseEntity::FACE_RIGHT;
        unit->SetCampDir(face);
        unit->SetFaceDir(face);
        unit->setPosition(x, y);
        unit->SetDefaultY(static_cast<int>(y));
        unit->PlayActById(CBaseCharacter::ACT_IDLE);
        map->addChild(unit);
        if (side == CBaseCharacter::SIDE_ENEMY) CBaseEntity::AddEnemy(unit);
        else CBaseEntity::AddMilitary(unit);
    }

    engine::NullRenderer renderer;
    engine::RefPtr<Field> field;
    engine::RefPtr<engine::Layer> map;
};

void prepare() {
    // A static local is initialised once, so the tables are loaded for the first unit count and
    // reused for the others.
    static const bool ready = [] {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        engine::FileUtils::getInstance().setResourceRoot(KORVATH_RESOURCES_DIR);
        engine::GLView& view = engine::Director::getInstance()->getOpenGLView();
        view.setFrameSize(1024, 768);
        view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::NoBorder);
        return CAllInfoData::instance()->Load();
    }();
    (void)ready;
}

void BM_BattleFrame(benchmark::State& state) {
    prepare();
    Battle battle(static_cast<int>(state.range(0)));
    engine::Director* director = engine::Director::getInstance();
    // The battle goes on from one iteration to the next; nothing is reset between frames.
    for (auto _ : state) director->stepFrame(kFrame);
    // The hero is counted too, so Arg(50) puts 51 units on the field. Both counters are read once,
    // after the last frame.
    state.counters["units"] = static_cast<double>(CBaseEntity::m_pMilitary->count() + CBaseEntity::m_pEnemies->count());
    state.counters["bullets"] = static_cast<double>(CBaseEntity::m_pBullets->count());
}
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
