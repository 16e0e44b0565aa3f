/*
 * Runs one battle from setup to outcome. PlayBattle puts the seed, profile, mode flags and chosen
 * units into process-wide objects, and only then builds the battle scene. It steps frames until
 * ResultCatcher holds a record, the observer stops the run or the time is up. The catalogue has to
 * be loaded beforehand, which UseContentPack does, because setMode looks up level records in it.
 * The shared state outlives a battle, so each run sets it again.
 */
#include "support/battle/BattleRunner.h"

#include "support/ContentPack.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "app/events/ShowFightResultEvent.h"
#include "engine/FileUtils.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "model/GameModel.h"
#include "net/CMyUtils.h"
#include "view/map/FightLayer.h"
#include "view/scene/FightScene.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"
#include "vo/SelectionEntries.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <filesystem>

namespace battlesupport {

namespace {

constexpr int kFramesPerSecond = 60;
// Six frames at 60 per second are the 0.1 s between calls of `observe`.
constexpr uint64_t kTickFrames = 6;

CAllInfoData* catalogue() { return CSingleton<CAllInfoData>::instance(); }


// The pre-battle panels' entries, at the profile's levels.
void chooseUnits(const BattleSetup& setup) {
    GameModel* model = GameModel::GetInstance();
    const ConfigData* profile = ConfigData::GetInstance();
    // Drops the last battle's choice, which the new entries would otherwise join.
    model->ClearSoliderAndSkillSelItem();
    // A profile level of 0 is raised to 1, and an id that yields no entry is skipped.
    for (int id : setup.soldiers)
        if (SoldierIconVO* entry = NewSoldierEntry(id, std::max(1, profile->GetCurLevelByID(id))))
            model->addSoliderSelItem(entry);
    for (int id : setup.skills)
        if (SkillIconVO* entry = NewSkillEntry(id, std::max(1, profile->GetCurLevelByID(id))))
            model->addSkillSelItem(entry);
}

// As the war board starts a battle: an attack is a level whose record says so, in the campaign
// and the level rush alike. The mode the battle plays in.
BattleMode setMode(const BattleSetup& setup) {
    // Both flags are assigned on every call, so neither lingers from an earlier battle.
    GameConfig::IsRushMode = setup.mode == BattleMode::Rush;
    GameConfig::IsEndlessMode = setup.mode == BattleMode::Endless;
    ConfigData* profile = ConfigData::GetInstance();
    const int level = setup.level;
    const CKrLevelInfo* record = nullptr;
    if (setup.mode == BattleMode::Rush) {
        profile->setLevelRushID(level);
        record = catalogue()->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, level);
    } else {
        profile->setCurChoose(static_cast<uint32_t>(level));
        // Endless looks up no record, so IsAttackMode below comes out false for it.
        if (setup.mode != BattleMode::Endless)
            record = catalogue()->GetBattleLevelDataInfo(ConfigData::GetWarId(level), ConfigData::GetCurWarChapter(level));
    }
    GameConfig::IsAttackMode = record && record->IsAttackLevel();
    if (setup.mode == BattleMode::Endless) {
        EndlessData* snapshot = EndlessData::GetInstance();
        snapshot->InitLastFightData();
        snapshot->SetEndlessType(setup.continueEndless ? ENDLESS_CONTINUE : ENDLESS_NEW);
    }
    // The mode returned can differ from the one asked for: a Rush stage whose record is an attack
    // gives Attack, while Attack asked for on a defence level gives Campaign.
    if (GameConfig::IsAttackMode) return BattleMode::Attack;
    return setup.mode == BattleMode::Attack ? BattleMode::Campaign : setup.mode;
}

}  // namespace

void UpgradedProfile() {
    ConfigData* profile = ConfigData::GetInstance();
    profile->AddHonor(100000);
    for (int id : {1001, 1002, 1003, 1006, 1007, 9001, 3000}) profile->SetCurLevelByID(id, 10);
    for (int id : {10001, 10002, 10003, 10008, 3010, 3020, 3030, 3040}) profile->SetCurLevelByID(id, 5);
}

BattleSetup UpgradedSetup(BattleMode mode, int level) {
    BattleSetup setup;
    setup.mode = mode;
    setup.level = level;
    setup.soldiers = {1001, 1002, 1003, 1006, 1007};
    setup.skills = {10001, 10002, 10003};
    // Only stored here. PlayBattle runs it before chooseUnits reads the levels, so these soldiers
    // enter at 10 and the skills at 5.
    setup.profile = UpgradedProfile;
    return setup;
}

