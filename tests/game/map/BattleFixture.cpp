/*
 * Collects table rows and sheet frames in memory, writes them out as the game's data files and
 * pictures, and starts a battle on them. The builder methods fill m_tables and m_sheets, so they
 * have to run before load, which turns field names into schema numbers, loads the catalogue and
 * builds the scene. spawn comes after load, since it needs both the loaded rows and the map layer.
 * The unit lists, animation cache and catalogue are shared by the whole process, so TearDown
 * clears them for the next test.
 */
#include "BattleFixture.h"

#include "game/krDataInfo/KrdBytes.h"
#include "support/TestPictures.h"

#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrdSchema.h"
#include "view/map/BattleContext.h"
#include "view/map/CAnimationCache.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CharacterDeadEvent.h"

#include "engine/Audio.h"
#include "engine/Scene.h"

#include <cstdio>

namespace battletest {

namespace {

// Throws on an unknown name, so a misspelt table fails the test instead of being left out.
const krd::TableSchema& schemaOf(const std::string& table) {
    for (const krd::TableSchema* schema : krd::kAllTables) {
        if (schema->table == table) return *schema;
    }
    throw std::runtime_error("no table " + table);
}

// Field number of a name in any part of the schema.
int fieldOf(const krd::TableSchema& schema, const std::string& name) {
    // Schema fields are numbered from 1 but stored from 0: field 1 is fields[0].
    for (int n = 1; n <= schema.fieldCount(); ++n) {
        if (schema.fields[static_cast<std::size_t>(n - 1)].name == name) return n;
    }
    throw std::runtime_error("no field " + name + " in " + std::string(schema.table));
}

std::string frameName(const std::string& anim, int i) {
    char digits[16];
    // Pads to four digits: "e050_bomb" and 4 give "e050_bomb0004".
    std::snprintf(digits, sizeof digits, "%.4d", i);
    return anim + digits;
}

}  // namespace

engine::RefPtr<PostCounter> PostCounter::observe(const std::string& name) {
    // adopt takes over the reference that new created; adding another would keep the counter alive
    // for good.
    engine::RefPtr<PostCounter> counter = engine::RefPtr<PostCounter>::adopt(new PostCounter());
    PostCounter* raw = counter.get();
    // The callback holds a bare pointer on purpose: a counted one would let the notification
    // centre keep the counter alive, and its destructor, which removes the observer, would never
    // run.
    engine::NotificationCenter::getInstance().addObserver(raw, [raw](engine::Ref* object) { raw->objects.emplace_back(object); }, name);
    return counter;
}

// Art 7 gives the prefix "p007_", the sheet "role/p007_" and textures 701 to 704 for acts 1 to 4.
// Only the attack gets an event; the other acts carry 0.
void BattleFixture::standardArt(int art, int attackFrames, int attackEvent, int barHeight) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "p%.3d_", art);
    const std::string sheet = std::string("role/") + prefix;
    texture(art * 100 + 1, std::string(prefix) + "idle", 6, sheet);
    texture(art * 100 + 2, std::string(prefix) + "run", 8, sheet);
    texture(art * 100 + 3, std::string(prefix) + "attack", attackFrames, sheet);
    texture(art * 100 + 4, std::string(prefix) + "hurt", 3, sheet);
    character(art, {{1, {art * 100 + 1, 0}}, {2, {art * 100 + 2, 0}}, {3, {art * 100 + 3, attackEvent}}, {4, {art * 100 + 4, 0}}},
              barHeight);
}

void BattleFixture::standardUnit(int id, int art, int blood, int attack, int interval, int speed, int range) {
    // The keys are the value numbers of a level row; the single map makes a unit with level 1
    // only.
    unit(id, {{{1, art}, {3, blood}, {5, attack}, {6, interval}, {7, speed}, {8, range}}});
}

// Settings, side, facing and place are set before the unit joins the map, and the idle act starts
// once it is there. A unit passed in is set up the same way, so subclasses can be spawned too.
CBaseCharacter* BattleFixture::spawn(int unitId, float x, float y, CBaseCharacter::CharSide side, int level,
                                     CBaseCharacter* unit) {
    if (!unit) unit = CBaseCharacter::create();
    unit->LoadSetting(unitId, level);
    unit->SetSide(side);
    const CBaseEntity::FaceDir face = side == CBaseCharacter::SIDE_ENEMY ? CBaseEntity::FACE_LEFT : CBaseEntity::FACE_RIGHT;
    unit->SetCampDir(face);
    unit->SetFaceDir(face);
    unit->setPosition(x, y);
    // The default height is a whole number: a y of 320.5 is kept as 320.
    unit->SetDefaultY(static_cast<int>(y));
    map()->addChild(unit);
    unit->PlayActById(CBaseCharacter::ACT_IDLE);
    // Any side other than the enemy's goes to the military list.
    if (side == CBaseCharacter::SIDE_ENEMY) CBaseEntity::AddEnemy(unit);
    else CBaseEntity::AddMilitary(unit);
    return unit;
}

