// Upgradable items and the per-level values of units and skills.
#include "PackChecker.h"

namespace krdpack {
namespace {

// Checks the upgrade data table by table: first the level-up items, then the unit values, then the
// skill values. The first pass also looks across tables, comparing each item's level count with
// the rows in its value table. Violations are logged through error() and the walk goes on, so one
// run can report many problems. The small predicates sort ids by number range, and the ranges
// decide which rules and which value table apply.
constexpr int kMaxItems = 50;     // the save file holds 50 upgrade entries and 50 unlocked ids
constexpr int kMaxHonour = 2500;  // 50 levels x 5 stars x 10
constexpr int kHero = 9001;
constexpr int kWall = 3000;
constexpr int kRegeneration = 10009;
constexpr int kBattlePoints = 10008;
constexpr int kGeisha = 2019;

// The four ranges do not overlap, so an id belongs to at most one kind; 2019 falls in none of them
// and is refused as a level-up item.
bool isSoldier(int id) { return id >= 1000 && id <= 1999; }
bool isFortification(int id) { return id >= 3000 && id <= 3999; }
bool isHero(int id) { return id >= 9000 && id <= 9999; }
bool isSkill(int id) { return id >= 10000 && id <= 10999; }

}  // namespace

void Checker::upgrades() {
    const auto& items = m_pack.entries(krd::kLevelUp);
    if (items.size() > kMaxItems) error(krd::kLevelUp, -1, 1, "more than 50 upgradable items");
    int soldiers = 0;
    int heroes = 0;
    for (const auto& [id, entry] : items) {
        const int open = entry.openRow;
        if (!isSoldier(id) && !isFortification(id) && !isHero(id) && !isSkill(id)) {
            error(krd::kLevelUp, open, 1, "item ids lie in 1000-1999, 3000-3999, 9000-9999 or 10000-10999");
        }
        // 10009 lies inside the skill range and so passes the test above. It needs its own refusal
        // here, while the end of the function requires a row for it among the skill values.
        if (id == kRegeneration) error(krd::kLevelUp, open, 1, "10009 must stay out of the level-up table");
        soldiers += isSoldier(id);
        // 9001 is left out of the count, so a table with 9001 and four other heroes still meets
        // the limit of 4 below.
        heroes += isHero(id) && id != kHero;
        const Row& opening = at(krd::kLevelUp, open);
        if (opening.i(3) < 1 || opening.i(3) > 3) error(krd::kLevelUp, open, 3, "role type must be 1, 2 or 3");
        if (opening.s(4).empty()) error(krd::kLevelUp, open, 4, "an item needs its icon");
        if (entry.levelRows.empty()) error(krd::kLevelUp, open, 5, "an item needs level rows");
        levelsNumbered(krd::kLevelUp, entry);
        int previous = 0;
        for (std::size_t n = 0; n < entry.levelRows.size(); ++n) {
            const int r = entry.levelRows[n];
            const Row& row = at(krd::kLevelUp, r);
            // previous starts at 0, so a negative honour on the first level is caught too. Equal
            // values pass: 0, 20, 20 is accepted, while 0, 20, 10 is reported on the third row.
            if (row.i(7) < previous) error(krd::kLevelUp, r, 7, "honour must not fall from one level to the next");
            if (row.i(7) > kMaxHonour) error(krd::kLevelUp, r, 7, "honour above the 2500 that all stars give");
            previous = row.i(7);
            // The last level is exempt: with three level rows, the first two need a silver cost
            // above 0 and the third may hold 0.
            if (n + 1 < entry.levelRows.size() && row.i(10) <= 0) {
                error(krd::kLevelUp, r, 10, "a zero silver cost refuses the upgrade forever");
            }
        }
        const int top = static_cast<int>(entry.levelRows.size());
        const krd::TableSchema& values = isSkill(id) ? krd::kUpSkill : krd::kUpCharacter;
        // Spare value rows are accepted: an item with 5 level rows fails with 4 value rows and
        // passes with 6.
        if (rowsOf(values, id) < top) {
            error(krd::kLevelUp, open, 1, std::to_string(id) + " needs " + std::to_string(top) + " level rows in " +
                                              std::string(values.table));
        }
    }
    if (soldiers > 8) error(krd::kLevelUp, -1, 1, "at most 8 soldiers fit the selection panel");
    if (heroes > 4) error(krd::kLevelUp, -1, 1, "at most 4 callable heroes fit the selection panel");
    if (!items.count(kHero)) error(krd::kLevelUp, -1, 1, "the hero 9001 must be upgradable");
    if (!items.count(kWall)) error(krd::kLevelUp, -1, 1, "the wall 3000 must be upgradable");

    for (const auto& [id, entry] : m_pack.entries(krd::kUpCharacter)) {
        levelsNumbered(krd::kUpCharacter, entry);
        for (int r : entry.levelRows) {
            const Row& row = at(krd::kUpCharacter, r);
            reference(krd::kUpCharacter, r, 7, krd::kCharacter);
            if (row.i(7) == 0) error(krd::kUpCharacter, r, 7, "a unit needs its art set");
            if (row.i(9) <= 0) error(krd::kUpCharacter, r, 9, "maximum health must be above 0");
            if (row.i(13) < 0) error(krd::kUpCharacter, r, 13, "move speed must not be negative");
            // 0 stands for no skill, so it skips the lookup.
            if (row.i(19) != 0 && !m_pack.entry(krd::kUpSkill, row.i(19))) {
                error(krd::kUpCharacter, r, 19, "unit skill " + std::to_string(row.i(19)) + " does not exist");
            }
            if (id == kHero && row.i(7) != 1) error(krd::kUpCharacter, r, 7, "the hero uses art set 1");
            if (id == kGeisha && row.i(7) != 157) error(krd::kUpCharacter, r, 7, "the geisha uses art set 157");
            if (isFortification(id) && row.i(13) != 0) error(krd::kUpCharacter, r, 13, "defences do not move");
        }
    }

    for (const auto& [id, entry] : m_pack.entries(krd::kUpSkill)) {
        levelsNumbered(krd::kUpSkill, entry);
        for (int r : entry.levelRows) {
            const Row& row = at(krd::kUpSkill, r);
            if ((row.i(14) != 0 || row.i(15) != 0) && row.i(13) <= 0) {
                error(krd::kUpSkill, r, 13, "a buff or debuff needs a duration");
            }
            if (id >= 10001 && id <= 10007 && row.i(7) <= 0) error(krd::kUpSkill, r, 7, "cooldown must be above 0");
            if (id == kBattlePoints) {
                if (row.i(16) <= 0) error(krd::kUpSkill, r, 16, "battle points per 2 s must be above 0");
                if (row.i(17) <= 0 || row.i(17) > 255) {
                    error(krd::kUpSkill, r, 17, "the point ceiling must be 1 to 255 (saved in one byte)");
                }
            }
        }
    }
    // The level-1 row may be absent, so the pointer is tested before field 8 is read; both cases
    // give the same message.
    const Row* regeneration = levelRow(krd::kUpSkill, kRegeneration, 1);
    if (!regeneration || regeneration->i(8) <= 0) {
        error(krd::kUpSkill, -1, 8, "10009 needs a level-1 row with P2 above 0");
    }
}

}  // namespace krdpack
