// What the code of units, special roles and skills expects of their rows.
#include "PackChecker.h"

#include <cstdint>
#include <set>

namespace krdpack {
namespace {

// Turns a frame count into milliseconds so that it can be compared with an attack interval: 10
// frames last 800 ms.
constexpr int kFrameMs = 80;
constexpr int kMaster = 1008;
constexpr int kSupportPost = 3040;
constexpr int kGeisha = 2019;
constexpr int kCallSupport = 10003;

bool isSpecial(int id) { return id == kMaster || (id >= 2017 && id <= 2019); }
bool strikes(int type) { return type == 1 || type == 2 || type == 3 || type == 6 || type == 8; }

}  // namespace

// Works from the level rows of each unit outwards to its art set, events, skill and bullet, then
// checks skills and battles. Lookups that find no row give a negative index and lookups by level
// may give null, so each result is tested before it is used.
void Checker::roles() {
    const krd::TableSchema& u = krd::kUpCharacter;
    // Does the chain that starts at an event strike (following next, sibling and branch links)?
    const auto chainStrikes = [&](int first) {
        std::set<int> seen;
        std::vector<int> pending = {first};
        while (!pending.empty()) {
            const int id = pending.back();
            pending.pop_back();
            const int r = m_pack.row(krd::kEvent, id);
            if (r < 0 || !seen.insert(id).second) continue;
            const Row& event = at(krd::kEvent, r);
            if (strikes(event.i(2))) return true;
            pending.push_back(event.i(17));
            pending.push_back(event.i(18));
            // Fields 5 to 9 hold event ids only in type 7. In other types they mean something
            // else, for instance a texture in type 4, so following them there would lead to
            // unrelated events.
            if (event.i(2) == 7) {
                for (int p = 5; p <= 9; ++p) pending.push_back(event.i(p));
            }
        }
        return false;
    };
    for (const auto& [id, entry] : m_pack.entries(u)) {
        // A unit without a bullet row of its own id counts as hitting directly.
        const bool directHit = !m_pack.has(krd::kBullet, id);
        const int areaMode = at(u, entry.openRow).i(4);
        if (directHit && areaMode == 2) error(u, entry.openRow, 4, "a direct hit has no projectile to centre an area on");
        for (int r : entry.levelRows) {
            const Row& row = at(u, r);
            const int c = m_pack.row(krd::kCharacter, row.i(7));
            // Any non-zero value in field 10 makes the unit an attacker, even when field 11 is 0,
            // so such a unit also needs a valid interval and a striking act.
            const bool attacker = row.i(11) > 0 || row.i(10) != 0;
            if (attacker && !isSpecial(id) && c >= 0) {
                const Row& character = at(krd::kCharacter, c);
                const int t = m_pack.row(krd::kTexture, character.i(13));
                // The frame count is widened before the multiplication so that a huge value cannot
                // overflow. With 12 frames the act lasts 960 ms: an interval of 959 fails and 960
                // passes. Without a texture the length is 0 and only the test for a positive
                // interval is left.
                const std::int64_t length = t < 0 ? 0 : std::int64_t{at(krd::kTexture, t).i(4)} * kFrameMs;
                if (row.i(12) <= 0 || row.i(12) < length) {
                    error(u, r, 12, "attack interval must be above 0 and at least the attack act's " +
                                        std::to_string(length) + " ms");
                }
                // Acts 1 to 8 keep their texture in field 7 + 2 * act and their event in 8 + 2 *
                // act, so act 3 uses fields 13 and 14.
                if (!chainStrikes(character.i(14))) {
                    error(krd::kCharacter, c, 14, "the act-3 chain of attacking unit " + std::to_string(id) +
                                                      " never strikes (types 1, 2, 3, 6 or 8)");
                }
            }
            if (directHit && !isSpecial(id) && row.i(19) != 0) {
                const Row* skill = levelRow(krd::kUpSkill, row.i(19), row.i(5));
                // A skill parameter Pn sits in field 6 + n, so field 10 is P4, the area.
                if (skill && skill->i(10) > 0) error(u, r, 19, "a direct-hit unit's skill cannot have an area around the hit");
            }
            if (id == kMaster && (row.i(13) < 1 || row.i(14) <= 0)) error(u, r, 13, "the master needs kicks and reach");
            if ((id == 2017 || id == 2018) && (row.i(11) <= 0 || row.i(14) <= 0)) {
                error(u, r, 11, "bomber and rider need attack and range");
            }
            if (id == kSupportPost && row.i(10) == 0 && row.i(19) == 0) {
                error(u, r, 10, "without heal or skill the support post damages its own units");
            }
            if (id == kGeisha) {
                const Row* dance = levelRow(krd::kUpSkill, row.i(19), 1);
                // Fields 7, 10 and 16 are P1, P4 and P10. The buff may sit in either P8 or P9
                // (fields 14 and 15), so only both being 0 is an error. The null test comes first
                // because the skill may have no level 1 row.
                if (!dance || dance->i(7) <= 0 || dance->i(10) <= 0 || dance->i(16) <= 0 ||
                    (dance->i(15) == 0 && dance->i(14) == 0)) {
                    error(u, r, 19, "the geisha's skill needs P1, P4, P10 and a buff on level 1");
                }
            }
        }
    }

    const krd::TableSchema& s = krd::kUpSkill;
    struct Needed {
        int skill;
        std::initializer_list<int> params;
    };
    // Lists, for each skill, the parameters that must be positive on all its level rows. Skill
    // 10005 with {3, 4, 7} checks fields 9, 10 and 13. Extend this list when another skill comes
    // to depend on a parameter.
    for (const Needed& needed : {Needed{10001, {3, 4}}, Needed{10002, {4, 5}}, Needed{10004, {3, 4}},
                                 Needed{10005, {3, 4, 7}}, Needed{10006, {4, 7, 9}}, Needed{10007, {3, 4}}}) {
        const Entry* entry = m_pack.entry(s, needed.skill);
        // A skill that the pack does not contain is skipped, not reported.
        if (!entry) continue;
        for (int r : entry->levelRows) {
            for (int p : needed.params) {
                if (at(s, r).i(6 + p) <= 0) error(s, r, 6 + p, "skill " + std::to_string(needed.skill) + " needs P" +
                                                                 std::to_string(p) + " above 0");
            }
        }
    }
    if (const Entry* call = m_pack.entry(s, kCallSupport)) {
        const Entry* item = m_pack.entry(krd::kLevelUp, kCallSupport);
        // The number of level rows of the matching kLevelUp entry is the level the called unit has
        // to reach: five rows there demand five rows of the unit. Without such an entry one row is
        // enough.
        const int top = item ? static_cast<int>(item->levelRows.size()) : 1;
        for (int r : call->levelRows) {
            const int unit = at(s, r).i(12);
            if (rowsOf(u, unit) < top) {
                error(s, r, 12, "the called unit " + std::to_string(unit) + " needs rows up to level " +
                                    std::to_string(top));
            }
        }
    }

    // A front area shorter than the range misses the target; a strike after its act never lands.
    for (const auto& [id, entry] : m_pack.entries(u)) {
        const int bulletRow = m_pack.row(krd::kBullet, id);
        for (int r : entry.levelRows) {
            const Row& row = at(u, r);
            // A negative field 3 marks a front area whose reach is its magnitude: -120 against a
            // range of 150 is an error, against 120 it is not. Widening to 64 bits before the
            // minus sign keeps INT_MIN from overflowing.
            if (bulletRow >= 0 && at(krd::kBullet, bulletRow).i(3) < 0 && -std::int64_t{at(krd::kBullet, bulletRow).i(3)} < row.i(14)) {
                error(krd::kBullet, bulletRow, 3, "the front area's reach is shorter than the unit's range");
                // All levels of the unit share this bullet row, so one report is enough.
                break;
            }
        }
    }
    for (const Row& character : m_pack.table(krd::kCharacter).rows) {
        for (int act : {3, 4, 7, 8}) {
            const int t = m_pack.row(krd::kTexture, character.i(7 + 2 * act));
            const int e = m_pack.row(krd::kEvent, character.i(8 + 2 * act));
            // Delay and act length are both counted in frames from 0, so a delay equal to the
            // frame count is already too late: a 10-frame act allows delays 0 to 9. Missing
            // textures or events are left to the reference checks in units().
            if (t >= 0 && e >= 0 && at(krd::kEvent, e).i(4) >= at(krd::kTexture, t).i(4)) {
                warning(krd::kEvent, e, 4, "the event fires after its one-shot act has ended");
            }
        }
    }

    // Specials leave without dying: a last group of specials alone would never end the level.
    for (const auto& [id, battle] : m_pack.battles()) {
        for (const CampaignLevel& level : battle.levels) {
            if (level.groups.empty()) continue;
            // Starts as false for an empty group; otherwise the loop below would leave it true and
            // report a group without any enemies as holding only specials.
            bool onlySpecials = !level.groups.back().enemyRows.empty();
            for (int e : level.groups.back().enemyRows) onlySpecials = onlySpecials && isSpecial(at(krd::kBattleAndLevel, e).i(21));
            if (onlySpecials) error(krd::kBattleAndLevel, level.groups.back().row, 21, "the last group holds only special enemies");
            for (int e : level.enemyRows) {
                const Row& enemy = at(krd::kBattleAndLevel, e);
                // The value 1 in field 23 marks a boss. An id outside the range gives only a
                // warning, so the pack can still be used.
                if (enemy.i(23) == 1 && (enemy.i(21) < 2024 || enemy.i(21) > 2999)) {
                    warning(krd::kBattleAndLevel, e, 21, "bosses should be 2024-2999 (traps and the sky net spare them)");
                }
            }
            const Row& head = at(krd::kBattleAndLevel, level.row);
            const int count = static_cast<int>(level.enemyRows.size());
            // A 0 in field 13 is exempt from the comparison; 5 silver for 8 enemies warns, while 8
            // for 8 does not.
            if (head.i(13) != 0 && head.i(13) < count) {
                warning(krd::kBattleAndLevel, level.row, 13, "less silver than enemies: most drop none");
            }
        }
    }
}

}  // namespace krdpack
