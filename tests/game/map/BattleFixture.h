// A small battle content pack written for one test: tables built row by row, sheets whose frames
// carry the untrimmed sizes the anchors use, the catalogue loaded, a running scene holding a map
// layer, and a battle context seeded for the test. Tests add only the rows their case needs.
#pragma once

#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"

#include "view/map/BaseSkill.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/SkillRegistry.h"

#include "engine/Layer.h"
#include "engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace battletest {

using Ints = std::map<std::string, int>;
using Texts = std::map<std::string, std::string>;

// Act ids of a character row.
enum { ACT_IDLE = 1, ACT_WALK = 2, ACT_ATTACK = 3, ACT_HURT = 4, ACT_EXTRA = 6, ACT_ATTACK2 = 7, ACT_SKILL = 8 };

// Counts the posts of one notification and keeps their objects.
class PostCounter : public engine::Ref {
public:
    static engine::RefPtr<PostCounter> observe(const std::string& name);
    ~PostCounter() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    int count() const { return static_cast<int>(objects.size()); }
    std::vector<engine::RefPtr<engine::Ref>> objects;
};

// The battlefield layer as skills see it: the map's grandparent, keeping the running skills.
class FieldLayer : public engine::Layer, public SkillRegistry {
public:
    static FieldLayer* create() { return engine::createAutoreleased<FieldLayer>(); }
    void saveSkill(BaseSkill* skill) override {
        running.emplace_back(skill);
        ++saved;
    }
    void removeSkill(BaseSkill* skill) override {
        std::erase_if(running, [skill](const engine::RefPtr<BaseSkill>& s) { return s.get() == skill; });
        ++removed;
    }
    std::vector<engine::RefPtr<BaseSkill>> running;
    int saved = 0;
    int removed = 0;
};

class BattleFixture : public ::testing::Test {
protected:
    static constexpr int kFrameSize = 160;  // untrimmed pixels of every fixture frame
    static constexpr uint64_t kSeed = 7;

    void TearDown() override;

    // One texture record and, unless `missingFrame` is all of them, its frames in `sheet`.
    // `missingFrame` >= 0 leaves that frame out of the sheet.
    void texture(int id, const std::string& anim, int frames, const std::string& sheet = "fx/sheet",
                 const std::string& sound = "", int missingFrame = -1, int anchorX = 80, int anchorY = 148);
    // A character row: per act (from 1) its texture and first event.
    void character(int id, const std::map<int, std::pair<int, int>>& acts, int barHeight = 100, int building = 0);
    // An event row; fields by schema name ("type", "delay", "p1".."p5", "t1".."t6", "next", "sibling").
    void event(int id, const Ints& ints, const Texts& texts = {});
    // A unit with level rows; each row's values by number (1 character id, 3 blood, 4 heal, 5 attack,
    // 6 interval ms, 7 speed, 8 range, 13 skill).
    void unit(int id, const std::vector<std::map<int, int>>& levels, int areaMode = 0);
    void bullet(const Ints& ints);
    void skill(int id, const std::vector<std::map<int, int>>& levels);
    void sound(int id, const std::string& file);

    // The hard-coded sparks and icons every unit may show (e028_shouji, e023_jiaxue, e027_atk, e011_yun, e003_fire).
    void sharedEffects();
    // An art set "p%.3d_*": idle (6 frames, loop), walk (8), attack (attackFrames, once, first event
    // attackEvent) and hurt (3), textures art * 100 + act.
    void standardArt(int art, int attackFrames = 10, int attackEvent = 0, int barHeight = 100);
    // A unit of that art: blood, attack, interval ms, speed, range (level 1).
    void standardUnit(int id, int art, int blood = 1000, int attack = 100, int interval = 1000, int speed = 0,
                      int range = 120);

    // Writes everything, loads the catalogue, runs a scene with a map layer, begins a battle.
    void load();

    engine::Layer* map() const { return m_map.get(); }
    // A unit loaded from the tables, on the map at (x, y), facing its side's way, in its side's list.
    CBaseCharacter* spawn(int unitId, float x, float y = 320, CBaseCharacter::CharSide side = CBaseCharacter::SIDE_ENEMY,
                          int level = 1, CBaseCharacter* unit = nullptr);
    // The same with a unit of a class of its own.
    template <class T>
    T* spawnAs(int unitId, float x, float y = 320, CBaseCharacter::CharSide side = CBaseCharacter::SIDE_ENEMY, int level = 1) {
        T* unit = T::create();
        spawn(unitId, x, y, side, level, unit);
        return unit;
    }
    FieldLayer* field() const { return m_field.get(); }
    // From now on a death takes the unit off its list and the field at once, as the battlefield
    // does; returns the count of deaths handled.
    const int& removeTheDead();
    testsupport::HeadlessApp& app() { return m_app; }
    testsupport::HeadlessServices& services() { return m_services; }
    // Names of the sound files started since load.
    std::vector<std::string> soundsPlayed() const;
    // Message boxes shown since load.
    std::vector<engine::MessageBoxRecord> boxes() const;

private:
    struct Table {
        std::vector<std::pair<Ints, Texts>> rows;
    };
    struct Sheet {
        std::vector<std::string> frames;
    };
    void addRow(const std::string& table, Ints ints, Texts texts = {});

    testsupport::HeadlessApp m_app;
    testsupport::HeadlessServices m_services{m_app};
    std::map<std::string, Table> m_tables;
    std::map<std::string, Sheet> m_sheets;
    engine::RefPtr<FieldLayer> m_field;
    engine::RefPtr<engine::Layer> m_map;
    std::size_t m_firstBox = 0;
    engine::RefPtr<engine::Ref> m_deathHandler;
    int m_deathsHandled = 0;
};

}  // namespace battletest
