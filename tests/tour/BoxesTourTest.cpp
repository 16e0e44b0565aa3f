// The tour's leg through the boxes a returning player opens on the way: the title's contact box
// and the store's payment-method box.
#include "FindNode.h"
#include "ReturningPlayer.h"
#include "Tour.h"

#include "view/ui/CommonDialog.h"
#include "view/widget/KRMessageBox.h"

#include <gtest/gtest.h>

using tour::find;
using tour::Tour;

TEST(ScreenshotTour, TheContactBoxAndThePaymentBox) {
    Tour tour;
    tour::SaveReturningPlayer(tour, {});
    ASSERT_NO_FATAL_FAILURE(tour.openToTitle());
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("LoginUI/contect"));
    tour.seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("34-title-contact", {"CommonUI/MessageBoxBg", "LoginUI/SureBtn"}));
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("LoginUI/SureBtn"));
    tour.seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tour.titleToTown());

    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("townUI/shop"));
    // The next tap searches under this dialog, so the test stops here if there is none.
    ASSERT_TRUE(tour.until([] { return CommonDialog::GetInstance() != nullptr; }, 5));
    tour.seconds(1.5);
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("TownDialog/shopcellbg", CommonDialog::GetInstance()));
    // find() walks the running scene's tree, so the box counts as open once it hangs anywhere
    // under the scene.
    ASSERT_TRUE(tour.until([] { return find<KRMessageBox>() != nullptr; }, 5)) << "the payment-method box";
    tour.seconds(0.5);
    ASSERT_NO_FATAL_FAILURE(tour.shoot("35-store-payment", {"CommonUI/MessageBoxBg", "CommonUI/checkboxBg"}));
    // The search for Cancel starts at the box itself, which keeps a like-named picture elsewhere
    // in the scene from being tapped.
    ASSERT_NO_FATAL_FAILURE(tour.tapPicture("CommonUI/Cancel", find<KRMessageBox>()));
    // Null means the box has left the scene tree; one that was merely hidden would still be found.
    EXPECT_TRUE(tour.until([] { return find<KRMessageBox>() == nullptr; }, 5)) << "Cancel closed the box";
}
