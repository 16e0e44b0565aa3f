/*
 * Brings up a headless run for the tutorial tests. The resource root, the scale and the shared
 * tables come first, then an emptied progress record, the router and a running scene whose layer
 * carries the overlays. Tear-down empties the record again and unloads the tables.
 */
#include "TeachingFixture.h"

#include "app/CGameScale.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"
#include "support/ContentPack.h"
#include "support/TutorialRecord.h"

#include <algorithm>

namespace teachingtest {

void TeachingFixture::SetUp() {
    engine::FileUtils::getInstance().setResourceRoot(testsupport::ContentPackFolder());
    CGameScale::Init(1024, 768);
    ASSERT_TRUE(CSingleton<CAllInfoData>::instance()->Load());
    // The record is a singleton, so steps left by an earlier test would otherwise carry over into
    // this one.
    record()->Fini();
    ASSERT_TRUE(router()->Init());
    engine::Scene* scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer.get(), 0, 1);
    app.director().runWithScene(scene);
    app.step();
}

void TeachingFixture::TearDown() {
    record()->Fini();
    CSingleton<CAllInfoData>::instance()->Unload();
}

std::string TeachingFixture::savedSteps() const { return testsupport::SavedTutorialSteps(); }

int TeachingFixture::posts(const std::string& name) const {
    const auto& names = app.notifications();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace teachingtest
