// The network check that online features ask before a server request or an online screen.
// The network always counts as available: a request that finds none fails in the server layer,
// which reports it.
#pragma once

#include "engine/Node.h"

class ShowTip : public engine::Node {
public:
    // Created on first use, never added to a scene, never freed.
    static ShowTip* GetInstance();

    // True unless a test has said the network is down (SetNetOK), so callers' refusal paths can run.
    static bool CheckNetOK();
    static void SetNetOK(bool up);
    static void CleanTip() {}
};
