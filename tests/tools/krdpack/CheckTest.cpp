// krdpack --check: the pack passes; each broken pack (one fault) fails naming the fault.
#include "PackSource.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Documents = std::map<const krd::TableSchema*, Json::Value>;

// Each line gets a line break of its own, so a search over the result finds a message wherever it
// was reported, and a failing test can print everything at once.
std::string joined(const krdpack::Diagnostics& diagnostics) {
    std::string all;
    for (const std::string& line : diagnostics.lines()) all += line + "\n";
    return all;
}

// The reference points into the caller's documents, so assigning through it breaks that copy in
// place. It suits just the tables whose root holds a "rows" array; nested tables are reached
// through "entries", "battles" or "stories".
Json::Value& firstRowOf(Documents& d, const krd::TableSchema& schema) { return d[&schema]["rows"][0]; }
// Both numbers are positions counted from 0, not ids: level(d, 0, 5) is the sixth level of the
// first battle, which the catalogue knows as war 1, level 6.
Json::Value& level(Documents& d, int battle, int n) { return d[&krd::kBattleAndLevel]["battles"][battle]["levels"][n]; }

// This is the baseline for the broken packs below: their failures can be put down to the one edit
// only as long as the untouched pack passes.
TEST(Check, TheContentPackPasses) {
    const krdpack::Diagnostics diagnostics = packsource::check(packsource::readDocuments());
    EXPECT_FALSE(diagnostics.failed()) << joined(diagnostics);
}

