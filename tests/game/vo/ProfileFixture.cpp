/*
 * Gives each profile test a writable folder, a running scene and a small set of game tables of its
 * own. Items are described as short lists of prices, turned into encoded table files in a
 * temporary resource folder and then read by the game's own loader, so tests go through the same
 * path as real data. The loaded tables live in a process-wide singleton: they are unloaded before
 * each load and again at teardown. The path and file helpers let tests inspect and replace save
 * files directly.
 */
#include "ProfileFixture.h"

#include "app/CSingleton.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrdSchema.h"
#include "KrdWriter.h"  // krdpack's table encoder
#include "net/CMyUtils.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace profiletest {

namespace {

// Builds one table row by row in field order; string fields take `strings` in turn.
class TableBuilder {
public:
    // Keeps only a pointer, so the schema must outlive the builder.
    explicit TableBuilder(const krd::TableSchema& schema) { m_table.schema = &schema; }
    // Ints and strings are consumed by separate counters, whatever their order in the schema.
    // Fields beyond the given values become 0 or empty text, so a sound row can be given by its id
    // and two strings alone.
    void row(const std::vector<int>& ints, const std::vector<std::string>& strings) {
        krdpack::Row row;
        row.fields.resize(1);  // fields are numbered from 1
        std::size_t i = 0, s = 0;
        for (const krd::Field& field : m_table.schema->fields) {
            krdpack::Value value;
            if (field.type == krd::FieldType::Int) value.integer = i < ints.size() ? ints[i++] : 0;
            else value.text = s < strings.size() ? strings[s++] : "";
            row.fields.push_back(value);
        }
        m_table.rows.push_back(std::move(row));
    }
    std::string bytes() const {
        const std::vector<uint8_t> encoded = krdpack::encodeTable(m_table);
        return std::string(encoded.begin(), encoded.end());
    }

private:
    krdpack::Table m_table;
};

// Decides which table an item's level rows go to: ids from 10000 up are skills, all others are
// units.
int kindOf(int id) {
    if (id >= 10000) return 4;
    return 1;
}

}  // namespace

// Each inner triple is honour, silver and gold for one level row. The optional values after the
// rows are the role type and explicit level numbers. Tests depend on these exact numbers and on
// the odd items among them.
std::vector<Item> defaultItems() {
    return {
        {1001, {{0, 100, 0}, {10, 150, 0}, {30, 0, 0}}},
        {1002, {{20, 120, 5}, {50, 160, 0}, {90, 0, 0}}},
        {1003, {{0, 2000, 0}, {0, 0, 0}}},
        {1004, {{0, 100, 0}, {10, 0, 0}}, 1, {1, 3}},  // top level 3 with only two rows
        {1005, {{0, 0, 0}, {0, 0, 0}}},                // a row with no price
        {9001, {{0, 200, 0}, {12, 0, 0}}, 2},
        {9002, {{190, 300, 0}, {202, 0, 0}}, 3},
        {10001, {{0, 300, 0}, {25, 0, 0}}},
        {10002, {{40, 400, 0}, {65, 0, 0}}},
        {3000, {{0, 150, 0}, {10, 0, 0}}, 2},
    };
}

// A fixture that overrides this must call it first, since save paths and tables are ready only
// afterwards.
void ProfileFixture::SetUp() {
    engine::FileUtils::getInstance().setWritablePath(m_writable.path());
    // The message boxes the profile shows need a running scene to open on.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    loadTables(defaultItems());
}

// The singleton outlives the test, so tables left in it would leak into the next one.
void ProfileFixture::TearDown() { CSingleton<CAllInfoData>::instance()->Unload(); }

void ProfileFixture::loadTables(const std::vector<Item>& items) {
    TableBuilder levelUp(krd::kLevelUp), upCharacter(krd::kUpCharacter), upSkill(krd::kUpSkill);
    for (const Item& item : items) {
        for (std::size_t n = 0; n < item.rows.size(); ++n) {
            // Without explicit numbers, levels count from 1. Item 1004 names 1 and 3, so its
            // second row is level 3 here, while its unit row below still says 2.
            const int level = item.levelNumbers.empty() ? static_cast<int>(n) + 1 : item.levelNumbers[n];
            const auto& [honour, silver, gold] = item.rows[n];
            // Only the first row of an item carries the id; 0 marks the rows that continue it.
            const int id = n == 0 ? item.id : 0;
            levelUp.row({id, item.roleType, level, honour, 0, 0, silver, gold},
                        {"item", "icon" + std::to_string(item.id), "lv"});
            // Unit rows: v2 call cooldown = 5 + level, v10 call cost = 10 * level; skill rows: p1 cooldown = 20 +
            // level.
            if (kindOf(item.id) == 4) {
                upSkill.row({id, 0, 0, static_cast<int>(n) + 1, 20 + static_cast<int>(n) + 1}, {"skill", "lv"});
            } else {
                // Level 2 gives a cooldown of 7 and a cost of 20, so a test can tell from either
                // value which row was read.
                const int l = static_cast<int>(n) + 1;
                upCharacter.row({id, 0, 0, l, 1, 5 + l, 100, 0, 10, 1000, 50, 100, 0, 10 * l}, {"unit", "lv"});
            }
        }
    }
    // The two upgrade-card sounds, so effects asked for by id can be seen playing.
    TableBuilder sound(krd::kSound);
    sound.row({1000003}, {"upgraded", "sound/upgraded.wav"});
    sound.row({1000004}, {"refused", "sound/refused.wav"});
    m_resources.write("data/Sound.KRD", sound.bytes());
    m_resources.write("sound/upgraded.wav", "RIFF");
    m_resources.write("sound/refused.wav", "RIFF");
    m_resources.write("data/LevelUpInfo.KRD", levelUp.bytes());
    m_resources.write("data/UpCharacter.KRD", upCharacter.bytes());
    m_resources.write("data/UpSkill.KRD", upSkill.bytes());
    // The files must be written and the root set before Load, which reads from there.
    engine::FileUtils::getInstance().setResourceRoot(m_resources.path());
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    data->Unload();
    // A failed assertion leaves only this function; the caller carries on with the test marked as
    // failed.
    ASSERT_TRUE(data->Load());
}

// Save files are named by the hash of their number. The folder path is joined as it is, so it has
// to end in a separator.
std::string ProfileFixture::savePath(const char* number) const {
    return m_writable.path() + CMyUtils::md5hashfile(number);
}

// A path that cannot be opened gives an empty string, the same as an empty file.
std::string ProfileFixture::readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are written out before the next load.
void ProfileFixture::writeFile(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace profiletest
