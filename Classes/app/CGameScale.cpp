// The aspect table of known screens, and the fallback that fits any other ratio into a design
// height between 640 and 768.
#include "app/CGameScale.h"

#include <array>
#include <cmath>

// The starting values describe the 1024x768 base screen, where every scale is 1. The walking
// limits of 1 are placeholders until Init writes real ones, so Init has to run before anything
// places the hero.
int CGameScale::ms_iDeviceWidth = 1024;
int CGameScale::ms_iDeviceHeight = 768;
float CGameScale::ms_fScaleX = 1.0f;
float CGameScale::ms_fScaleY = 1.0f;
float CGameScale::ms_fDesignResolutionX = 1024.0f;
float CGameScale::ms_fDesignResolutionY = 768.0f;
float CGameScale::ms_fRootNodeScale = 1.0f;
float CGameScale::minPlayerX = 1.0f;
float CGameScale::maxPlayerX = 1.0f;
float CGameScale::ms_fScaleRatioUI = 1.0f;

namespace {

constexpr float kBaseWidth = 1024.0f;
constexpr float kBaseHeight = 768.0f;
constexpr float kFieldWidth = 5120.0f;
// The closest ratios in the table, 1.775 and 1.7791667, lie about 0.004 apart, so a window can
// fall within 0.001 of one row at most. A wider tolerance could let two rows match, and the later
// one would win. A 16:9 window (1.7778) is within reach of neither and takes the fallback.
constexpr float kRatioTolerance = 0.001f;
constexpr int kMaxDesignHeight = 768;
constexpr int kMinDesignHeight = 640;

// One known screen shape. With fixedLimits set, minX and maxX are used as they stand; otherwise
// they are ignored and Init derives the limits from the design width. In the rows below, rootScale
// equals designY / 768, the same rule the fallback uses.
struct AspectRow {
    float ratio;
    float rootScale;
    float designX, designY;
    bool fixedLimits;
    float minX, maxX;
};

constexpr std::array<AspectRow, 5> kAspects = {{
    {1.3333334f, 1.0f, 1024, 768, true, 510, 4610},   // 4:3
    {1.5f, 0.8333333f, 960, 640, true, 580, 4540},     // 3:2
    {1.775f, 0.8333333f, 1136, 640, true, 680, 4440},
    {1.6666666f, 0.625f, 800, 480, false, 0, 0},        // 5:3
    {1.7791667f, 0.625f, 854, 480, false, 0, 0},
}};

}  // namespace

float CGameScale::Init(int width, int height) {
    // These two keep the raw window ratio, so they are not affected by the table or by the height
    // clamp further down.
    ms_fScaleX = static_cast<float>(width) / kBaseWidth;
    ms_fScaleY = static_cast<float>(height) / kBaseHeight;
    ms_iDeviceWidth = width;
    ms_iDeviceHeight = height;

    bool computeLimits = true;
    bool matched = false;
    if (width > 0 && height > 0) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        // The match is on shape, not on size: 2048x1536 and 1024x768 both select the 4:3 row and
        // get the same design resolution.
        for (const AspectRow& row : kAspects) {
            if (std::fabs(aspect - row.ratio) > kRatioTolerance) continue;
            matched = true;
            ms_fRootNodeScale = row.rootScale;
            ms_fDesignResolutionX = row.designX;
            ms_fDesignResolutionY = row.designY;
            computeLimits = !row.fixedLimits;
            if (row.fixedLimits) {
                minPlayerX = row.minX;
                maxPlayerX = row.maxX;
            }
        }
    }

    if (!matched) {
        int w = width;
        int h = height;
        if (w <= 0 || h <= 0) {
            // No usable surface yet: lay out for the base screen rather than divide by zero.
            w = static_cast<int>(kBaseWidth);
            h = kMaxDesignHeight;
        }
        // Width shrinks by the same factor as height, so the aspect ratio survives apart from
        // truncation to whole units. For 1920x1080, w becomes 1920 * 768 / 1080 = 1365 and h
        // becomes 768.
        if (h > kMaxDesignHeight) {
            w = static_cast<int>(static_cast<float>(w) * (static_cast<float>(kMaxDesignHeight) / static_cast<float>(h)));
            h = kMaxDesignHeight;
        }
        // A short window is enlarged the same way: 1280x600 becomes 1365x640. A height already
        // reduced to 768 can't reach this branch, so one clamp applies at most.
        if (h < kMinDesignHeight) {
            w = static_cast<int>(static_cast<float>(w) * (static_cast<float>(kMinDesignHeight) / static_cast<float>(h)));
            h = kMinDesignHeight;
        }
        ms_fRootNodeScale = static_cast<float>(h) / kBaseHeight;
        ms_fDesignResolutionX = static_cast<float>(w);
        ms_fDesignResolutionY = static_cast<float>(h);
    }

    if (computeLimits) {
        // Half the design width plus a margin of 20, divided by the root scale to turn design
        // units into field units. For 800x480 that is (400 + 20) / 0.625 = 672, and the right
        // limit mirrors it at 5120 - 672 = 4448. The root scale and design width must therefore be
        // set before this point.
        minPlayerX = (ms_fDesignResolutionX / 2.0f + 20.0f) / ms_fRootNodeScale;
        maxPlayerX = kFieldWidth - minPlayerX;
    }
    ms_fScaleRatioUI = ms_fDesignResolutionY / kBaseHeight;
    return ms_fScaleRatioUI;
}
