// Tutorial tests: the built content pack (messages, pictures), a running scene with a plain
// layer for the overlays, and a fresh progress record in the harness's writable folder.
#pragma once

#include "support/HeadlessApp.h"

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "view/Teaching/CTeachingData.h"
#include "view/Teaching/CTeachingMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace teachingtest {

class TeachingFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static CTeachingData* record() { return CSingleton<CTeachingData>::instance(); }
    static CTeachingMgr* router() { return CSingleton<CTeachingMgr>::instance(); }
    // The steps as a fresh Load of the saved file gives them (town, pre-battle, battle).
    std::string savedSteps() const;
    // Notifications of `name` posted since the start.
    int posts(const std::string& name) const;

    testsupport::HeadlessApp app;
    engine::RefPtr<engine::Layer> layer;
};

}  // namespace teachingtest
