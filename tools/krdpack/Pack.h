// The whole content pack as krdpack sees it, with the indexes the checks share: rows by key,
// upgrade entries with their level rows, and the campaign's battles, levels, groups and enemies,
// all rebuilt by the same grouping rules the game's loader applies.
#pragma once

#include "KrdTable.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace krdpack {

struct Entry {
    int key = 0;
    int openRow = 0;
    std::vector<int> levelRows;
};

struct CampaignGroup {
    int row = 0;
    int id = 0;
    std::vector<int> enemyRows;
};

struct CampaignLevel {
    int row = 0;
    std::vector<int> rows;  // every row read while the level was current
    std::vector<CampaignGroup> groups;
    std::vector<int> enemyRows;  // counted toward the level, whatever group they joined
};

struct Battle {
    int row = 0;
    int id = 0;
    std::vector<CampaignLevel> levels;
};

struct EndlessEntry {
    int row = 0;
    std::vector<int> stepRows;
    std::vector<int> enemyRows;
};

class Pack {
public:
    // Tables by schema; every schema of krd::kAllTables has one (possibly empty).
    std::map<const krd::TableSchema*, Table> tables;

    const Table& table(const krd::TableSchema& schema) const { return tables.at(&schema); }
    // Builds the indexes; call once after every table is in place.
    void index();

    // Row index of a kept key in a one-record-a-row table (the last duplicate), or -1.
    int row(const krd::TableSchema& schema, int key) const;
    bool has(const krd::TableSchema& schema, int key) const { return row(schema, key) >= 0; }
    const Entry* entry(const krd::TableSchema& schema, int key) const;
    const std::map<int, Entry>& entries(const krd::TableSchema& schema) const { return m_entries.at(&schema); }
    const std::map<int, Battle>& battles() const { return m_battles; }
    const std::map<int, EndlessEntry>& endless() const { return m_endless; }
    const std::map<int, Entry>& stories() const { return m_entries.at(&krd::kLevelStory); }
    // Files named by the Sound table; animation names of the Texture table.
    const std::set<std::string>& soundFiles() const { return m_soundFiles; }
    int textureByName(const std::string& name) const;

private:
    std::map<const krd::TableSchema*, std::map<int, int>> m_keys;
    std::map<const krd::TableSchema*, std::map<int, Entry>> m_entries;
    std::map<int, Battle> m_battles;
    std::map<int, EndlessEntry> m_endless;
    std::set<std::string> m_soundFiles;
    std::map<std::string, int> m_textureNames;
};

}  // namespace krdpack
