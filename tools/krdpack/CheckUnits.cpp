// Art sets, animations, act events, sounds and bullets.
#include "HardCodedNames.h"
#include "PackChecker.h"

#include <map>
#include <set>
#include <sstream>

namespace krdpack {
namespace {

constexpr int kHeroCharacter = 1;
constexpr int kGeishaCharacter = 157;
constexpr int kGeisha = 2019;

// The two ranges hold 11 and 41 ids. The loop in units() that looks for missing sounds walks the
// same ids with its own literals, so a change here must be made there too.
bool isSoundIdRequired(int id) {
    return (id >= 1000001 && id <= 1000011) || (id >= 2000000 && id <= 2000040);
}

// Parses "a,b,c,d"; false unless it is exactly four integers.
bool fourIntegers(const std::string& text, int (&out)[4]) {
    // Blanks before a number are accepted because the stream skips them, so "80, 60,40,20" parses,
    // but a blank before a comma or after the last number fails. On failure out may be partly
    // filled and must not be read.
    std::istringstream in(text);
    for (int k = 0; k < 4; ++k) {
        if (!(in >> out[k])) return false;
        if (k < 3 && in.get() != ',') return false;
    }
    return in.peek() == std::char_traits<char>::eof();
}

}  // namespace

// Builds two lookups on the way: units by art set, which the character checks need, and animation
// names, which the check of the hard-coded animations needs after all texture rows are in.
void Checker::units() {
    const Table& characters = m_pack.table(krd::kCharacter);
    // Maps each art set to the distinct units that use it on any level row, so the checks below
    // can tell art sets of units from unused ones.
    std::map<int, std::set<int>> unitsByCharacter;
    for (const auto& [id, entry] : m_pack.entries(krd::kUpCharacter)) {
        for (int r : entry.levelRows) unitsByCharacter[at(krd::kUpCharacter, r).i(7)].insert(id);
    }
    for (std::size_t index = 0; index < characters.rows.size(); ++index) {
        const int r = static_cast<int>(index);
        const Row& row = characters.rows[index];
        // Acts count from 0 here but from 1 in the checks below, so 9 + 2 * 0 here and 7 + 2 * 1
        // there are the same field 9.
        for (int act = 0; act < 8; ++act) {
            reference(krd::kCharacter, r, 9 + 2 * act, krd::kTexture);
            reference(krd::kCharacter, r, 10 + 2 * act, krd::kEvent);
        }
        if (row.i(5) != 0 && row.i(5) != 1) error(krd::kCharacter, r, 5, "building flag must be 0 or 1");
        if (row.i(6) <= 0) error(krd::kCharacter, r, 6, "bar height must be above 0");
        // An art set that no unit uses may leave these acts at 0.
        if (unitsByCharacter.count(row.i(1))) {
            for (int act = 1; act <= 3; ++act) {
                if (row.i(7 + 2 * act) == 0) {
                    error(krd::kCharacter, r, 7 + 2 * act, "a unit's art set needs acts 1, 2 and 3");
                }
            }
        }
        if (row.i(1) == kHeroCharacter) {
            for (int act : {1, 2, 3, 4, 7, 8}) {
                if (row.i(7 + 2 * act) == 0) error(krd::kCharacter, r, 7 + 2 * act, "the hero needs this act");
            }
            for (int texture = 8; texture <= 11; ++texture) {
                if (!m_pack.has(krd::kTexture, texture)) {
                    error(krd::kCharacter, r, 1, "the hero's appended act texture " + std::to_string(texture) +
                                                     " is missing");
                }
            }
        }
        // The index operator adds an empty set when no unit uses art set 157, so an unused one is
        // reported as well as a shared one.
        if (row.i(1) == kGeishaCharacter && unitsByCharacter[kGeishaCharacter] != std::set<int>{kGeisha}) {
            error(krd::kCharacter, r, 1, "art set 157 belongs to unit 2019 alone");
        }
    }

    const Table& textures = m_pack.table(krd::kTexture);
    std::map<std::string, int> names;
    for (std::size_t index = 0; index < textures.rows.size(); ++index) {
        const int r = static_cast<int>(index);
        const Row& row = textures.rows[index];
        // The map keeps the row of the first use, and that row is the one whose frame count is
        // compared with the hard-coded animations later.
        if (!names.emplace(row.s(2), r).second) error(krd::kTexture, r, 2, "animation name \"" + row.s(2) + "\" used twice");
        if (row.s(2).empty()) error(krd::kTexture, r, 2, "animation name is empty");
        if (row.s(3).empty()) error(krd::kTexture, r, 3, "sheet name is empty");
        if (row.i(4) < 1) error(krd::kTexture, r, 4, "frame count must be 1 or more");
        if (row.i(5) < 0 || row.i(6) < 0) error(krd::kTexture, r, 5, "anchors must not be negative");
        const int owner = row.i(8);
        // The owner may be a skill or a unit, and an error is raised only when neither table has
        // an entry for it.
        if (owner != -1 && !m_pack.entry(krd::kUpSkill, owner) && !m_pack.entry(krd::kUpCharacter, owner)) {
            error(krd::kTexture, r, 8, "owner " + std::to_string(owner) + " is neither -1, a skill nor a unit");
        }
        // The sound is optional, so an empty name is not looked up.
        if (!row.s(9).empty() && !m_pack.soundFiles().count(row.s(9))) {
            error(krd::kTexture, r, 9, "sound \"" + row.s(9) + "\" is no file of the Sound table");
        }
    }
    for (const HardCodedAnimation& animation : kHardCodedAnimations) {
        const auto found = names.find(std::string(animation.name));
        if (found == names.end()) {
            error(krd::kTexture, -1, 2, "the game plays \"" + std::string(animation.name) + "\", which is missing");
        } else if (textures.rows[static_cast<std::size_t>(found->second)].i(4) != animation.frames) {
            error(krd::kTexture, found->second, 4,
                  "\"" + std::string(animation.name) + "\" must have " + std::to_string(animation.frames) + " frames");
        }
    }

    const Table& events = m_pack.table(krd::kEvent);
    for (std::size_t index = 0; index < events.rows.size(); ++index) {
        const int r = static_cast<int>(index);
        const Row& row = events.rows[index];
        const int type = row.i(2);
        if (type < 1 || type > 8) error(krd::kEvent, r, 2, "type must be 1 to 8");
        if (row.i(4) < 0) error(krd::kEvent, r, 4, "delay must not be negative");
        reference(krd::kEvent, r, 17, krd::kEvent);
        reference(krd::kEvent, r, 18, krd::kEvent);
        // The meaning of fields 5 to 9 depends on the type, so references are checked type by
        // type. Types 2 and 3 share textures in 7 and 8, and type 3 has one more in 9.
        if (type == 2 || type == 3) {
            for (int p : {7, 8}) reference(krd::kEvent, r, p, krd::kTexture);
            if (type == 3) reference(krd::kEvent, r, 9, krd::kTexture);
        }
        if (type == 4) {
            if (row.i(5) == 0) error(krd::kEvent, r, 5, "an effect event needs its texture");
            reference(krd::kEvent, r, 5, krd::kTexture);
        }
        if (type == 5 && !m_pack.soundFiles().count(row.s(11))) {
            error(krd::kEvent, r, 11, "sound \"" + row.s(11) + "\" is no file of the Sound table");
        }
        if (type == 7) {
            if (row.i(4) != 0) error(krd::kEvent, r, 4, "a random branch is taken only with delay 0");
            for (int branch = 0; branch < 5; ++branch) {
                const int event = row.i(5 + branch);
                // A slot of 0 is an unused branch, so its animation name is not checked either.
                if (event == 0) continue;
                reference(krd::kEvent, r, 5 + branch, krd::kEvent);
                if (!m_pack.textureByName(row.s(11 + branch))) {
                    error(krd::kEvent, r, 11 + branch, "branch animation \"" + row.s(11 + branch) + "\" does not exist");
                }
            }
            int t[4];
            // The range test hangs on the else so that t is read only after a successful parse.
            // "80,60,40,20" passes, while "90,50,50,0" fails because equal neighbours do not fall.
            if (!fourIntegers(row.s(16), t)) {
                error(krd::kEvent, r, 16, "thresholds must be four integers \"a,b,c,d\"");
            } else if (!(100 >= t[0] && t[0] > t[1] && t[1] > t[2] && t[2] > t[3] && t[3] >= 0)) {
                error(krd::kEvent, r, 16, "thresholds must fall strictly from at most 100 to at least 0");
            }
        }
    }
    // The game follows next and sibling links without a visited set: a cycle never ends.
    for (int link : {17, 18}) {
        for (std::size_t index = 0; index < events.rows.size(); ++index) {
            // Each start gets a fresh set. The walk ends with id 0 at the end of a chain or at a
            // missing row, and with a non-zero id when an event comes up again: 5 to 7 to 5 stops
            // on the second 5.
            std::set<int> visited;
            int id = events.rows[index].i(1);
            while (id != 0 && visited.insert(id).second) {
                const int r = m_pack.row(krd::kEvent, id);
                id = r < 0 ? 0 : at(krd::kEvent, r).i(link);
            }
            if (id != 0) {
                error(krd::kEvent, static_cast<int>(index), link, "the chain from this event loops back to " +
                                                                      std::to_string(id));
                // Every event leading into the same loop would report it again, so one report for
                // each kind of link is enough.
                break;
            }
        }
    }

    const Table& sounds = m_pack.table(krd::kSound);
    for (std::size_t index = 0; index < sounds.rows.size(); ++index) {
        const Row& row = sounds.rows[index];
        if (row.s(3).empty()) error(krd::kSound, static_cast<int>(index), 3, "sound file is empty");
        // Together with the loop below this fixes the exact set of sound ids for a full pack: the
        // required ones, plus 9001 and 9003 if wanted.
        if (!m_options.fixture && !isSoundIdRequired(row.i(1)) && row.i(1) != 9001 && row.i(1) != 9003) {
            error(krd::kSound, static_cast<int>(index), 1, "extra sound ids may only be 9001 and 9003");
        }
    }
    if (!m_options.fixture) {
        // Jumps from 1000011 straight to 2000000, since the ids between the two ranges are not
        // required.
        for (int id = 1000001; id <= 2000040; id = id == 1000011 ? 2000000 : id + 1) {
            if (!m_pack.has(krd::kSound, id)) error(krd::kSound, -1, 1, "sound id " + std::to_string(id) + " is missing");
        }
    }

    const Table& bullets = m_pack.table(krd::kBullet);
    for (std::size_t index = 0; index < bullets.rows.size(); ++index) {
        const int r = static_cast<int>(index);
        const Row& row = bullets.rows[index];
        // A bullet row is found by the id of its shooter, so the id in field 1 must be that of a
        // unit.
        if (!m_pack.entry(krd::kUpCharacter, row.i(1))) error(krd::kBullet, r, 1, "shooter is no UpCharacter entry");
        if (row.i(2) < 0 || row.i(2) > 2) error(krd::kBullet, r, 2, "kind must be 0, 1 or 2");
        if (row.i(4) <= 0) error(krd::kBullet, r, 4, "speed must be above 0");
        for (int field : {5, 8, 11}) reference(krd::kBullet, r, field, krd::kTexture);
        // Kind 2 is a direct hit, so its area in field 3 must be 0, whether it would be a front
        // area (negative) or not.
        if (row.i(2) == 2 && row.i(3) != 0) {
            error(krd::kBullet, r, 3, "a direct hit has no projectile to centre an area on");
        }
    }
}

}  // namespace krdpack
