// Stand-in until the scenes are built: a plain coloured layer that names the scene it replaces,
// so the shell's commands and start-up can be run and tested. Each stand-in scene derives from it.
#pragma once

#include "engine/LayerColor.h"
#include "engine/Scene.h"

#include <string>

class StandInLayer : public engine::LayerColor {
public:
    const std::string& standInName() const { return m_name; }

protected:
    bool initStandIn(std::string name, const engine::Color4B& color);
    // A new scene holding the layer as its child with the tag.
    static engine::Scene* sceneWith(StandInLayer* layer, int tag = engine::Node::kNoTag);

private:
    std::string m_name;
};
