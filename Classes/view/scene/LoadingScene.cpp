/*
 * Shows a progress screen while the pictures for the next scene are loaded a step at a time.
 * scene() stores the target type, onEnter fills the CAnimationCache queue for that type, and the
 * ticks start once the transition is over. Each tick lets the cache load some more and updates the
 * number and the bar, until the cache reports the end and leave() fades on. For a battle, the
 * queue covers the hero, the chosen soldiers and skills, the enemies and the story roles.
 */
#include "view/scene/LoadingScene.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrEndlessEnemyInfo.h"
#include "krDataInfo/CKrEndlessInfo.h"
#include "krDataInfo/CKrFarAttackBulletInfo.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "krDataInfo/CKrTextureInfo.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/map/CAnimationCache.h"
#include "view/scene/CurrentLevel.h"
#include "view/scene/FightScene.h"
#include "view/scene/PictureCaches.h"
#include "view/scene/PrewarScene.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"
#include "view/widget/NumberSprite.h"
#include "vo/AssertBox.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <set>

namespace {

constexpr const char* kTickKey = "PrewarLoadUpdate";
constexpr int kStoryAssertLine = 443;

// Effects queued for every battle, and those of each chosen skill (in this order).
constexpr const char* kBattleEffects[] = {"shengli", "e033_jn", "e032_cd"};
struct SkillEffects {
    int skill;
    std::vector<const char*> names;
};
// The order of this table, not the order in which the player chose the skills, decides the order
// in the queue.
const SkillEffects kSkillEffects[] = {
    {GameConfig::SKILL_BaoLieJian, {"e001_bomb", "e001_fire"}},
    {GameConfig::SKILL_FeiTianShenWang, {"e002_"}},
    {GameConfig::SKILL_RanShaoDan, {"e003_bomb", "e003_fire"}},
    {GameConfig::SKILL_KongZHongDaJi, {"e005_bomb", "e005_fire", "e005_bullet"}},
    {GameConfig::SKILL_QingQiuZhiYuan, {"e004_bomb"}},
    {GameConfig::SKILL_ZhanShenNuHou, {"e011_bomb", "e011_fire"}},
};
// The call-support skill's support unit is the sixth parameter of its level row.
constexpr int kSupportUnitParam = 6;

// The scene that follows a loading of this type.
engine::Scene* nextScene(int type) {
    if (type == LoadingScene::SCENE_TYPE_PREWAR) return PrewarScene::scene();
    if (type == LoadingScene::SCENE_TYPE_FIGHT) return FightScene::scene();
    // Any type other than the two above ends in the town, which is also how an unknown type gets
    // out.
    return TownScene::scene();
}

void errorBox(const char* format, int id) { engine::MessageBox(tools::formatString(format, id), "错误!"); }

}  // namespace

engine::Scene* LoadingScene::scene(int type) {
    engine::Scene* scene = engine::Scene::create();
    LoadingScene* layer = create();
    if (!scene || !layer) return scene;
    // The type has to be set before the scene is shown, because onEnter decides by it what to
    // queue.
    layer->SetNextScene(type);
    scene->addChild(layer);
    return scene;
}

LoadingScene* LoadingScene::create() { return engine::createAutoreleased<LoadingScene>(); }

void LoadingScene::PurgeCaches() {
    purgePictureCaches();
    // Registers the number pictures again after the purge, before init builds the percentage from
    // them.
    GameModel::AddNumberSetPlist();
}

bool LoadingScene::init() {
    if (!engine::Layer::init()) return false;
    PurgeCaches();
    // A missing picture leaves its part out; the loading itself goes on.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_pBackground = engine::Sprite::create("loading/bg", true);
    if (!m_pBackground) m_pBackground = engine::Sprite::create();
    m_pBackground->setPosition({win.width / 2, win.height / 2});
    addChild(m_pBackground.get());
    const engine::Size bg = m_pBackground->getContentSize();

    m_pBar = engine::Sprite::create("loading/bar", true);
    if (m_pBar) {
        m_pBar->setAnchorPoint({0, 0});
        m_pBar->setPosition({10, 11});
        m_pBackground->addChild(m_pBar.get());
        m_iBarWidth = int(m_pBar->getContentSize().width);
        m_iBarHeight = int(m_pBar->getContentSize().height);
        // Progress is shown by widening the visible part of the picture from its left edge, not by
        // scaling it. It starts 1 unit wide.
        m_pBar->setTextureRect({0, 0, 1, float(m_iBarHeight)});
    }

    m_pCaption = engine::Sprite::create("loading/Loading", true);
    if (!m_pCaption) m_pCaption = engine::Sprite::create();
    m_pCaption->setAnchorPoint({0.5f, 0});
    m_pCaption->setPosition({bg.width / 2, 12});
    m_pBackground->addChild(m_pCaption.get());

    const engine::Size caption = m_pCaption->getContentSize();
    m_pPercent = NumberSprite::create("0", NUMBER_TYPE_SMALL, false);
    m_pPercent->setPosition({caption.width - 60, caption.height / 2 + 1});
    m_pCaption->addChild(m_pPercent.get());
    return true;
}