// The edits are made to the JSON, so each one travels through flattening and indexing before the
// checker sees it, as an authoring mistake would.
TEST(Check, EachBrokenPackFails) {
    // The message is a fragment to be found in the output, not a whole line, so row numbers and
    // file names may change without touching the case.
    struct Case {
        const char* fault;
        std::function<void(Documents&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"key 0", [](Documents& d) { d[&krd::kItem]["rows"][2]["id"] = 0; }, "key must be above 0"},
        {"duplicate key", [](Documents& d) { d[&krd::kItem]["rows"][2]["id"] = 2; }, "duplicate key 2"},
        {"INT_MIN", [](Documents& d) { firstRowOf(d, krd::kEvent)["value"] = INT_MIN; }, "INT_MIN"},
        {"duplicate animation name",
         [](Documents& d) { d[&krd::kTexture]["rows"][1]["anim"] = d[&krd::kTexture]["rows"][0]["anim"]; },
         "used twice"},
        {"missing hard-coded animation",
         [](Documents& d) {
             // The row is found by its animation name, so it may move within the table. It is
             // renamed rather than removed, which keeps its id available to whatever refers to it.
             for (Json::Value& row : d[&krd::kTexture]["rows"]) {
                 if (row["anim"] == "e028_shouji") row["anim"] = "e028_other";
             }
         },
         "\"e028_shouji\", which is missing"},
        {"dangling next event", [](Documents& d) { firstRowOf(d, krd::kEvent)["next"] = 424242; },
         "424242 names no row of Event"},
        {"event cycle",
         [](Documents& d) {
             // One row naming itself is the shortest possible cycle. The id exists, so the link is
             // not dangling, and only following the chain reveals the fault.
             Json::Value& row = firstRowOf(d, krd::kEvent);
             row["next"] = row["id"];
         },
         "loops back"},
        {"threshold text",
         [](Documents& d) {
             // Every event of type 7 is given two thresholds where four are required, so the case
             // doesn't depend on which row comes first.
             for (Json::Value& row : d[&krd::kEvent]["rows"]) {
                 if (row["type"] == 7) row["t6"] = "70,40";
             }
         },
         "four integers"},
        {"path out of the root", [](Documents& d) { firstRowOf(d, krd::kSound)["file"] = "../sound/x.wav"; },
         "resource names are relative"},
        {"raw line break", [](Documents& d) { firstRowOf(d, krd::kTeachingMsg)["text2"] = "a\nb"; },
         "raw line break"},
        {"missing sound id", [](Documents& d) { firstRowOf(d, krd::kSound)["id"] = 9002; }, "sound id 1000001 is missing"},
        {"level rows with a gap",
         [](Documents& d) { d[&krd::kUpCharacter]["entries"][0]["levels"][2]["level"] = 4; }, "numbered 1..n"},
        {"honour above 2500",
         [](Documents& d) { d[&krd::kLevelUp]["entries"][3]["levels"][4]["honour"] = 2600; }, "above the 2500"},
        {"more than 50 items",
         [](Documents& d) {
             // The reference lets the loop add to the document itself. The 25 new entries take the
             // ids 3100 to 3124, which differ from one another, so the copies don't collide among
             // themselves.
             Json::Value& entries = d[&krd::kLevelUp]["entries"];
             for (int i = 0; i < 25; ++i) {
                 // The entry is copied before its id changes; editing entries[0] directly would
                 // rename the authored one.
                 Json::Value copy = entries[0];
                 copy["id"] = 3100 + i;
                 entries.append(copy);
             }
         },
         "more than 50 upgradable items"},
        {"hero not upgradable",
         [](Documents& d) {
             // Renaming 9001 to 9009 leaves the number of entries as it was, so the item limit
             // tested above plays no part here.
             for (Json::Value& entry : d[&krd::kLevelUp]["entries"]) {
                 if (entry["id"] == 9001) entry["id"] = 9009;
             }
         },
         "the hero 9001 must be upgradable"},
        {"endless weight 0", [](Documents& d) { d[&krd::kEndless]["entries"][0]["enemies"][1]["weight"] = 0; },
         "weights must be 1 or more"},
        {"endless min above max", [](Documents& d) { d[&krd::kEndless]["entries"][0]["steps"][0]["minLevel"] = 5; },
         "1 <= lowest <= highest"},
        {"attack quota above 255",
         [](Documents& d) {
             // Each round appends a copy of the group's last enemy, so every added enemy names a
             // unit and level that the pack already uses. The level must be an attack level for
             // quotas to matter, and the round trip test confirms that war 1, level 6 is one.
             Json::Value& enemies = level(d, 0, 5)["groups"][0]["enemies"];
             for (int i = 0; i < 250; ++i) enemies.append(enemies[enemies.size() - 1]);
         },
         "attack quotas above 255"},
        {"level without a group", [](Documents& d) { level(d, 1, 2)["groups"] = Json::Value(Json::arrayValue); },
         "first row must open its first group"},
        {"last battle's id used again by a battle without levels",
         [](Documents& d) {
             // The added battle has no "levels" at all, so a search for repeated ids that only
             // walks levels would miss it. Its id is read from the last battle, while the expected
             // message fixes that id at 10.
             Json::Value& battles = d[&krd::kBattleAndLevel]["battles"];
             Json::Value again(Json::objectValue);
             again["id"] = battles[battles.size() - 1]["id"];
             again["name"] = "again";
             battles.append(again);
         },
         "opening id 10 used twice"},
        {"starter call cost too large to double",
         [](Documents& d) {
             // Two calls at INT_MAX cost 4294967294, which doesn't fit in 32 bits. A product
             // wrapped round to -2 would look affordable, so this case holds the check to wider
             // arithmetic.
             for (Json::Value& entry : d[&krd::kUpCharacter]["entries"]) {
                 if (entry["id"] == 1001) entry["levels"][0]["v10"] = INT_MAX;
             }
         },
         "level 1 must start with two calls of 1001"},
        {"burst cooldown too large to count in milliseconds",
         [](Documents& d) {
             // INT_MAX times 1000 is 2147483647000, far beyond 32 bits. The comparison with the
             // second wave has to survive that size instead of wrapping to a small or negative
             // cooldown.
             for (Json::Value& entry : d[&krd::kUpSkill]["entries"]) {
                 if (entry["id"] == 10001) entry["levels"][0]["p1"] = INT_MAX;
             }
         },
         "second wave must come after the burst shot's cooldown"},
        {"attack act too long to count in milliseconds",
         [](Documents& d) {
             // The duration in the expected message is 2147483647 frames at 80 ms each,
             // 171798691760 ms. The full number is matched so that a wrapped product can't pass
             // for it.
             for (Json::Value& row : d[&krd::kTexture]["rows"]) {
                 if (row["id"] == 10103) row["frames"] = INT_MAX;
             }
         },
         "at least the attack act's 171798691760 ms"},
        {"INT_MIN bullet area", [](Documents& d) { firstRowOf(d, krd::kBullet)["area"] = INT_MIN; }, "INT_MIN"},
        {"missing begin story", [](Documents& d) { level(d, 0, 1)["beginStory"] = 77; }, "story 77 does not exist"},
        {"missing fail story",
         [](Documents& d) {
             // The fail story keeps its nodes and only loses the id -1 by which it is looked up.
             for (Json::Value& story : d[&krd::kLevelStory]["stories"]) {
                 if (story["id"] == -1) story["id"] = -2;
             }
         },
         "the fail story -1 is missing"},
        {"enemy without a row at its level",
         [](Documents& d) { level(d, 0, 1)["groups"][0]["enemies"][0]["level"] = 16; }, "no UpCharacter row at level 16"},
        {"war with a missing level", [](Documents& d) { level(d, 2, 0) = level(d, 2, 14); d[&krd::kBattleAndLevel]["battles"][2]["levels"].removeIndex(14, nullptr); },
         "war 3 must have 15 levels"},
        {"attack chain that never strikes",
         [](Documents& d) {
             // Event 10131 stays in the table with its link to the next event untouched, so the
             // chain can still be followed. Only its type and first text change, which takes the
             // strike out of it.
             for (Json::Value& row : d[&krd::kEvent]["rows"]) {
                 if (row["id"] == 10131) {
                     row["type"] = 5;
                     row["t1"] = "sound/fx_hit.wav";
                 }
             }
         },
         "act-3 chain of attacking unit 1001 never strikes"},
        {"attack interval shorter than the act",
         [](Documents& d) {
             // The value 100 is below the 640 ms that the attack act lasts, so the next attack
             // would be due before the current one had finished.
             for (Json::Value& entry : d[&krd::kUpCharacter]["entries"]) {
                 if (entry["id"] == 1001) entry["levels"][0]["v6"] = 100;
             }
         },
         "at least the attack act's 640 ms"},
        {"unaffordable first upgrade",
         [](Documents& d) {
             // The first level of unit 1001 is authored at 100 silver, as the round trip test
             // confirms; 5000 puts it out of reach of the starting player.
             for (Json::Value& entry : d[&krd::kLevelUp]["entries"]) {
                 if (entry["id"] == 1001) entry["levels"][0]["silver"] = 5000;
             }
         },
         "first upgrade must cost at most"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The documents are read afresh for each case because breakIt edits them in place. With a
        // shared set the faults would pile up, and a later case could pass on an earlier one's
        // message.
        Documents documents = packsource::readDocuments();
        c.breakIt(documents);
        const krdpack::Diagnostics diagnostics = packsource::check(documents);
        EXPECT_TRUE(diagnostics.failed());
        // One fault can set off several messages in no promised order, so the whole output is
        // searched instead of its first line.
        EXPECT_NE(joined(diagnostics).find(c.message), std::string::npos) << joined(diagnostics);
    }
}

// The same trimmed documents are checked twice, and only the fixture flag differs between the two
// runs.
TEST(Check, FixtureModeSkipsCampaignShapeAndCompleteness) {
    Documents documents = packsource::readDocuments();
    Json::Value& battles = documents[&krd::kBattleAndLevel]["battles"];
    // The kept battle goes into a separate array first, because battles refers to the very value
    // that is replaced two lines further down.
    Json::Value kept(Json::arrayValue);
    kept.append(battles[0]);
    // The first battle has ten levels in the full pack; cutting it to two breaks the campaign
    // shape.
    kept[0]["levels"].resize(2);
    battles = kept;
    Json::Value sounds(Json::arrayValue);
    // Ids below 2000000, such as 1000001, are dropped and the others, such as 2000040, stay. The
    // result replaces the rows only after the loop, which is still reading them.
    for (const Json::Value& row : documents[&krd::kSound]["rows"]) {
        if (row["id"].asInt() >= 2000000) sounds.append(row);  // the interface sounds go
    }
    documents[&krd::kSound]["rows"] = sounds;
    documents[&krd::kTeachingMsg]["rows"].resize(1);
    // The normal run must fail first. It shows that the trimming really breaks rules, so the pass
    // that follows is due to fixture mode.
    const krdpack::Diagnostics full = packsource::check(documents);
    EXPECT_TRUE(full.failed());
    const krdpack::Diagnostics fixture = packsource::check(documents, true);
    EXPECT_FALSE(fixture.failed()) << joined(fixture);
}

TEST(Check, DiagnosticsNameFileRowAndField) {
    Documents documents = packsource::readDocuments();
    // Position 1 in the array is the second row, which is why the message gives both "row 2" and
    // "rows[1]". The first helps when counting rows, the second when searching the JSON.
    documents[&krd::kBullet]["rows"][1]["speed"] = 0;
    const std::string all = joined(packsource::check(documents));
    EXPECT_NE(all.find("error: Bullet.json: row 2 (rows[1]) field 4 'speed': speed must be above 0"), std::string::npos)
        << all;
}

}  // namespace
