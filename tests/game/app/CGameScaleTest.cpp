/*
 * Checks what CGameScale::Init derives from a window size: the design resolution, the scales and
 * the range of the player's x. Results are read from static members that each call overwrites, so
 * the cases do not depend on their order.
 */
#include "app/CGameScale.h"

#include <gtest/gtest.h>

TEST(CGameScale, AspectTableAndFallback) {
    struct Case {
        int w, h;
        float designX, designY, rootScale, minX, maxX;
    };
    // The last row works out its own range: 640 * 1024 / 600 gives a design width of 1092, half of
    // it plus 20 is 566, and 566 / 0.8333333 is about 679.2, mirrored from 5120 at the other end.
    const Case cases[] = {
        {2048, 1536, 1024, 768, 1.0f, 510, 4610},
        {480, 320, 960, 640, 0.8333333f, 580, 4540},
        {1136, 640, 1136, 640, 0.8333333f, 680, 4440},
        {800, 480, 800, 480, 0.625f, 672, 4448},
        {854, 480, 854, 480, 0.625f, 715.2f, 4404.8f},
        {1280, 720, 1280, 720, 0.9375f, 704, 4416},
        {1920, 1080, 1365, 768, 1.0f, 702.5f, 4417.5f},
        {1024, 600, 1092, 640, 0.8333333f, (546 + 20) / 0.8333333f, 5120 - (546 + 20) / 0.8333333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const float ui = CGameScale::Init(c.w, c.h);
        EXPECT_FLOAT_EQ(CGameScale::ms_fDesignResolutionX, c.designX);
        EXPECT_FLOAT_EQ(CGameScale::ms_fDesignResolutionY, c.designY);
        EXPECT_FLOAT_EQ(CGameScale::ms_fRootNodeScale, c.rootScale);
        EXPECT_NEAR(CGameScale::minPlayerX, c.minX, 1e-3);
        EXPECT_NEAR(CGameScale::maxPlayerX, c.maxX, 1e-3);
        EXPECT_FLOAT_EQ(ui, c.designY / 768.0f);
        EXPECT_FLOAT_EQ(CGameScale::ms_fScaleRatioUI, ui);
        EXPECT_EQ(CGameScale::ms_iDeviceWidth, c.w);
        EXPECT_EQ(CGameScale::ms_iDeviceHeight, c.h);
    }
}

TEST(CGameScale, ScaleFactorsComeFromTheUnclampedWindow) {
    CGameScale::Init(1920, 1080);
    // 1920 / 1024 and 1080 / 768, taken from the window and not from the 1365 by 768 design.
    EXPECT_FLOAT_EQ(CGameScale::ms_fScaleX, 1.875f);
    EXPECT_FLOAT_EQ(CGameScale::ms_fScaleY, 1.40625f);
}

TEST(CGameScale, EmptySurfaceKeepsTheBaseDesign) {
    // One side at or below zero is enough for the base design: 512 + 20 gives 532, and 5120 - 532
    // gives 4588.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{1024, 0}, std::pair{0, 768}, std::pair{-5, 300}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const float ui = CGameScale::Init(w, h);
        EXPECT_FLOAT_EQ(CGameScale::ms_fDesignResolutionX, 1024);
        EXPECT_FLOAT_EQ(CGameScale::ms_fDesignResolutionY, 768);
        EXPECT_FLOAT_EQ(CGameScale::ms_fRootNodeScale, 1.0f);
        EXPECT_FLOAT_EQ(ui, 1.0f);
        EXPECT_FLOAT_EQ(CGameScale::minPlayerX, 532);
        EXPECT_FLOAT_EQ(CGameScale::maxPlayerX, 4588);
    }
}
