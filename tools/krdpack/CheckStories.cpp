// Stories, tutorial texts, items and the gameplay constraints of a new game.
#include "PackChecker.h"

#include <cstdint>
#include <set>

namespace krdpack {
namespace {

// These node types are accepted in the opening story and in level stories alike.
const std::set<std::string> kDialogueTypes = {"left_head",        "right_head",        "left_head_remove",
                                              "right_head_remove", "left_word_change", "right_word_change",
                                              "singleword"};
// Walking figures are accepted only in level stories, where node() is called with roleNodes set.
const std::set<std::string> kRoleTypes = {"left_role_in", "right_role_in", "left_role_out", "right_role_out",
                                          "role_stand"};
// The field after a head node's type must match one of these keys exactly, including case.
const std::set<std::string> kRoleKeys = {"role_zhanlang", "role_wangai",     "role_qingmu",  "role_beitiao",
                                         "role_donger",   "role_huduizhang", "role_zhuangzi", "role_nanyuan",
                                         "role_junguan",  "role_meizhizi",   "role_wangfugui", "role_yihe"};

bool isHead(const std::string& type) { return type == "left_head" || type == "right_head"; }

// Passed to entry() with its sign, so the fail story must open with the id -1 and not 1.
constexpr int kFailStory = -1;
constexpr int kStarterSoldier = 1001;
constexpr int kBurstSkill = 10001;

}  // namespace

// Checks the shape of all story nodes first, then tutorial texts and items, and last the balance
// of a new game. The parts that demand a complete game are skipped when m_options.fixture is set,
// so that small test packs can pass.
void Checker::stories() {
    // Fields of a story node start at field `first` (1 in the opening story, 2 in level stories).
    const auto node = [&](const krd::TableSchema& schema, int r, int first, bool roleNodes) {
        const Row& row = at(schema, r);
        const std::string& type = row.s(first);
        if (!kDialogueTypes.count(type) && !(roleNodes && kRoleTypes.count(type))) {
            error(schema, r, first, "unknown node type \"" + type + "\"");
        }
        if (isHead(type) && !kRoleKeys.count(row.s(first + 1))) {
            error(schema, r, first + 1, "head nodes use one of the twelve role keys");
        }
        if (roleNodes && kRoleTypes.count(type) && rowsOf(krd::kUpCharacter, row.i(first + 3)) < 1) {
            error(schema, r, first + 3, "a walking figure needs a unit with a level-1 row");
        }
        if (row.i(first + 8) <= 0) error(schema, r, first + 8, "duration must be above 0");
    };
    const Table& opening = m_pack.table(krd::kEntryStory);
    // A row of -1 is used for errors about a table that has no row to point to.
    if (opening.rows.empty()) error(krd::kEntryStory, -1, 1, "the opening story needs nodes");
    for (std::size_t r = 0; r < opening.rows.size(); ++r) node(krd::kEntryStory, static_cast<int>(r), 1, false);

    const Table& levelStories = m_pack.table(krd::kLevelStory);
    // A 0 in field 1 continues the story opened above it, so a first row with 0 would belong to no
    // story.
    if (!levelStories.rows.empty() && levelStories.rows.front().i(1) == 0) {
        error(krd::kLevelStory, 0, 1, "the first row must open a story");
    }
    for (const auto& [id, story] : m_pack.stories()) {
        if (story.levelRows.empty()) error(krd::kLevelStory, story.openRow, 2, "a story needs nodes");
        // Holds the role numbers placed so far in this story and starts empty for the next one. A
        // number stays in it after its role leaves, so in, out and in again with the same number
        // is reported as placed twice.
        std::set<int> placed;
        for (int r : story.levelRows) {
            node(krd::kLevelStory, r, 2, true);
            const Row& row = at(krd::kLevelStory, r);
            const std::string& type = row.s(2);
            if (type == "left_role_in" || type == "right_role_in" || type == "role_stand") {
                if (!placed.insert(row.i(6)).second) error(krd::kLevelStory, r, 6, "role number placed twice");
            }
            if ((type == "left_role_out" || type == "right_role_out") && !placed.count(row.i(6))) {
                error(krd::kLevelStory, r, 6, "a role leaves that was never placed");
            }
        }
    }
    const Entry* fail = m_pack.entry(krd::kLevelStory, kFailStory);
    if (!fail || fail->levelRows.empty()) {
        error(krd::kLevelStory, -1, 1, "the fail story -1 is missing");
    } else if (at(krd::kLevelStory, fail->levelRows.front()).s(2) != "right_head") {
        error(krd::kLevelStory, fail->levelRows.front(), 2, "the fail story opens with a right_head node");
    }

    const Table& messages = m_pack.table(krd::kTeachingMsg);
    for (std::size_t r = 0; r < messages.rows.size(); ++r) {
        const std::string& text = messages.rows[r].s(3);
        if (text.empty()) error(krd::kTeachingMsg, static_cast<int>(r), 3, "the shown text is empty");
        // The label does not wrap: about 20 CJK characters (three bytes each) a line.
        std::size_t start = 0;
        // Splits at the two characters backslash and n, the form that format() demands in place of
        // raw line breaks. The step of 2 skips both; on the last line end is the size, so start
        // passes it and the loop stops.
        while (start <= text.size()) {
            std::size_t end = text.find("\\n", start);
            if (end == std::string::npos) end = text.size();
            // The length is in bytes: 20 CJK characters make 60 and pass, 21 make 63 and warn. A
            // line of 60 plain ASCII letters passes as well.
            if (end - start > 60) warning(krd::kTeachingMsg, static_cast<int>(r), 3, "a line longer than 20 characters");
            start = end + 2;
        }
    }
    if (!m_options.fixture) {
        std::vector<int> required;
        for (int id = 1; id <= 10; ++id) required.push_back(id);
        for (int id : {101, 102, 201, 202, 203, 204, 205, 206, 207}) required.push_back(id);
        for (int id : required) {
            if (!m_pack.has(krd::kTeachingMsg, id)) {
                error(krd::kTeachingMsg, -1, 1, "tutorial message " + std::to_string(id) + " is missing");
            }
        }
    }
    if (!m_pack.has(krd::kItem, 1)) error(krd::kItem, -1, 1, "item 1 (silver) is missing");

    // A typical player (about three stars a level) must see every item.
    for (const auto& [id, item] : m_pack.entries(krd::kLevelUp)) {
        // Only the first level row decides when an item unlocks; an honour of exactly 1500 still
        // passes.
        if (!m_options.fixture && !item.levelRows.empty() && at(krd::kLevelUp, item.levelRows.front()).i(7) > 1500) {
            error(krd::kLevelUp, item.levelRows.front(), 7, std::to_string(id) + " unlocks above 1500 honour");
        }
    }
    // A new player must afford the first upgrade with the first win's reward alone.
    const Row* starterLevel1 = levelRow(krd::kLevelUp, kStarterSoldier, 1);
    const Row* starterLevel2 = levelRow(krd::kLevelUp, kStarterSoldier, 2);
    const auto battle = m_pack.battles().find(1);
    if (!m_options.fixture && starterLevel1 && starterLevel2 && battle != m_pack.battles().end() &&
        !battle->second.levels.empty()) {
        const CampaignLevel& first = battle->second.levels.front();
        // If several rows carry the reward marker 1 in field 16, the last one counts. If none
        // does, the reward stays 0 and any upgrade cost above 0 is an error.
        int reward = 0;
        for (int r : first.rows) {
            if (at(krd::kBattleAndLevel, r).i(16) == 1) reward = at(krd::kBattleAndLevel, r).i(17);
        }
        if (starterLevel2->i(7) > 10) error(krd::kLevelUp, -1, 7, "1001's second level must need at most 10 honour");
        if (starterLevel1->i(10) > reward) {
            error(krd::kLevelUp, -1, 10, "1001's first upgrade must cost at most the first level's silver reward");
        }
        // The battle tutorial pauses at waves 1-4 and needs a fifth.
        if (first.groups.size() < 5) error(krd::kBattleAndLevel, first.row, 20, "level 1 needs at least 5 groups");
        const Row* burst = levelRow(krd::kUpSkill, kBurstSkill, 1);
        // A group's id is its start time in milliseconds, while the cooldown is in seconds. A
        // cooldown of 20 gives (20 + 2) * 1000 = 22000, so a second wave at 21999 is too early.
        // The size test comes first to keep groups[1] in range, and 64-bit arithmetic keeps a
        // large cooldown from overflowing.
        if (burst && first.groups.size() >= 2 && first.groups[1].id < (std::int64_t{burst->i(7)} + 2) * 1000) {
            error(krd::kBattleAndLevel, first.groups[1].row, 20,
                  "level 1's second wave must come after the burst shot's cooldown + 2 s");
        }
        const Row& head = at(krd::kBattleAndLevel, first.row);
        const Row* starterUnit = levelRow(krd::kUpCharacter, kStarterSoldier, 1);
        // With a call cost of 30 the level must start with at least 60 points; the cost is widened
        // so that doubling it cannot overflow.
        if (starterUnit && head.i(15) < 2 * std::int64_t{starterUnit->i(16)}) {
            error(krd::kBattleAndLevel, first.row, 15, "level 1 must start with two calls of 1001 (points do not "
                                                       "refill while the tutorial pauses)");
        }
        // These are the same ids 2017 to 2019 that roles() treats as special enemies, so both
        // places must change together.
        for (int e : first.enemyRows) {
            const int unit = at(krd::kBattleAndLevel, e).i(21);
            if (unit >= 2017 && unit <= 2019) error(krd::kBattleAndLevel, e, 21, "level 1 has no special enemies");
        }
        if (head.i(28) != 0) error(krd::kBattleAndLevel, first.row, 28, "level 1 has no begin story");
        if (head.i(10) != 0) error(krd::kBattleAndLevel, first.row, 10, "level 1 has no map end");
    }
}

}  // namespace krdpack
