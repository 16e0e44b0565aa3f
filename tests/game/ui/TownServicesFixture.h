// The town with its services on the full content pack, headless: the town scene entered, the
// local game server in-process where a test needs it, and finders for what the panels show.
#pragma once

#include "../scene/SceneFixture.h"

#include "view/scene/TownScene.h"

#include <string>
#include <vector>

namespace townservices {

class TownServicesFixture : public scenetest::SceneFixture {
protected:
    void TearDown() override;
    // Enters the town (levels 1..open-1 cleared), with the local server started, and returns it.
    TownScene* enterTown(int openLevel = 21);
    // Texts of the labels and digit rows under a node, depth first.
    static std::vector<std::string> textsUnder(const engine::Node* node);
    static bool hasText(const engine::Node* node, const std::string& text);
    // The first sprite under a node showing the picture (name without extension), or null.
    static engine::Node* pictureUnder(const engine::Node* node, const std::string& name);
    // The first child of the kind, or null.
    template <class T>
    static T* childOf(engine::Node* parent) {
        if (!parent) return nullptr;
        for (const auto& child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        return nullptr;
    }

    TownScene* town = nullptr;
};

}  // namespace townservices