void LoadingScene::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    // Paints the whole window opaque black, which shows wherever the background picture does not
    // reach.
    engine::Draw(renderer, nodeToWorld).fullWindow(engine::Director::getInstance()->getWinSize(), {0, 0, 0, 1});
}

void LoadingScene::onEnter() {
    engine::Layer::onEnter();
    if (m_eNextScene == SCENE_TYPE_PREWAR) {
        // The pre-battle target queues no animations of its own here; it only has the cache load
        // its plist.
        CAnimationCache::GetInstance()->LoadPlist();
        return;
    }
    if (m_eNextScene == SCENE_TYPE_FIGHT) {
        LoadMySoldierAndSkillTexture();
        LoadFightTexture();
        // Endless mode has no level record of its own to take story roles from, so this part is
        // left out.
        if (!GameConfig::IsEndlessMode) LoadStoryTexture();
        return;
    }
    engine::Log::error("loading scene %d ?? ", m_eNextScene);
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (!knownType()) {
        // An unknown target cannot load anything: say so and go back to the town.
        engine::Log::error("loading scene %d ?? ", m_eNextScene);
        errorBox("loading scene %d ?? ", m_eNextScene);
        leave();
        return;
    }
    // Loading waits for the end of the transition, so its work does not make the fade stutter.
    schedule(kTickKey, [this](float dt) { PrewarLoadUpdate(dt); }, kTickSeconds);
}

void LoadingScene::onExit() {
    // Needed when the scene is left before loading has finished; otherwise PrewarLoadUpdate has
    // already stopped the timer.
    unschedule(kTickKey);
    removeAllChildren();
    engine::Layer::onExit();
}

void LoadingScene::showPercent(int percent) {
    m_iPercent = percent;
    // The number is kept even without a display, because the width of the bar is worked out from
    // it.
    if (m_pPercent) m_pPercent->ChangeNumberString(std::to_string(percent));
}

void LoadingScene::PrewarLoadUpdate(float dt) {
    CAnimationCache* cache = CAnimationCache::GetInstance();
    // The end is noticed on the tick after the last load, so that last tick loads nothing and only
    // shows 100 and the full bar.
    if (!cache->isPreLoadFinished()) {
        cache->PreLoadImageUpdate(dt);
        showPercent(cache->getPreloadPercent());
        if (m_pBar) m_pBar->setTextureRect({0, 0, float(barWidthFor(m_iPercent)), float(m_iBarHeight)});
        return;
    }
    // Stopping the timer first makes sure that leave() is called once, though the fade takes
    // longer than a tick.
    unschedule(kTickKey);
    showPercent(100);
    if (m_pBar) m_pBar->setTextureRect({0, 0, float(m_iBarWidth), float(m_iBarHeight)});
    stopAllActions();
    leave();
}

// The next scene is built at this moment. For a battle that runs FightScene's init, which is why
// the queue has to be finished by now.
void LoadingScene::leave() { fadeToScene(nextScene(m_eNextScene)); }

void LoadingScene::queueAnimation(const std::string& name) {
    // Rows without an animation name end here, so callers need not check. Repeated names are
    // passed on as they come.
    if (name.empty()) return;
    m_queued.push_back(name);
    CAnimationCache::GetInstance()->AddToPreLoad(name);
}

// ---- The type-2 queue -------------------------------------------------------------------------

