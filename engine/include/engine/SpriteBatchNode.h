// A parent for sprites of one texture. The backend batches consecutive quads of one texture by
// itself; this node keeps other children out, so its children stay one draw call.
#pragma once

#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <string_view>

namespace engine {

class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(std::string_view file, bool addExtension = false);
    static SpriteBatchNode* createWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture);

    Texture2D* getTexture() const { return m_texture.get(); }

    using Node::addChild;
    // Refuses (with a log) anything but a sprite of this node's texture.
    void addChild(Node* child, int z, int tag) override;

private:
    RefPtr<Texture2D> m_texture;
};

}  // namespace engine
