// The tour's first leg, a new player's: the boot screen under the logo splash, the title with its
// nickname panel, the name typed and registered by mouse and keyboard, the town's opening story
// (its narration, then both speakers) and the town tutorial's first spotlight.
#include "FindNode.h"
#include "Tour.h"

#include "view/Teaching/TeachingTownScene.h"
#include "view/scene/LoginScene.h"
#include "view/scene/PatchScene.h"
#include "view/scene/TownScene.h"
#include "view/story/EntryStory.h"
#include "engine/EditBox.h"
#include "vo/ConfigData.h"

#include "support/RunningLayer.h"

#include <gtest/gtest.h>

using tour::find;
using tour::Tour;
using testsupport::runningLayer;

TEST(ScreenshotTour, ANewPlayerFromTheBootToTheFirstLesson) {
    Tour tour;
    ASSERT_TRUE(tour.open());
    ASSERT_TRUE(tour.until([] { return runningLayer<PatchScene>() != nullptr; }));
    tour.frames(10);
    // The desktop host shows the game's name where the phone plays its logo video.
    ASSERT_NO_FATAL_FAILURE(tour.shoot("01-boot-splash", {"LoginUI/GameName"}));

    ASSERT_TRUE(tour.until([] { return runningLayer<LoginScene>() != nullptr && tour::settled(); }));
    // The title's animation and the panel's slide.
    tour.seconds(3);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("02-title-nickname", {"LoginUI/GameName", "LoginUI/name", "LoginUI/SureBtn"}));

    ASSERT_NO_FATAL_FAILURE(tour.tap(find<engine::EditBox>()));
    tour.type("walker");
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("LoginUI/SureBtn"));
    ConfigData* profile = ConfigData::GetInstance();
    ASSERT_TRUE(tour.until([profile] { return !profile->GetIsNewPlayer(); })) << "the server registered the player";
    tour.seconds(0.5);
    ASSERT_NE(Tour::shown("LoginUI/startclick"), nullptr) << "the tap prompt";
    tour.tapAt(512, 560);
    ASSERT_TRUE(tour.until([] { return runningLayer<TownScene>() != nullptr && tour::settled(); }));
    ASSERT_TRUE(tour.until([] { return find<EntryStory>() != nullptr; }));
    tour.seconds(3);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("03-opening-story", {"msgbox1"}));
    // Two taps: the narration's black lifts and both speakers have said their first lines.
    for (int line = 0; line < 2; ++line) {
        tour.tapAt(512, 384);
        tour.seconds(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(tour.shoot("38-opening-story-speakers", {"msgbox1", "warselect/role_zhanlang", "warselect/role_wangai"}));

    // Taps lead through the story's lines to the town and its first lesson.
    for (int line = 0; line < 60 && find<EntryStory>(); ++line) {
        tour.tapAt(512, 384);
        tour.seconds(0.5);
    }
    ASSERT_EQ(find<EntryStory>(), nullptr) << "the story ended";
    ASSERT_TRUE(tour.until([] { return find<TeachingTownScene>() != nullptr; }));
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("04-town-lesson", {"black", "LoginUI/ClickBtn", "townUI/start"}));
    // A tap goes on to the lesson that lights the Start button.
    tour.tapAt(512, 384);
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("40-town-lesson-start", {"black", "townUI/start"}));
}
