// Flattening of nested JSON tables into the rows the game's loader expects.
#include "JsonFlattener.h"
#include "KrdWriter.h"

#include <gtest/gtest.h>
#include <json/json.h>

namespace {

// A syntax error is recorded as a test failure but doesn't stop the test, so the caller still
// receives whatever was read into root.
Json::Value parse(const std::string& text) {
    Json::Value root;
    std::string errors;
    Json::CharReaderBuilder builder;
    // newCharReader hands over a raw pointer that the caller has to delete, which the unique_ptr
    // takes care of.
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &root, &errors)) << errors;
    return root;
}

// A level takes as many rows as its longest list needs. Level 1 has three rewards, two preloads
// and two enemies, so it takes three rows; level 2 has two groups and takes two, which makes five
// in all.
TEST(JsonFlattener, BattleRowsOpenEverythingOnTheirFirstRowAndPadExtraRewards) {
    krdpack::Diagnostics diagnostics;
    const auto table = krdpack::flattenTable(krd::kBattleAndLevel, parse(R"({"battles": [{"id": 1, "name": "w",
        "levels": [{"id": 1, "name": "L", "startPoints": 60,
                    "rewards": [{"key": 1, "amount": 300}, {"key": 5, "amount": 2}, {"key": 6, "amount": 1}],
                    "show": [2001], "preload": [2001, 2002],
                    "groups": [{"id": 2000, "enemies": [{"unit": 2001, "level": 1}, {"unit": 2001, "level": 2}]}]},
                   {"id": 2, "groups": [{"id": 1000}, {"id": 3000, "enemies": [{"unit": 2002, "x": 2600}]}]}]}]})"),
                                             "BattleAndLevel.json", diagnostics);
    // The first diagnostic is read only if the assertion fails, so an empty list does no harm on
    // success.
    ASSERT_TRUE(table) << diagnostics.lines().front();
    // These are the columns worth comparing, in reading order rather than file order: x comes last
    // here but is field 11 of the row.
    struct Expected {
        int battle, level, points, rewardKey, show, preload, group, unit, enemyLevel, x;
    };
    // A 0 in the battle, level or group column means that the row continues the one opened above
    // it. The second enemy of group 2000 therefore has group 0 but still carries its own unit and
    // level.
    const Expected rows[] = {
        {1, 1, 60, 1, 2001, 2001, 2000, 2001, 1, 0},
        {0, 0, 0, 5, 0, 2002, 0, 2001, 2, 0},
        {0, 0, 0, 6, 0, 0, 0, 0, 0, 0},  // padding for the third reward
        {0, 2, 0, 0, 0, 0, 1000, 0, 0, 0},  // an enemy-less group on a row of its own
        {0, 0, 0, 0, 0, 0, 3000, 2002, 0, 2600},
    };
    // This has to stop the test, since the loop below indexes table->rows by the expected count
    // and would run past the end of a shorter table.
    ASSERT_EQ(table->rows.size(), std::size(rows));
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        SCOPED_TRACE(r);
        const krdpack::Row& row = table->rows[r];
        EXPECT_EQ(row.i(1), rows[r].battle);
        EXPECT_EQ(row.i(3), rows[r].level);
        EXPECT_EQ(row.i(15), rows[r].points);
        EXPECT_EQ(row.i(16), rows[r].rewardKey);
        EXPECT_EQ(row.i(18), rows[r].show);
        EXPECT_EQ(row.i(19), rows[r].preload);
        EXPECT_EQ(row.i(20), rows[r].group);
        EXPECT_EQ(row.i(21), rows[r].unit);
        EXPECT_EQ(row.i(22), rows[r].enemyLevel);
        EXPECT_EQ(row.i(11), rows[r].x);
    }
    EXPECT_EQ(table->rows[0].s(2), "w");
    EXPECT_EQ(table->rows[0].s(4), "L");
}

