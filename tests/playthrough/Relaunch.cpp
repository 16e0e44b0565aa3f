/*
 * Swaps a running session for a new one on the same folder and compares the folder's contents,
 * byte for byte, before and after. The profile and the model are singletons that outlive a
 * session, so their state is reset by hand between the two.
 */
#include "Relaunch.h"

#include "model/GameModel.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace playthrough {

std::map<std::string, std::string> SaveFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

std::unique_ptr<GameSession> Relaunch(std::unique_ptr<GameSession> game, const std::string& folder, uint64_t seed) {
    const auto files = SaveFiles(folder);
    // The files are read before the old session is destroyed, so a write during its teardown would
    // show up in the comparison too.
    game.reset();
    // What the relaunch reads must come from the files, as in a new process.
    ConfigData::GetInstance()->setUID(0);
    GameModel::GetInstance()->ClearSoliderAndSkillSelItem();
    auto again = std::make_unique<GameSession>(folder, seed);
    again->launch();
    EXPECT_EQ(SaveFiles(folder), files) << "the boot leaves the saves as they were";
    return again;
}

}  // namespace playthrough