const int& BattleFixture::removeTheDead() {
    // A bare Ref serves as the observer's identity, which lets TearDown unregister a callback that
    // captures the fixture.
    m_deathHandler = engine::RefPtr<engine::Ref>::adopt(new engine::Ref());
    engine::NotificationCenter::getInstance().addObserver(
        m_deathHandler.get(),
        [this](engine::Ref* object) {
            CBaseCharacter* dead = static_cast<CharacterDeadEvent*>(object)->m_pCharacter;
            if (dead->GetSide() == CBaseCharacter::SIDE_ENEMY) CBaseEntity::removeEnemyFromList(dead);
            else CBaseEntity::removeMilitaryFromList(dead);
            // Comes last for the unit, since leaving the field may drop its final reference; the
            // side has been read and the list updated by then.
            dead->removeFromParent();
            ++m_deathsHandled;
        },
        CharacterDeadEvent::SOME_ONE_DEAD);
    // Returned by reference so that the number follows later deaths; a caller that copies it into
    // an int keeps the value of this moment.
    return m_deathsHandled;
}

void BattleFixture::TearDown() {
    // The handler goes first, so nothing torn down below can call back into it.
    if (m_deathHandler) engine::NotificationCenter::getInstance().removeAllObservers(m_deathHandler.get());
    CBaseEntity::DestroyAllSet();
    // There is no field when load never ran. Each destory has to take its skill out of running,
    // through removeSkill, or the loop would not end; reading the front anew each time avoids
    // iterators the erase would invalidate.
    if (m_field) {
        while (!m_field->running.empty()) m_field->running.front()->destory();
    }
    CAnimationCache::Destroy();
    CAllInfoData::instance()->Unload();
}

// Rows keep the order in which they were added, which the level rows of units and skills depend
// on.
void BattleFixture::addRow(const std::string& table, Ints ints, Texts texts) {
    m_tables[table].rows.emplace_back(std::move(ints), std::move(texts));
}

void BattleFixture::texture(int id, const std::string& anim, int frames, const std::string& sheet,
                            const std::string& sound, int missingFrame, int anchorX, int anchorY) {
    addRow("Texture", {{"id", id}, {"frames", frames}, {"anchorX", anchorX}, {"anchorY", anchorY}, {"owner", -1}},
           {{"anim", anim}, {"sheet", sheet}, {"sound", sound}});
    // The record always states the full count, even when a frame is left out: 5 frames with
    // missingFrame 2 put only four into the sheet. The default -1 matches no index and leaves none
    // out.
    for (int i = 0; i < frames; ++i) {
        if (i != missingFrame) m_sheets[sheet].frames.push_back(frameName(anim, i));
    }
}

void BattleFixture::character(int id, const std::map<int, std::pair<int, int>>& acts, int barHeight, int building) {
    Ints ints{{"id", id}, {"barHeight", barHeight}, {"building", building}};
    // Act 3 with the pair {703, 12} becomes tex3 = 703 and event3 = 12.
    for (const auto& [act, texEvent] : acts) {
        ints["tex" + std::to_string(act)] = texEvent.first;
        ints["event" + std::to_string(act)] = texEvent.second;
    }
    addRow("Character", ints, {{"name", "c" + std::to_string(id)}});
}

void BattleFixture::event(int id, const Ints& ints, const Texts& texts) {
    Ints all = ints;
    // Set after the copy, so the id argument wins over an "id" among the fields.
    all["id"] = id;
    addRow("Event", all, texts);
}

void BattleFixture::unit(int id, const std::vector<std::map<int, int>>& levels, int areaMode) {
    for (std::size_t n = 0; n < levels.size(); ++n) {
        Ints ints{{"level", static_cast<int>(n) + 1}};
        // Only the first level row carries the id and area mode; the rows for level 2 and up have
        // none and must follow it directly.
        if (n == 0) {
            ints["id"] = id;
            ints["areaMode"] = areaMode;
        }
        for (const auto& [value, v] : levels[n]) ints["v" + std::to_string(value)] = v;
        addRow("UpCharacter", ints, {{"name", "u"}, {"levelName", "lv"}});
    }
}

