// Stand-in until the network tip is built: the network check the store asks before a purchase.
#pragma once

class ShowTip {
public:
    static bool CheckNetOK();
    // Lets the desktop host and tests say whether the network is up (up by default).
    static void SetNetOK(bool up);
};
