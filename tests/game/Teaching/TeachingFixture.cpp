#include "TeachingFixture.h"

#include "app/CGameScale.h"
#include "engine/FileUtils.h"
#include "krDataInfo/CAllInfoData.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace teachingtest {

void TeachingFixture::SetUp() {
    const char* root = std::getenv("KORVATH_RESOURCES");
    ASSERT_NE(root, nullptr) << "the test runs with the built content pack";
    engine::FileUtils::getInstance().setResourceRoot(root);
    CGameScale::Init(1024, 768);
    ASSERT_TRUE(CSingleton<CAllInfoData>::instance()->Load());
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

std::string TeachingFixture::savedSteps() const {
    std::ifstream in(CTeachingData::FilePath(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() != CTeachingData::kFileBytes) return "no file";
    auto at = [&](int index) { return std::to_string(static_cast<unsigned char>(bytes[4 * index])); };
    return at(0) + "/" + at(26) + "/" + at(52);
}

int TeachingFixture::posts(const std::string& name) const {
    const auto& names = app.notifications();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace teachingtest
