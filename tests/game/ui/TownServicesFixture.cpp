#include "TownServicesFixture.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "view/ui/CommonDialog.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"

namespace townservices {

void TownServicesFixture::TearDown() {
    CommonDialog::Close();
    SceneFixture::TearDown();
}

TownScene* TownServicesFixture::enterTown(int openLevel) {
    // The town asks the server for the game info at once: without a server its failure box
    // would cover the town.
    if (!local) startServer(ConfigData::GetInstance()->getGold());
    openUpTo(openLevel);
    engine::Scene* scene = TownScene::scene();
    app.director().runWithScene(scene);
    app.step();
    // Its answer sets the gold to the server's: a late one would undo what a test sets next.
    nettest::LocalServer::settle();
    app.step();
    town = dynamic_cast<TownScene*>(scene->getChildByTag(TownScene::kLayerTag));
    return town;
}

namespace {
void collect(const engine::Node* node, std::vector<std::string>& out) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) out.push_back(label->getString());
    if (const auto* digits = dynamic_cast<const NumberSprite*>(node)) out.push_back(digits->getString());
    for (const auto& child : node->getChildren()) collect(child.get(), out);
}
}  // namespace

std::vector<std::string> TownServicesFixture::textsUnder(const engine::Node* node) {
    std::vector<std::string> out;
    if (node) collect(node, out);
    return out;
}

bool TownServicesFixture::hasText(const engine::Node* node, const std::string& text) {
    for (const std::string& each : textsUnder(node))
        if (each == text) return true;
    return false;
}

engine::Node* TownServicesFixture::pictureUnder(const engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->sourceName() == name + ".png")
        return const_cast<engine::Node*>(node);
    for (const auto& child : node->getChildren())
        if (engine::Node* found = pictureUnder(child.get(), name)) return found;
    return nullptr;
}

}  // namespace townservices