void LoadingScene::LoadMySoldierAndSkillTexture() {
    GameModel* model = GameModel::GetInstance();
    AddToPreloadChar(GameConfig::MAIN_PLAYER_ID);
    for (engine::Ref* item : *model->m_pSoldierSelItems) {
        const auto* soldier = static_cast<SoldierIconVO*>(item);
        // An ID of 0 marks a slot without a soldier.
        if (soldier->id != 0) AddToPreloadChar(soldier->id);
    }
    // As a set it makes a skill chosen twice count once, and it answers the lookups below.
    std::set<int> skills;
    for (engine::Ref* item : *model->m_pSkillSelItems) skills.insert(static_cast<SkillIconVO*>(item)->id);

    const CAllInfoData* data = CAllInfoData::instance();
    if (const engine::IntDictionary* textures = data->GetAllTextureID()) {
        for (const auto& [id, value] : *textures) {
            const CKrTextureInfo* row = data->GetTextureDataInfo(id);
            // Textures with owner -1 are queued for every battle, the others only when their owner
            // is among the chosen skills.
            if (row && (row->m_iOwner == -1 || skills.contains(row->m_iOwner))) queueAnimation(row->m_strAnimName);
        }
    }
    for (const char* name : kBattleEffects) queueAnimation(name);
    for (const SkillEffects& effects : kSkillEffects) {
        if (!skills.contains(effects.skill)) continue;
        for (const char* name : effects.names) queueAnimation(name);
        if (effects.skill != GameConfig::SKILL_QingQiuZhiYuan) continue;
        // The support unit depends on the player's level of the skill, so it is read from that
        // level's row. A parameter of 0 queues nothing.
        const int level = ConfigData::GetInstance()->GetCurLevelByID(effects.skill);
        if (const CKrUpSkill* row = data->GetUpSkill(effects.skill, level))
            AddToPreloadChar(row->GetParam(kSupportUnitParam));
    }
}

void LoadingScene::LoadFightTexture() {
    CSound::GetInstance()->PreloadSound();
    const CAllInfoData* data = CAllInfoData::instance();
    if (GameConfig::IsEndlessMode) {
        // Endless mode queues the enemies of its record 1, whatever the current level is.
        const CKrEndlessInfo* endless = data->GetEndlessDataInfo(1);
        if (!endless || !endless->m_pEnemies) return;
        for (engine::Ref* enemy : *endless->m_pEnemies) AddToPreloadChar(static_cast<CKrEndlessEnemyInfo*>(enemy)->m_iUnitId);
        return;
    }
    const CKrLevelInfo* record = currentLevelRecord();
    if (!record || !record->m_pPreloadUnits) return;
    for (engine::Ref* id : *record->m_pPreloadUnits) AddToPreloadChar(static_cast<KrInteger*>(id)->getValue());
}

void LoadingScene::LoadStoryTexture() {
    const CKrLevelInfo* record = currentLevelRecord();
    if (!record) {
        ShowAssertBox("Classes/view/scene/LoadingScene", "LoadStoryTexture", kStoryAssertLine);
        return;
    }
    const CAllInfoData* data = CAllInfoData::instance();
    auto queueRoles = [this, data](int story) {
        const engine::Array* nodes = data->GetLevelStoryNode(story);
        // A story without nodes is passed over without a message.
        if (!nodes) return;
        for (engine::Ref* node : *nodes) {
            const int unit = static_cast<KrLevelStoryNodeInfo*>(node)->m_iUnit;
            // A node with unit 0 has no role to load.
            if (unit != 0) AddToPreloadChar(unit);
        }
    };
    const int begin = record->m_iBeginStory;
    const int end = record->m_iEndStory;
    if (begin != 0) queueRoles(begin);
    // A level that uses one story for both its opening and its closing has the roles queued once.
    if (end != 0 && end != begin) queueRoles(end);
}

// Queues what one unit needs: its own animation, extra ones for two special units, and the
// pictures of its shot. It returns false for 0 without a message, and after a box for a unit
// without a row or character. True means the unit is known, not that something was queued.
bool LoadingScene::AddToPreloadChar(int unitId) {
    if (unitId == 0) return false;
    const CAllInfoData* data = CAllInfoData::instance();
    // The level 1 row is read whatever level the unit has in the battle.
    const CKrUpCharacter* row = data->GetUpCharacter(unitId, 1);
    if (!row) {
        errorBox("沒有此號人物(%d)", unitId);
        return false;
    }
    const int character = row->GetValue(CKrUpCharacter::CHARACTER_ID);
    if (character == 0) {
        errorBox("貼圖設定不正確(%d)", unitId);
        return false;
    }
    if (unitId == GameConfig::SPECIAL_GanSiDui) queueAnimation("e999_boma");
    if (unitId == GameConfig::SPECIAL_MoTuoBing) queueAnimation("e021_moto");
    std::string name;
    // Animation 2 is asked for only when 1 is not found, so at most one of them is queued.
    if (data->GetCharacterAnimation(character, 1, name) || data->GetCharacterAnimation(character, 2, name))
        queueAnimation(name);
    if (const CKrFarAttackBulletInfo* bullet = data->GetFarAttackBulletDataInfo(unitId)) {
        // A shot has up to three textures, and each may be 0 or lack a row. For example, with only
        // the projectile set, one name is queued.
        for (int texture : {bullet->m_iMuzzleTex, bullet->m_iProjectileTex, bullet->m_iHitTex}) {
            if (texture == 0) continue;
            if (const CKrTextureInfo* row = data->GetTextureDataInfo(texture)) queueAnimation(row->m_strAnimName);
        }
    }
    return true;
}
