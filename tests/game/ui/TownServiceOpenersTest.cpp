// The town's sign-in button and invitation icon open their screens with the town's menus off, and
// the screens' own Back and close bring the town back.
#include "view/scene/TownScene.h"

#include "game/scene/TitleTownFixture.h"
#include "view/ui/InviteAwardsPanel.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/JButton.h"

namespace {

// Enters the real town scene, taps a service icon found by its picture, and checks that the opened
// screen hangs on the town while the town's menu is disabled, then that closing it enables the
// menu again. Both tests start with enterTown, and the helpers search the live node tree, so a
// null panel after closing means that it has left the town's children.
class TownServiceOpenersTest : public titletown::TitleTownFixture {
protected:
    TownScene* enterTown() {
        run(TownScene::scene());
        return running<TownScene>();
    }
    static bool menusEnabled(TownScene* town) {
        // A missing menu also reads as disabled; the EXPECT_TRUE after closing is what proves that
        // the menu was found.
        auto* menu = dynamic_cast<engine::Menu*>(town->uiLayer()->getChildByTag(TownScene::kTownMenuTag));
        return menu && menu->isEnabled();
    }
    static InviteAwardsPanel* invitePanel(TownScene* town) {
        for (const auto& child : town->getChildren())
            if (auto* panel = dynamic_cast<InviteAwardsPanel*>(child.get())) return panel;
        return nullptr;
    }
};

}  // namespace

TEST_F(TownServiceOpenersTest, TheSignInButtonOpensTheScreenAndItsBackClosesIt) {
    TownScene* town = enterTown();
    tapOn(app.findByPicture("townUI/signBtn"));
    ViewContainer* screen = ViewContainer::GetInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getParent(), town);
    EXPECT_FALSE(menusEnabled(town));
    tapOn(screen->getBackItem());
    EXPECT_EQ(ViewContainer::GetInstance(), nullptr);
    EXPECT_TRUE(menusEnabled(town));
    EXPECT_EQ(hostCalls["showCloseDialog"], 0) << "Back closes the screen, not the game";
}

TEST_F(TownServiceOpenersTest, TheInvitationIconOpensThePanelAndItsCloseBringsTheMenusBack) {
    TownScene* town = enterTown();
    tapOn(app.findByPicture("townUI/awards/icon"));
    InviteAwardsPanel* panel = invitePanel(town);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(menusEnabled(town));
    // The button's position is in the panel's space and tap works in world space, so it is
    // converted first.
    app.tap(panel->convertToWorldSpace(panel->getCloseButton()->getPosition()));
    EXPECT_EQ(invitePanel(town), nullptr);
    EXPECT_TRUE(menusEnabled(town));
}
