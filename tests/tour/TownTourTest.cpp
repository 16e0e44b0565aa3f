// The tour's town leg, a returning player's with the third war open: the town, each building's
// upgrade list, the store, the level-rush panel, the endless panel and its ranking, each opened
// by a tap on its button in the town and closed by its own.
#include "FindNode.h"
#include "ReturningPlayer.h"
#include "Tour.h"

#include "view/ui/CommonDialog.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/SpecialModeUILayer.h"

#include <gtest/gtest.h>

using tour::find;
using tour::Tour;

namespace {

void closeDialog(Tour& tour) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/closenew", CommonDialog::GetInstance()));
    ASSERT_TRUE(tour.until([] { return CommonDialog::GetInstance() == nullptr; }, 5)) << "the dialog closed";
    tour.seconds(0.5);
}

}  // namespace

TEST(ScreenshotTour, TheTownAndItsServices) {
    Tour tour;
    tour::SaveReturningPlayer(tour, {});
    ASSERT_NO_FATAL_FAILURE(tour.openToTown());
    ASSERT_NO_FATAL_FAILURE(
        tour.shoot("05-town", {"townUI/start", "townUI/shop", "townUI/RushIcon", "townUI/EndlessIcoin", "townUI/signBtn"}));

    struct Building {
        const char* shot;
        const char* plate;
        const char* title;
        const char* card;
    };
    for (const Building& b : {Building{"06-barracks", "townUI/Barrackname", "TownDialog/BarracksTitle", "TownDialog/BarrackCellbgS"},
                              Building{"07-hero-hall", "townUI/Heroname", "TownDialog/HeroTitle", "TownDialog/BarrackCellbgS"},
                              Building{"08-skills", "townUI/Skillname", "TownDialog/SkillTitle", "TownDialog/skillbg"},
                              Building{"09-fortifications", "townUI/Fortificationname", "TownDialog/FortificationTitle",
                                       "TownDialog/FortificationBgs"}}) {
        SCOPED_TRACE(b.shot);
        ASSERT_NO_FATAL_FAILURE(tour.tapPicture(b.plate));
        ASSERT_TRUE(tour.until([] { return CommonDialog::GetInstance() != nullptr; }, 5));
        tour.seconds(1);
        ASSERT_NO_FATAL_FAILURE(tour.shoot(b.shot, {"TownDialog/DialogBg", b.title, b.card}));
        ASSERT_NO_FATAL_FAILURE(closeDialog(tour));
    }

    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/shop"));
    ASSERT_TRUE(tour.until([] { return CommonDialog::GetInstance() != nullptr; }, 5));
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("10-store", {"TownDialog/DialogBg", "TownDialog/shopcellbg", "CommonUI/buygold"}));
    ASSERT_NO_FATAL_FAILURE(closeDialog(tour));

    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/RushIcon"));
    ASSERT_TRUE(tour.until([] { return find<LevelRushPanel>() != nullptr; }, 5));
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("11-level-rush", {"LevelRushUI/RushBg", "LevelRushUI/CentBg", "LevelRushUI/StartBtn"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("warselect/backTownBtn", find<LevelRushPanel>()));
    ASSERT_TRUE(tour.until([] { return find<LevelRushPanel>() == nullptr; }, 5)) << "the rush panel closed";
    tour.seconds(0.5);

    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/EndlessIcoin"));
    ASSERT_TRUE(tour.until([] { return find<SpecialModeUILayer>() != nullptr; }, 5));
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("12-endless", {"EndlessUI/EndlessBg", "EndlessUI/ScoreBg", "EndlessUI/RestartBtn"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/Rank", find<SpecialModeUILayer>()));
    ASSERT_TRUE(tour.until([] { return Tour::shown("TownDialog/RankselfLine") != nullptr; }, 10)) << "the ranking came";
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("13-ranking", {"TownDialog/RankLine", "TownDialog/RankselfLine"}));
}
