// The campaign, the level rush and the endless entry.
#include "PackChecker.h"

#include <algorithm>
#include <set>

namespace krdpack {
namespace {

// Checks the battle table and then endless entry 1, reporting each broken rule with its table, row
// and column and carrying on, so one run can list many faults. It walks the pack's battles, levels
// and groups, and goes back to the raw rows for the values, whose columns are plain numbers in i()
// and s(). A level's own settings are read from its first row, its enemies from the enemy rows,
// and its rewards from every row. The fixture option waives the rules on which battles exist,
// level counts, campaign level ids and star types.
constexpr int kRushBattle = 10;
constexpr int kCampaignLevels[] = {10, 10, 15, 15};  // wars 1 to 4
constexpr int kBattlePointSkill = 10008;

// Both ends are included. These units are barred as bosses and from attack levels.
bool isSpecialEnemy(int id) { return id >= 2017 && id <= 2019; }
// Just these two spellings count; a level named in any other way skips the attack rules.
bool isAttackName(const std::string& name) { return name == "Attack" || name == "attack"; }

}  // namespace

void Checker::campaign() {
    const krd::TableSchema& t = krd::kBattleAndLevel;
    const auto& battles = m_pack.battles();
    const Table& table = m_pack.table(t);
    // A zero here means the row continues a battle, and the first row has none to continue.
    if (!table.rows.empty() && table.rows.front().i(1) == 0) error(t, 0, 1, "the first row must open a battle");

    const Row* pointSkill = levelRow(krd::kUpSkill, kBattlePointSkill, 1);
    // Without the skill row the ceiling is 0, so every level outside the rush then fails the
    // starting points check as well.
    const int pointCeiling = pointSkill ? pointSkill->i(17) : 0;

    int globalLevel = 0;
    for (const auto& [id, battle] : battles) {
        const bool rush = id == kRushBattle;
        const bool war = id >= 1 && id <= 4;
        if (!m_options.fixture) {
            if (!war && !rush) error(t, battle.row, 1, "battles are 1 to 4 and the rush battle 10");
            // The war test must come first: it keeps id - 1 inside the four-entry array.
            if (war && static_cast<int>(battle.levels.size()) != kCampaignLevels[id - 1]) {
                error(t, battle.row, 3, "war " + std::to_string(id) + " must have " +
                                            std::to_string(kCampaignLevels[id - 1]) + " levels");
            }
        }
        if (battle.levels.empty()) error(t, battle.row, 3, "a battle needs levels");
        for (std::size_t n = 0; n < battle.levels.size(); ++n) {
            const CampaignLevel& level = battle.levels[n];
            const Row& head = at(t, level.row);
            const int r = level.row;
            // Never reset between wars, so with full level counts war 2 runs from 11 to 20, war 3
            // from 21 to 35 and war 4 from 36 to 50. This relies on battles being visited in id
            // order.
            if (war) ++globalLevel;
            if (rush && head.i(3) != static_cast<int>(n) + 1) {
                error(t, r, 3, "rush level ids are 1..N in file order");
            } else if (war && !m_options.fixture && head.i(3) != globalLevel) {
                error(t, r, 3, "campaign level ids are the global level number " + std::to_string(globalLevel));
            }
            if (head.i(20) <= 0) error(t, r, 20, "a level's first row must open its first group");
            if (level.groups.empty()) error(t, r, 20, "a level needs an enemy group");
            if (level.enemyRows.empty()) error(t, r, 21, "a level needs an enemy");
            for (std::size_t g = 1; g < level.groups.size(); ++g) {
                // A group's id is its start time. Equal times are rejected too.
                if (level.groups[g].id <= level.groups[g - 1].id) {
                    error(t, level.groups[g].row, 20, "group start times must rise within a level");
                }
            }
            std::set<int> starTypes;
            for (int e : level.enemyRows) {
                const Row& row = at(t, e);
                const int unit = row.i(21);
                // Counts the unit's rows, so an enemy at level 3 needs at least three. The floor
                // of 1 still catches a missing unit when the level cell is 0, which is reported
                // separately below.
                if (rowsOf(krd::kUpCharacter, unit) < std::max(1, row.i(22))) {
                    error(t, e, 22, "enemy " + std::to_string(unit) + " has no UpCharacter row at level " +
                                        std::to_string(row.i(22)));
                }
                if (row.i(22) < 1) error(t, e, 22, "enemy level must be 1 or more");
                if (row.i(23) != 0 && row.i(23) != 1) error(t, e, 23, "boss flag must be 0 or 1");
                if (row.i(27) != 0 && row.i(27) != 1) error(t, e, 27, "boss-coming flag must be 0 or 1");
                if (row.i(23) == 1 && isSpecialEnemy(unit)) error(t, e, 23, "special enemies cannot be bosses");
                // Either cell being set makes it a drop, so an amount of 2 with type 0 is reported
                // instead of being ignored.
                const bool star = row.i(24) != 0 || row.i(25) != 0;
                if (star && (row.i(24) < 3 || row.i(24) > 6 || row.i(25) < 1)) {
                    error(t, e, 24, "a star drop is type 3 to 6 with amount 1 or more");
                }
                if (star) starTypes.insert(row.i(24));
                // size() counts bytes, not characters; a Chinese character usually takes three in
                // UTF-8.
                if (row.s(26).size() > 199) error(t, e, 26, "warning text longer than 199 bytes");
            }
            // Rewards and lists ride on every row of the level.
            bool silverReward = false;
            // A set, so a unit repeated on several rows counts once towards the limit of nine.
            std::set<int> shown;
            for (int row : level.rows) {
                const Row& values = at(t, row);
                if (values.i(16) > 0) {
                    reference(t, row, 16, krd::kItem);
                    silverReward = silverReward || values.i(16) == 1;
                }
                for (int list : {18, 19}) {
                    if (values.i(list) > 0 && !m_pack.entry(krd::kUpCharacter, values.i(list))) {
                        error(t, row, list, "unit " + std::to_string(values.i(list)) + " does not exist");
                    }
                }
                // Column 19 gets the existence check above but does not count towards the limit.
                if (values.i(18) > 0) shown.insert(values.i(18));
            }
            if (shown.size() > 9) error(t, r, 18, "at most nine units to show");
            if (war && !silverReward) error(t, r, 16, "every campaign level rewards silver (key 1)");
            // Compares for an exact match, so a stray type fails here as well as a missing one.
            if (war && !m_options.fixture && starTypes != std::set<int>{3, 4, 5, 6}) {
                error(t, r, 24, "every campaign level drops stars of types 3, 4, 5 and 6");
            }
            if (isAttackName(head.s(4))) {
                if (rush) error(t, r, 4, "rush levels cannot be attack levels");
                if (head.i(5) <= 0) error(t, r, 5, "an attack level needs a time limit");
                // Counts enemy rows, one for each enemy in the quota.
                if (level.enemyRows.size() > 255) error(t, r, 21, "attack quotas above 255 do not fit one byte");
                for (int e : level.enemyRows) {
                    const Row& row = at(t, e);
                    if (isSpecialEnemy(row.i(21))) error(t, e, 21, "special enemies leave an attack quota unmet");
                    // Zero is let through as "not set", here and for entry y and the map end.
                    if (row.i(11) != 0 && (row.i(11) < 500 || row.i(11) > 5120)) error(t, e, 11, "entry x is 0 or 500-5120");
                    if (row.i(12) != 0 && (row.i(12) < 200 || row.i(12) > 360)) error(t, e, 12, "entry y is 0 or 200-360");
                }
            }
            if (head.i(7) != 0 && head.i(7) != 1) error(t, r, 7, "night flag must be 0 or 1");
            if (head.i(10) != 0 && (head.i(10) < 1500 || head.i(10) > 5120)) error(t, r, 10, "map end x is 0 or 1500-5120");
            if (head.i(13) < 0) error(t, r, 13, "dropped silver must not be negative");
            if (head.i(14) < 0) error(t, r, 14, "dropped battle points must not be negative");
            // The rush battle is exempt. A value equal to the ceiling passes.
            if (!rush && (head.i(15) <= 0 || head.i(15) > pointCeiling)) {
                error(t, r, 15, "starting points must be above 0 and at most 10008's level-1 ceiling " +
                                    std::to_string(pointCeiling));
            }
            for (int story : {28, 29}) {
                if (head.i(story) != 0 && !m_pack.stories().count(head.i(story))) {
                    error(t, r, story, "story " + std::to_string(head.i(story)) + " does not exist");
                }
            }
        }
    }
    // Row -1 stands for the table as a whole, as there is no row to point at.
    if (!battles.count(1)) error(t, -1, 1, "battle 1 is missing (callers fall back to battle 1, level 1)");
    if (!m_options.fixture && !battles.count(kRushBattle)) error(t, -1, 1, "the rush battle 10 is missing");

    const krd::TableSchema& e = krd::kEndless;
    const auto entry = m_pack.endless().find(1);
    if (entry == m_pack.endless().end()) {
        error(e, -1, 1, "endless entry 1 is missing");
        // Everything below reads this entry, so there is nothing more to check.
        return;
    }
    if (entry->second.stepRows.empty()) error(e, entry->second.row, 7, "endless entry 1 needs steps");
    if (entry->second.enemyRows.empty()) error(e, entry->second.row, 16, "endless entry 1 needs enemies");
    // The highest spawn level over all steps. The enemy loop needs the final value, so the steps
    // must be read first.
    int highest = 0;
    for (std::size_t k = 0; k < entry->second.stepRows.size(); ++k) {
        const int r = entry->second.stepRows[k];
        const Row& row = at(e, r);
        highest = std::max(highest, row.i(12));
        if (row.i(8) < 0 || row.i(8) > 255) error(e, r, 8, "drop must be 0 to 255 (saved in one byte)");
        if (row.i(9) >= row.i(10)) error(e, r, 10, "a step window ends after it starts");
        // Each start must equal the previous end: 0-60 then 60-120 passes, while 0-60 then 61-120
        // is reported, as is an overlap.
        if (k > 0 && at(e, entry->second.stepRows[k - 1]).i(10) != row.i(9)) {
            error(e, r, 9, "step windows must follow each other without a gap");
        }
        if (row.i(11) < 1 || row.i(11) > row.i(12)) error(e, r, 11, "levels need 1 <= lowest <= highest");
        if (row.i(13) < 1 || row.i(13) > row.i(14)) error(e, r, 13, "counts need 1 <= fewest <= most");
        if (row.i(15) < 1) error(e, r, 15, "spawn interval must be 1 or more");
    }
    for (int r : entry->second.enemyRows) {
        const Row& row = at(e, r);
        if (row.i(17) < 1) error(e, r, 17, "weights must be 1 or more");
        if (row.i(18) < 1) error(e, r, 18, "level caps must be 1 or more");
        // A unit needs rows up to its cap or the highest step level, whichever is lower: cap 8
        // with highest 5 needs five rows, cap 3 needs three. The floor of 1 keeps the unit itself
        // required even if the cap is 0 or there are no steps.
        if (rowsOf(krd::kUpCharacter, row.i(16)) < std::max(1, std::min(row.i(18), highest))) {
            error(e, r, 16, "unit " + std::to_string(row.i(16)) + " lacks rows up to the levels it spawns at");
        }
    }
}

}  // namespace krdpack
