/*
 * Turns a story table row into a node and derives from it what the dialogue shows. createFromRow
 * copies the row's values once, when a player loads its story. The name, portrait and line text
 * are worked out on each call, so every getRolePic call makes a new sprite for the caller to
 * place.
 */
#include "view/story/StoryNodeData.h"

#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "krDataInfo/KrStoryNode.h"
#include "net/StringTool.h"

#include <memory>

namespace {
// The list holds the addresses of the configured key pointers, so their values are read at the
// time of the call. A null key is passed over.
bool oneOf(const std::string& key, std::initializer_list<engine::String* const*> keys) {
    for (engine::String* const* candidate : keys)
        if (*candidate && (*candidate)->getString() == key) return true;
    return false;
}
}  // namespace

StoryNodeData* StoryNodeData::create() { return engine::createAutoreleased<StoryNodeData>(); }

StoryNodeData* StoryNodeData::createFromRow(const KrStoryNode& row, int nodeId) {
    StoryNodeData* node = create();
    if (!node) return nullptr;
    node->m_iNodeId = nodeId;
    node->m_strNodeType = row.m_strType;
    node->m_strRoleKey = row.m_strRole;
    node->m_strText = row.m_strWords;
    node->m_iCharacterId = row.m_iUnit;
    node->m_iRoleUid = row.m_iRoleNumber;
    node->m_startPoint = engine::Vec2(static_cast<float>(row.m_iX1), static_cast<float>(row.m_iY));
    // Both points take the same y, so a figure's start and target lie on one lane.
    node->m_targetPoint = engine::Vec2(static_cast<float>(row.m_iX2), static_cast<float>(row.m_iY));
    node->m_iDuration = row.m_iValue;
    return node;
}

std::string StoryNodeData::getRoleName() const {
    const engine::String* name = GameConfig::getStoryRoleName(engine::String::create(m_strRoleKey));
    // A role without a name gives an empty string, which StoryDialogue shows as a blank.
    return name ? name->getString() : std::string();
}

engine::Sprite* StoryNodeData::getRolePic(bool left) const {
    engine::Sprite* picture = engine::Sprite::create("warselect/" + m_strRoleKey, true);
    if (!picture) return nullptr;
    if (oneOf(m_strRoleKey, {&GameConfig::storyRolePic_zhanLang, &GameConfig::storyRolePic_wangAi,
                             &GameConfig::storyRolePic_tuTiao, &GameConfig::storyRolePic_qingMu})) {
        const float width = picture->getContentSize().width;
        // These four pictures are brought to a width of 450 with their proportions kept: one 900
        // wide is scaled by 0.5. The others keep their own size.
        if (width > 0) picture->setScale(450 / width);
    }
    if (oneOf(m_strRoleKey, {&GameConfig::storyRolePic_zhanLang, &GameConfig::storyRolePic_wangAi,
                             &GameConfig::storyRolePic_dongEr, &GameConfig::storyRolePic_zhuangZi,
                             &GameConfig::storyRolePic_huDuiZhang})) {
        // This group is mirrored on the right side and the next group on the left. A role in
        // neither list is shown unmirrored on both sides.
        picture->setFlipX(!left);
    } else if (oneOf(m_strRoleKey, {&GameConfig::storyRolePic_tuTiao, &GameConfig::storyRolePic_qingMu,
                                    &GameConfig::storyRolePic_nanYuan, &GameConfig::storyRolePic_wangFuGui,
                                    &GameConfig::storyRolePic_meiZhiZi, &GameConfig::storyRolePic_yiHe})) {
        picture->setFlipX(left);
    }
    return picture;
}

std::string StoryNodeData::getLineText() const {
    // The returned buffer is owned here and freed with delete[] on return, so the text is copied
    // out first. If there is no buffer, the raw text is used.
    const std::unique_ptr<char[]> text(StringTool::lineFeed(m_strText.c_str()));
    return text ? std::string(text.get()) : m_strText;
}
