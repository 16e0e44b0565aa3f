/*
 * Keeps a group of child sprites to one texture, which is fixed at init and checked whenever a
 * child is added.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "nodes/CreateWith.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(std::string_view file, bool addExtension) {
    // A failed load arrives as null, which initWithTexture() refuses.
    return createWithTexture(TextureCache::getInstance().addImage(file, addExtension));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture) {
    return createWith<SpriteBatchNode>([&](SpriteBatchNode& node) { return node.initWithTexture(texture); });
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture) {
    if (!texture || !init()) return false;
    m_texture = texture;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    // Compares texture objects, not contents: a second texture made from the same image is still
    // refused.
    if (!sprite || sprite->getTexture() != m_texture.get()) {
        Log::warn("SpriteBatchNode: only sprites of the batch's texture may be added");
        return;
    }
    Node::addChild(child, z, tag);
}

}  // namespace engine
