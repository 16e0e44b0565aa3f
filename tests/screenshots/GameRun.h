// Running the game in the desktop host for a screenshot test: the shot as pixels in design
// points, colour comparisons, the game run with a scripted input, the local game server as a
// process of its own, and a registered player's profile written before the run.
#pragma once

#include "engine/FileUtils.h"
#include "server/SqliteStore.h"
#include "vo/ConfigData.h"

#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "support/TutorialDone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace gamerun {

using Shot = testsupport::ShotPicture<3>;
using RGB = Shot::Colour;

inline bool near(RGB a, RGB b, int tolerance = 24) { return testsupport::nearColour(a, b, tolerance); }

inline std::string text(RGB c) { return testsupport::colourText(c); }

// Where a shot goes: the test's folder, or $KORVATH_SHOT_DIR to keep it for a look.
inline std::string shotPath(const testsupport::TempDir& dir, const std::string& name) {
    const char* keep = std::getenv("KORVATH_SHOT_DIR");
    return (keep && *keep ? std::string(keep) + "/" : dir.path()) + name;
}

// Runs the game for `frames` frames with the script; 0 when the shot was written and no
// resource was missing.
inline int runGame(const std::string& data, int frames, const std::string& script, const std::string& shot) {
    return testsupport::runShotProgram(
        {.program = KORVATH_DESKTOP_HOST, .frames = frames, .screenshot = shot, .dataFolder = data, .input = script,
         .log = "/dev/null"});
}

// The local game server as its own process on a free loopback port, stopped at the end.
class ServerProcess {
public:
    // `lists`: the folder of the list files it serves ("" = the shipped ones); a server-state.json
    // already in the folder is imported as the server's starting state.
    explicit ServerProcess(const testsupport::TempDir& dir, const std::string& listFolder = "")
        : m_log(dir.path() + "server.log"), m_db(dir.path() + "server.db") {
        const std::string lists = listFolder.empty() ? std::string(KORVATH_SOURCE_TREE) + "/content/lists" : listFolder;
        const char* argv[] = {KORVATH_GAME_SERVER, "--host", "127.0.0.1", "--port", "0", "--db", m_db.c_str(),
                              "--lists", lists.c_str(), nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, KORVATH_GAME_SERVER, &files, nullptr, const_cast<char* const*>(argv), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&files);
        // It says where it listens on its first line.
        for (int i = 0; i < 200 && m_pid && m_port == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            std::ifstream in(m_log);
            std::string line;
            std::getline(in, line);
            if (const auto at = line.rfind(':'); line.find("listening on") != std::string::npos && at != std::string::npos)
                m_port = std::atoi(line.c_str() + at + 1);
        }
    }
    ~ServerProcess() { stop(); }
    void stop() {
        if (!m_pid) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }
    int port() const { return m_port; }
    // Every record of its store (read once it has stopped).
    Json::Value state() const { return korvath::server::SqliteStore(m_db).document(); }

private:
    std::string m_log, m_db;
    pid_t m_pid = 0;
    int m_port = 0;
};

// A registered player's profile files in the data folder.
inline void writeProfile(const std::string& data, int openLevels, bool firstPurchaseTaken, uint32_t gold, uint32_t silver) {
    engine::FileUtils::getInstance().setWritablePath(data);
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig1();
    profile->InitConfig2();
    profile->setUID(1001);
    profile->SetNickName("tester");
    profile->SetIsFirstFalse();
    profile->SetGold(gold);
    profile->SetSilver(silver);
    profile->setFirstPayGot(firstPurchaseTaken);
    while (profile->GetCurChapterOpen() < openLevels) profile->AddCurChapterOpen();
    ASSERT_TRUE(profile->SaveConfig());
    ASSERT_TRUE(testsupport::SaveFinishedTutorial()) << "a returning player";
}

}  // namespace gamerun
