// A small in-memory content pack for profile tests: level-up, up-character and up-skill tables
// (and two sounds) written as table files into a temporary resource root and loaded into the catalogue, and a
// temporary writable folder for the save files.
#pragma once

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace profiletest {

// One upgradable item: its level rows as (honour, silver cost, gold cost).
struct Item {
    int id;
    std::vector<std::array<int, 3>> rows;
    int roleType = 1;
    // Level numbers of the rows; empty means 1..n. The top level is the last one.
    std::vector<int> levelNumbers = {};
};

// The default pack: starters 1001, 9001, 10001, 3000 at honour 0 and later unlocks.
std::vector<Item> defaultItems();

// Writes the three tables and loads the catalogue; makes the writable folder.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Replaces the content pack (before the profile loads).
    void loadTables(const std::vector<Item>& items);
    // Full path of a profile save file ("qlt47" ...).
    std::string savePath(const char* number) const;
    std::string readFile(const std::string& path) const;
    void writeFile(const std::string& path, const std::string& bytes) const;

    testsupport::TempDir m_resources;
    testsupport::TempDir m_writable;
};

}  // namespace profiletest
