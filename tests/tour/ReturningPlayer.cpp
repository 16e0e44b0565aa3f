/*
 * Prepares what a session finds when it starts: three rivals and the player on the tour's server,
 * then the matching local profile and the finished tutorial. The server part runs first, because
 * the uid it hands out is stored in the profile. Call it on a built Tour before open(), since it
 * writes into that tour's server and data folder.
 */
#include "ReturningPlayer.h"

#include "app/CSingleton.h"
#include "krDataInfo/CAllInfoData.h"
#include "net/DeviceInfoDelegate.h"
#include "server/ServerState.h"
#include "vo/ConfigData.h"

#include "support/TutorialDone.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <utility>

namespace tour {

uint32_t SaveReturningPlayer(Tour& tour, const ReturningPlayer& player) {
    uint32_t uid = 0;
    tour.server().editState([&uid](korvath::server::ServerState& state) {
        // One rival's name is as long as a name may be.
        const std::pair<const char*, unsigned> rivals[] = {{"阿尔法", 900}, {"abcdefghijkl", 700}, {"贝塔", 500}};
        for (const auto& [name, score] : rivals) {
            const uint32_t id = state.addPlayer(name, "00:11:22:33:44:55", 0);
            // Scores go straight into the server's record, whose players are keyed by the uid
            // written as a decimal string.
            state.root()["players"][std::to_string(id)]["bestScore"] = score;
        }
        uid = state.addPlayer("tester", DeviceInfoDelegate::GetMacAddress(), 800);
    });
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(tour.dataFolder());
    // The catalogue says what the honour unlocks.
    files.setResourceRoot(KORVATH_RESOURCES_DIR);
    CAllInfoData* catalogue = CSingleton<CAllInfoData>::instance();
    EXPECT_TRUE(catalogue->Load());
    ConfigData* profile = ConfigData::GetInstance();
    profile->InitConfig();
    profile->InitConfig1();
    profile->InitConfig2();
    profile->AddHonor(player.honour);
    // Unlocks what the honour reaches (and starts a new player, so the name comes after).
    profile->FirstLevelLockInit();
    profile->setUID(uid);
    profile->SetNickName("tester");
    profile->SetIsFirstFalse();
    profile->SetGold(player.gold);
    profile->SetSilver(player.silver);
    profile->setFirstPayGot(player.firstPurchaseTaken);
    profile->setSupplyCrate(player.supplyCrates);
    while (profile->GetCurChapterOpen() < player.openLevels) profile->AddCurChapterOpen();
    // A failed save is reported without leaving the function, so the catalogue is still unloaded
    // and the caller still gets the uid.
    EXPECT_TRUE(profile->SaveConfig());
    EXPECT_TRUE(testsupport::SaveFinishedTutorial()) << "a returning player";
    catalogue->Unload();
    return uid;
}

}  // namespace tour
