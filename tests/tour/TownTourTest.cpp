// The tour's town leg, a returning player's with the third war open and no supply crate left:
// the town, each building's upgrade list, the store, the level-rush panel and its supply store,
// the endless panel with its supply store and its ranking, each opened by a tap on its button in
// the town and closed by its own.
#include "FindNode.h"
#include "ReturningPlayer.h"
#include "Tour.h"

#include "view/ui/BuySupplyCratePanel.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/SpecialModeUILayer.h"

#include <gtest/gtest.h>

using tour::find;
using tour::Tour;

namespace {

// The supply store over `panel`, after its price list came from the server.
void openSupplyStore(Tour& tour, const char* button, engine::Node* panel, const char* shot) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture(button, panel));
    ASSERT_TRUE(tour.until([] { return Tour::shown("LevelRushUI/FrameLine") != nullptr; }, 10)) << "the store's offers";
    tour.seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot(shot, {"LevelRushUI/BoxBg", "LevelRushUI/FrameLine"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/closenew", find<BuySupplyCratePanel>()));
    ASSERT_TRUE(tour.until([] { return find<BuySupplyCratePanel>() == nullptr; }, 5)) << "the store closed";
}

void closeDialog(Tour& tour) {
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/closenew", CommonDialog::GetInstance()));
    ASSERT_TRUE(tour.until([] { return CommonDialog::GetInstance() == nullptr; }, 5)) << "the dialog closed";
    tour.seconds(0.5);
}

}  // namespace

TEST(ScreenshotTour, TheTownAndItsServices) {
    Tour tour;
    // No supply crate left: the rush and endless panels' supply buttons open their stores.
    tour::SaveReturningPlayer(tour, {.supplyCrates = 0});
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
    ASSERT_NO_FATAL_FAILURE(openSupplyStore(tour, "LevelRushUI/bujixiang", find<LevelRushPanel>(), "36-rush-supply"));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("warselect/backTownBtn", find<LevelRushPanel>()));
    ASSERT_TRUE(tour.until([] { return find<LevelRushPanel>() == nullptr; }, 5)) << "the rush panel closed";
    tour.seconds(0.5);

    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/EndlessIcoin"));
    ASSERT_TRUE(tour.until([] { return find<SpecialModeUILayer>() != nullptr; }, 5));
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("12-endless", {"EndlessUI/EndlessBg", "EndlessUI/ScoreBg", "EndlessUI/RestartBtn"}));
    ASSERT_NO_FATAL_FAILURE(openSupplyStore(tour, "EndlessUI/chongdian", find<SpecialModeUILayer>(), "37-endless-supply"));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/Rank", find<SpecialModeUILayer>()));
    ASSERT_TRUE(tour.until([] { return Tour::shown("TownDialog/RankselfLine") != nullptr; }, 10)) << "the ranking came";
    tour.seconds(1);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("13-ranking", {"TownDialog/RankLine", "TownDialog/RankselfLine"}));
}
