// The boot scene: one logo-video request on the first tick, the loads on the host's notice, the
// fade to the title even when loads fail, and the dormant patch step's outcomes.
#include "TitleTownFixture.h"

#include "engine/MessageBox.h"
#include "net/HostEntry.h"
#include "tools/DirtyWordFilter.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PatchScene.h"
#include "vo/ConfigData.h"

#include <fstream>

namespace {

using titletown::TitleTownFixture;

// Runs the boot scene by itself and plays the host's part by calling HostEntry directly. The
// normal way is the first tick, which asks for the video, then the notice, which does the loads
// and starts the fade to the title. The patch step is not reached on that way, so its test calls
// the completion handlers by hand and follows patchState, the message boxes and the files written.
class PatchSceneTest : public TitleTownFixture {
protected:
    PatchSceneTest() : TitleTownFixture({1024, 768}, false) {}
};

}  // namespace

TEST_F(PatchSceneTest, AsksForTheVideoOnceOnTheFirstTickAndWaitsForTheHost) {
    run(PatchScene::scene());
    PatchScene* boot = running<PatchScene>();
    ASSERT_NE(boot, nullptr);
    // PATCH_DONE is also the state before the first tick, so it does not show that the video was
    // asked for; the host call count does.
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_DONE);
    EXPECT_EQ(hostCalls["playVideo"], 0);
    app.advance(0.1);
    EXPECT_EQ(hostCalls["playVideo"], 1);
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_VIDEO_REQUESTED);
    app.advance(30);
    EXPECT_EQ(hostCalls["playVideo"], 1);
    EXPECT_EQ(running<PatchScene>(), boot) << "no timer leads on without the host";
}

TEST_F(PatchSceneTest, TheNoticeLoadsEverythingAndFadesToTheTitle) {
    run(PatchScene::scene());
    app.advance(0.1);
    // The loads run inside this call: the profile file and the word list are checked before
    // another frame is stepped.
    HostEntry::logoVideoComplete("feedfeedfeedfeedfeedfeedfeedfeedfeedfeed");
    EXPECT_EQ(ConfigData::GetInstance()->GetFileState(0), ConfigData::FileState::Created) << "a new game's file is written";
    EXPECT_FALSE(DirtyWordFilter::m_wordList.empty());
    EXPECT_TRUE(engine::MessageBoxes::records().empty()) << "the full pack loads without an assert box";
    app.step();
    EXPECT_TRUE(app.director().isInTransition());
    app.advance(0.5);
    EXPECT_NE(running<LoginScene>(), nullptr);
    HostEntry::logoVideoComplete("feedfeedfeedfeedfeedfeedfeedfeedfeedfeed");
    app.advance(0.6);
    EXPECT_NE(running<LoginScene>(), nullptr) << "a late notice finds no boot scene";
}

TEST_F(PatchSceneTest, AnEmptyPackStillReachesAWorkingTitle) {
    testsupport::TempDir empty;
    // The empty folder must be in place before the notice, because that is when the word list is
    // read.
    engine::FileUtils::getInstance().setResourceRoot(empty.path());
    run(PatchScene::scene());
    app.advance(0.1);
    HostEntry::logoVideoComplete("feedfeedfeedfeedfeedfeedfeedfeedfeedfeed");
    EXPECT_TRUE(DirtyWordFilter::m_wordList.empty());
    app.advance(0.6);
    ASSERT_NE(running<LoginScene>(), nullptr);
    // Four seconds outlast the title's opening animation, so each of its pictures has been missed
    // by then.
    app.advance(4);
    EXPECT_NE(running<LoginScene>(), nullptr) << "missing pictures leave the scene running";
}

TEST_F(PatchSceneTest, PatchOutcomesMapToTheirTexts) {
    struct Case {
        int result;
        const char* text;
    };
    for (const Case& c : {Case{-1, "Downloading file error"}, Case{-2, "Downloading file faile"},
                          Case{-3, "Unzip file faile"}, Case{7, "Unknown error"}}) {
        SCOPED_TRACE(c.result);
        // Compares the characters, not the pointers.
        EXPECT_STREQ(PatchScene::PatchErrorText(c.result), c.text);
    }
    PatchScene* boot = PatchScene::create();
    engine::MessageBoxes::clearRecords();
    boot->OnHttpRequestComplete(98);
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].title, "Patching");
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "Network error");
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_FAILED);

    // No patch.lst has been written at this point, so the list is reported as saved but cannot be
    // read. The records add up, hence the look at the last one.
    boot->OnHttpRequestComplete(PatchScene::kPatchListSaved);
    EXPECT_EQ(engine::MessageBoxes::records().back().text, "Reading file error");

    // The unnamed stream closes at the end of this statement, so the line is on disk before the
    // handler reads it. It ends in a carriage return and line feed, yet patch.info must hold it
    // without the carriage return.
    std::ofstream(app.writable().path() + "patch.lst") << "p1.zip,2048,0123456789abcdef0123456789abcdef\r\n";
    boot->OnHttpRequestComplete(PatchScene::kPatchListSaved);
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_DOWNLOADING);
    // Result 0 is success: the state goes from downloading to done, the label counts up to the
    // 2048 taken from the list, and the entry is noted in patch.info.
    boot->OnHttpPatchRequestComplete(0);
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_DONE);
    EXPECT_EQ(boot->progressLabel()->getString(), "2048 / 2048");
    std::ifstream info(app.writable().path() + "patch.info");
    std::string line;
    std::getline(info, line);
    EXPECT_EQ(line, "p1.zip,2048,0123456789abcdef0123456789abcdef");
    // The same patch listed again is already in place.
    engine::MessageBoxes::clearRecords();
    // patch.info now names this patch, so the same list goes straight to done without a download
    // or a box.
    boot->OnHttpRequestComplete(PatchScene::kPatchListSaved);
    EXPECT_EQ(boot->patchState(), PatchScene::PATCH_DONE);
    EXPECT_TRUE(engine::MessageBoxes::records().empty());
}
