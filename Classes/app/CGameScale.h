// Screen metrics: turns the window size into the design resolution, the root-node scale of the
// battlefield and stories, the hero's walking limits on the 5120-wide field and the UI ratio.
// Only Init writes them; every screen reads them.
#pragma once

class CGameScale {
public:
    // Window size in pixels as passed to Init.
    static int ms_iDeviceWidth;
    static int ms_iDeviceHeight;
    // Window width / 1024 and height / 768, from the unclamped window size.
    static float ms_fScaleX;
    static float ms_fScaleY;
    static float ms_fDesignResolutionX;
    static float ms_fDesignResolutionY;
    // Design height / 768.
    static float ms_fRootNodeScale;
    // Leftmost and rightmost x of the hero on the battlefield.
    static float minPlayerX;
    static float maxPlayerX;
    static float ms_fScaleRatioUI;

    // Sets every member from the window size and returns ms_fScaleRatioUI. A window of zero
    // height (or a 0x0 surface) keeps the 1024x768 design instead of dividing by zero.
    static float Init(int width, int height);
};
