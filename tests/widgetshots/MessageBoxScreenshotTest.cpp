// Each message-box kind on the desktop host under Xvfb: the box centred over the scene, its
// text inside the box, its buttons and payment choice where the layout puts them.
#include "ShotPicture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
using widgetshots::describe;
using widgetshots::near;
using widgetshots::Picture;
using widgetshots::RGBA;

// The background's bottom-left corner in the window: 600 x 360 centred on 1024 x 768.
constexpr int kBoxX = 212, kBoxY = 204;

Picture resource(const std::string& name) {
    Picture picture = widgetshots::resourcePicture(name + ".png");
    EXPECT_GT(picture.width(), 0) << name;
    return picture;
}
}  // namespace

class MessageBoxScreenshot : public ::testing::TestWithParam<int> {
protected:
    // Shows the kind for 20 frames; 0 when the screenshot was written with no resource missing.
    int shoot(int kind) {
        return widgetshots::runShot(KORVATH_MSGBOX_SHOT, "--kind " + std::to_string(kind),
                                    dir.path() + "box" + std::to_string(kind) + ".png", dir.path() + "data", shot);
    }
    // A point of the background picture, in the box's own units, as the screen should show it.
    RGBA boxAt(int x, int y) const { return shot.at(kBoxX + x, kBoxY + y); }

    testsupport::TempDir dir;
    Picture shot;
};

TEST_P(MessageBoxScreenshot, TextAndButtonsSitInsideTheBox) {
    const int kind = GetParam();
    ASSERT_EQ(shoot(kind), 0);
    const Picture background = resource("CommonUI/MessageBoxBg");
    const Picture ok = resource("LoginUI/SureBtn"), cancel = resource("CommonUI/Cancel");
    const Picture checkBox = resource("CommonUI/checkboxBg");

    EXPECT_TRUE(near(shot.at(100, 100), {30, 60, 40, 255}, 2)) << "the scene shows around the box";
    EXPECT_TRUE(near(boxAt(5, 180), background.at(5, 180))) << "the frame's left edge " << describe(boxAt(5, 180));
    EXPECT_TRUE(near(boxAt(595, 180), background.at(595, 180))) << "the frame's right edge";

    // Ink of the text: the first line, from (60, 260) of the box, differs from the plain background.
    int ink = 0;
    for (int y = 225; y < 260; ++y)
        for (int x = 60; x < 580; ++x) ink += !near(boxAt(x, y), background.at(x, y), 40);
    EXPECT_GT(ink, 100) << "text drawn in the box's text area";
    int inkOutside = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 1024; ++x) inkOutside += !near(shot.at(x, y), {30, 60, 40, 255}, 2);
    EXPECT_EQ(inkOutside, 0) << "nothing spills below the box";

    const bool twoButtons = kind >= 3;
    const int okX = twoButtons ? 150 : 300;
    const RGBA okCentre = ok.at(80, 32);
    EXPECT_TRUE(near(boxAt(okX, 65), okCentre)) << "OK at (" << okX << ", 65): " << describe(boxAt(okX, 65));
    EXPECT_TRUE(near(boxAt(okX - 70, 65), ok.at(10, 32))) << "OK's left end";
    if (twoButtons) {
        EXPECT_TRUE(near(boxAt(450, 65), cancel.at(80, 32))) << "cancel at (450, 65): " << describe(boxAt(450, 65));
    } else {
        EXPECT_TRUE(near(boxAt(450, 65), background.at(450, 65))) << "no cancel button";
    }

    // The payment choice above OK: "支付宝" at (70, 129) and, for a 30-yuan pack, "话费支付" 160
    // further; kind 6 leads the row with its caption "支付方式:" and the boxes follow it.
    if (kind != 3 && kind != 6) return;
    int first = 70;
    if (kind == 6) {
        // A box, not a stroke of the caption: ten columns of its inside in a row.
        auto boxFrom = [&](int x) {
            for (int dx = 0; dx < 10; ++dx)
                if (!near(boxAt(x + 20 + dx, 129 + 20), checkBox.at(20 + dx, 20))) return false;
            return true;
        };
        while (first < 400 && !boxFrom(first)) ++first;
        EXPECT_GT(first, 150) << "the caption comes first on the row";
    }
    for (int x : {first, first + 160}) {
        const RGBA seen = boxAt(x + 20, 129 + 20);
        EXPECT_TRUE(near(seen, checkBox.at(20, 20))) << "check box at " << x << ": " << describe(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MessageBoxScreenshot, ::testing::Values(1, 2, 3, 4, 5, 6));
