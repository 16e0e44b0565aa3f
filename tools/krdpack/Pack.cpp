// Index building for the pack: the game's key and grouping rules, replayed over the rows.
#include "Pack.h"

#include <climits>
#include <list>

namespace krdpack {
namespace {

bool isFlat(const krd::TableSchema* schema) {
    return schema != &krd::kLevelUp && schema != &krd::kUpCharacter && schema != &krd::kUpSkill &&
           schema != &krd::kLevelStory && schema != &krd::kEndless && schema != &krd::kBattleAndLevel &&
           schema != &krd::kEntryStory;
}

}  // namespace

void Pack::index() {
    for (const auto& [schema, table] : tables) {
        if (!isFlat(schema)) continue;
        auto& keys = m_keys[schema];
        for (std::size_t r = 0; r < table.rows.size(); ++r) keys[table.rows[r].i(1)] = static_cast<int>(r);
    }
    // Upgrade tables and level stories: an opening id starts an entry; rows with a level field join it.
    for (const krd::TableSchema* schema : {&krd::kLevelUp, &krd::kUpCharacter, &krd::kUpSkill, &krd::kLevelStory}) {
        auto& entries = m_entries[schema];
        const bool story = schema == &krd::kLevelStory;
        Entry* open = nullptr;
        const Table& t = table(*schema);
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            const int id = t.rows[r].i(1);
            if (id == INT_MIN) {
                open = nullptr;
                continue;
            }
            if (id != 0) {
                const int key = story ? id : (id < 0 ? -id : id);
                open = &(entries[key] = Entry{key, static_cast<int>(r), {}});
            }
            if (open && (story || t.rows[r].i(5) != 0)) open->levelRows.push_back(static_cast<int>(r));
        }
    }
    const Table& campaign = table(krd::kBattleAndLevel);
    Battle* battle = nullptr;
    CampaignLevel* level = nullptr;
    CampaignGroup* group = nullptr;
    // A battle filed again under its id is replaced, but its current level still takes the rows
    // that follow (as in the game), so its levels stay alive until the walk ends.
    std::list<std::vector<CampaignLevel>> replaced;
    for (std::size_t index = 0; index < campaign.rows.size(); ++index) {
        const Row& row = campaign.rows[index];
        const int r = static_cast<int>(index);
        if (row.i(1) != 0) {
            Battle& slot = m_battles[row.i(1)];
            replaced.push_back(std::move(slot.levels));
            battle = &(slot = Battle{r, row.i(1), {}});
        }
        if (!battle) continue;
        if (row.i(3) != 0) {
            battle->levels.push_back(CampaignLevel{r, {}, {}, {}});
            level = &battle->levels.back();
            group = nullptr;  // the game keeps it; the checks report enemies that would join it
        }
        if (!level) continue;
        level->rows.push_back(r);
        if (row.i(20) > 0) {
            level->groups.push_back(CampaignGroup{r, row.i(20), {}});
            group = &level->groups.back();
        }
        if (row.i(21) != 0) {
            level->enemyRows.push_back(r);
            if (group) group->enemyRows.push_back(r);
        }
    }
    const Table& endlessTable = table(krd::kEndless);
    EndlessEntry* entry = nullptr;
    for (std::size_t r = 0; r < endlessTable.rows.size(); ++r) {
        const Row& row = endlessTable.rows[r];
        if (row.i(1) != 0) entry = &(m_endless[row.i(1)] = EndlessEntry{static_cast<int>(r), {}, {}});
        if (!entry) continue;
        if (row.i(7) >= 1) entry->stepRows.push_back(static_cast<int>(r));
        if (row.i(16) >= 1) entry->enemyRows.push_back(static_cast<int>(r));
    }
    for (const Row& row : table(krd::kSound).rows) m_soundFiles.insert(row.s(3));
    for (const Row& row : table(krd::kTexture).rows) m_textureNames.emplace(row.s(2), row.i(1));
}

int Pack::row(const krd::TableSchema& schema, int key) const {
    const auto table = m_keys.find(&schema);
    if (table == m_keys.end() || key <= 0) return -1;
    const auto found = table->second.find(key);
    return found == table->second.end() ? -1 : found->second;
}

const Entry* Pack::entry(const krd::TableSchema& schema, int key) const {
    const auto& entries = m_entries.at(&schema);
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

int Pack::textureByName(const std::string& name) const {
    const auto found = m_textureNames.find(name);
    return found == m_textureNames.end() ? 0 : found->second;
}

}  // namespace krdpack