bool UseContentPack(testsupport::HeadlessApp& app) {
    engine::FileUtils::getInstance().setResourceRoot(testsupport::ContentPackFolder());
    engine::FileUtils::getInstance().setWritablePath(app.writable().path());
    CMyUtils::Instance();
    CAllInfoData* data = catalogue();
    data->Unload();
    if (!data->Load()) return false;
    // Reached only once the catalogue has loaded, so a missing pack leaves the folder's files
    // alone. Emptying comes before InitConfig, so that the profile starts without earlier saves.
    for (const auto& entry : std::filesystem::directory_iterator(app.writable().path()))
        std::filesystem::remove_all(entry.path());
    ConfigData::GetInstance()->InitConfig();
    return true;
}

FightLayer* RunningBattlefield(testsupport::HeadlessApp& app) {
    engine::Scene* scene = app.director().getRunningScene();
    // The emptiness check has to precede front(), which is undefined on an empty list.
    if (!scene || scene->getTag() != FightScene::kSceneTag || scene->getChildren().empty()) return nullptr;
    auto* battle = dynamic_cast<FightScene*>(scene->getChildren().front().get());
    return battle ? battle->GetFightLayer() : nullptr;
}

ResultCatcher::ResultCatcher() {
    // The RefPtr keeps the record alive after the notification has returned. The callback holds
    // `this`, hence the removal in the destructor.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref* object) { record = dynamic_cast<ShowFightResultEvent*>(object); },
        ShowFightResultEvent::SHOW_FIGHT_RESULT);
}

ResultCatcher::~ResultCatcher() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

void ReadRecord(const ShowFightResultEvent& record, BattleOutcome& outcome) {
    outcome.finished = true;
    outcome.win = record.win != 0;
    outcome.stars = record.firstStar;
    // Each kind of star counts once however many were picked up: a first star of 1 with counts 2,
    // 0 and 1 makes 3.
    for (int count : record.starCounts) outcome.stars += count > 0 ? 1 : 0;
    outcome.honour = record.honour;
    outcome.silver = record.silver;
    outcome.kills = record.kills;
    outcome.losses = record.losses;
}

BattleOutcome PlayBattle(testsupport::HeadlessApp& app, const BattleSetup& setup) {
    // Seeding comes before the profile callback and the scene, so random draws in either repeat
    // with the seed.
    engine::Random::setMasterSeed(setup.seed);
    if (setup.profile) setup.profile();
    const BattleMode mode = setMode(setup);
    chooseUnits(setup);
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Cleared before the scene changes, so the trace also holds what is posted while the battle is
    // entered.
    center.clearTrace();
    const engine::RefPtr<ResultCatcher> result = engine::RefPtr<ResultCatcher>::adopt(new ResultCatcher());

    // A battle is entered from another scene, which has left (and released the last battle's model)
    // before the battle scene is built, as the loading and restart scenes do.
    if (!app.director().getRunningScene())
        app.director().runWithScene(engine::Scene::create());
    else
        app.director().replaceScene(engine::Scene::create());
    app.step();
    app.director().replaceScene(FightScene::scene());
    app.step();

    ScriptedPlayer player(mode, setup.revives, setup.walkHero);
    BattleOutcome outcome;
    // The default 600 s allows 36000 frames.
    const uint64_t maxFrames = static_cast<uint64_t>(setup.maxSeconds * kFramesPerSecond);
    // Frames are counted from here, so those the app ran earlier don't use up the limit.
    const uint64_t start = app.frame();
    while (outcome.frames < maxFrames && !result->record) {
        app.step();
        outcome.frames = app.frame() - start;
        const double now = static_cast<double>(outcome.frames) / kFramesPerSecond;
        FightLayer* layer = RunningBattlefield(app);
        // Without a battlefield neither the observer nor the player runs, but the frame has been
        // counted, so the loop still ends.
        if (!layer) continue;
        // First called at frame 6 with 0.1, then at frame 12 with 0.2. Returning false leaves the
        // loop before the player acts on that frame.
        if (setup.observe && outcome.frames % kTickFrames == 0 && !setup.observe(now)) break;
        player.act(app, *layer, outcome.frames);
    }
    // A run that was stopped or timed out without a record keeps `finished` false and its figures
    // at 0.
    if (const ShowFightResultEvent* record = result->record.get()) ReadRecord(*record, outcome);
    // The reason comes from the layer, not the record, and stays 0 if the battle scene is no
    // longer running.
    if (const FightLayer* layer = RunningBattlefield(app)) outcome.reason = layer->m_iOverReason;
    outcome.trace = center.trace();
    return outcome;
}

}  // namespace battlesupport