// Steps and enemies are laid side by side, so the entry takes max(2, 3) = 3 rows, and its id
// stands on the first one alone.
TEST(JsonFlattener, EndlessRowKCarriesStepKAndEnemyK) {
    krdpack::Diagnostics diagnostics;
    const auto table = krdpack::flattenTable(krd::kEndless, parse(R"({"entries": [{"id": 1, "name": "e",
        "steps": [{"marker": 1, "drop": 6}, {"marker": 2, "drop": 7}],
        "enemies": [{"unit": 2001, "weight": 3}, {"unit": 2002, "weight": 1}, {"unit": 2003, "weight": 6}]}]})"),
                                             "Endless.json", diagnostics);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 3u);
    EXPECT_EQ(table->rows[0].i(1), 1);
    EXPECT_EQ(table->rows[1].i(1), 0);
    EXPECT_EQ(table->rows[1].i(8), 7);
    // The steps have run out by the third row, so its step column is 0 while the enemy columns go
    // on with unit 2003 and weight 6.
    EXPECT_EQ(table->rows[2].i(7), 0);
    EXPECT_EQ(table->rows[2].i(16), 2003);
    EXPECT_EQ(table->rows[2].i(17), 6);
}

// The opening id may be negative, as -1 is here, so a continuation row is recognised by an id of
// exactly 0 and not by one below 1.
TEST(JsonFlattener, StoryNodesAfterTheFirstCarryId0) {
    krdpack::Diagnostics diagnostics;
    const auto table = krdpack::flattenTable(krd::kLevelStory, parse(R"({"stories": [
        {"id": -1, "nodes": [{"type": "right_head", "role": "role_junguan", "value": 100}, {"type": "singleword"}]}]})"),
                                             "LevelStory.json", diagnostics);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0].i(1), -1);
    EXPECT_EQ(table->rows[0].s(3), "role_junguan");
    EXPECT_EQ(table->rows[0].i(10), 100);
    EXPECT_EQ(table->rows[1].i(1), 0);
    EXPECT_EQ(table->rows[1].s(2), "singleword");
}

// A mistake yields no table at all, and the message gives the JSON path down to the field. The
// number 4294967296 is 2 to the power 32, which would turn into 0 if it were cut to 32 bits
// unchecked.
TEST(JsonFlattener, AuthoringMistakesNameTheirPlace) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"rows": [{"id": 1, "nmae": "x"}]})", "rows[0].nmae): unknown field"},
        {R"({"rows": [{"id": "1"}]})", "rows[0].id): must be a 32-bit integer"},
        {R"({"rows": [{"id": 4294967296}]})", "rows[0].id): must be a 32-bit integer"},
        {R"({"rows": [{"id": 1, "name": 5}]})", "rows[0].name): must be a string"},
        {R"({"rows": {"id": 1}})", "(rows): must be an array"},
        {R"([1])", "the table must be a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new collector for each case makes the first line certain to belong to that case.
        krdpack::Diagnostics diagnostics;
        EXPECT_FALSE(krdpack::flattenTable(krd::kItem, parse(c.json), "Item.json", diagnostics));
        ASSERT_FALSE(diagnostics.lines().empty());
        EXPECT_NE(diagnostics.lines().front().find(c.message), std::string::npos) << diagnostics.lines().front();
    }
}

TEST(KrdWriter, EncodesTheHeaderAndRowsLittleEndian) {
    krdpack::Table table{&krd::kSound, "Sound.json", {}};
    krdpack::Row row;
    // Fields are indexed by their number from 1, so three columns need four slots, and slot 0
    // never reaches the output.
    row.fields.resize(4);
    row.fields[1].integer = 0x01020304;
    row.fields[3].text = "ab";
    table.rows.push_back(row);
    // The integer 0x01020304 appears as 4, 3, 2, 1. Field 2 was left empty and becomes a length of
    // 0 in four bytes, while "ab" is a length of 2 followed by its characters with no terminator.
    const std::vector<std::uint8_t> expected = {'K', 'R', 'D', 1, 0, 0, 0, 5, 0, 0, 0, 'S', 'o', 'u', 'n', 'd',
                                                4,   3,   2,   1, 0, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'};
    EXPECT_EQ(krdpack::encodeTable(table), expected);
}

}  // namespace