void BattleFixture::bullet(const Ints& ints) { addRow("Bullet", ints); }

void BattleFixture::skill(int id, const std::vector<std::map<int, int>>& levels) {
    for (std::size_t n = 0; n < levels.size(); ++n) {
        Ints ints{{"level", static_cast<int>(n) + 1}};
        // As with units, later levels are tied to the skill by their place after this row.
        if (n == 0) ints["id"] = id;
        for (const auto& [param, v] : levels[n]) ints["p" + std::to_string(param)] = v;
        addRow("UpSkill", ints, {{"name", "s"}, {"levelName", "lv"}});
    }
}

void BattleFixture::sound(int id, const std::string& file) {
    addRow("Sound", {{"id", id}}, {{"name", file}, {"file", file}});
    // Written at once, while the table row waits for load.
    m_app.resources().write(file, "RIFF");
}

void BattleFixture::sharedEffects() {
    texture(90281, "e028_shouji", 4);
    texture(90231, "e023_jiaxue", 9);
    texture(90271, "e027_atk", 6);
    texture(90111, "e011_yun", 6);
    texture(90031, "e003_fire", 11);
}

void BattleFixture::load() {
    for (const auto& [table, content] : m_tables) {
        const krd::TableSchema& schema = schemaOf(table);
        KrdBytes bytes = KrdBytes::withHeader();
        for (const auto& [ints, texts] : content.rows) {
            // Rows are keyed by field name until here, and a name the schema lacks throws in
            // fieldOf.
            std::map<int, int32_t> numbered;
            std::map<int, std::string> numberedTexts;
            for (const auto& [name, v] : ints) numbered[fieldOf(schema, name)] = v;
            for (const auto& [name, v] : texts) numberedTexts[fieldOf(schema, name)] = v;
            bytes.row(schema, numbered, numberedTexts);
        }
        m_app.resources().write(std::string(schema.file), bytes.text());
    }
    for (const auto& [name, sheet] : m_sheets) {
        std::vector<testsupport::SheetFrame> frames;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            // Frame i is a 4 by 4 cell at x = 4 * i, though its untrimmed size is given as 160 by
            // 160.
            frames.push_back({sheet.frames[i], {{static_cast<float>(i) * 4, 0}, {4, 4}}, false, {},
                              {kFrameSize, kFrameSize}});
        }
        // Five frames make a picture 24 wide: the last cell starts at 16 and four pixels stay
        // spare, so even a sheet without frames has some width.
        testsupport::writeSheet(m_app.resources(), name, static_cast<int>(sheet.frames.size()) * 4 + 4, 4, frames);
    }
    CAllInfoData* data = CAllInfoData::instance();
    // The catalogue is one shared instance, so content loaded earlier is dropped before the new
    // files are read.
    data->Unload();
    ASSERT_TRUE(data->Load());
    // Keeps animations made from earlier sheets from being used with the new ones.
    CAnimationCache::Destroy();
    // Scene, battlefield layer, root layer, map layer: the battlefield is the map's grandparent.
    engine::Scene* scene = engine::Scene::create();
    m_field = FieldLayer::create();
    engine::Layer* root = engine::Layer::create();
    m_map = engine::Layer::create();
    scene->addChild(m_field.get());
    m_field->addChild(root);
    root->addChild(m_map.get());
    m_app.director().runWithScene(scene);
    BattleContext::Get().BeginBattle(kSeed);
    // Done last, with the box count below, so that soundsPlayed and boxes report only what happens
    // after load.
    m_services.audio().clear();
    m_firstBox = m_app.messageBoxes().size();
}

std::vector<std::string> BattleFixture::soundsPlayed() const {
    std::vector<std::string> played;
    for (const engine::AudioCall& call : m_services.audio().calls()) {
        // Other audio calls are passed over; only the start of an effect counts as a sound played.
        if (call.op == "startEffect") played.push_back(call.path);
    }
    return played;
}

std::vector<engine::MessageBoxRecord> BattleFixture::boxes() const {
    const auto& all = m_app.messageBoxes();
    // With two boxes shown before the end of load and three now, only the third is returned.
    return {all.begin() + static_cast<long>(m_firstBox), all.end()};
}

}  // namespace battletest
