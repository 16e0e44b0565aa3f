// One node of a story: a portrait shown or removed, a line of dialogue, a narration line, or (in
// the level dialogues) a battlefield figure placed or walked in and out. It also makes its
// speaker's portrait and speaker label.
#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

#include <string>

struct KrStoryNode;

class StoryNodeData : public engine::Ref {
public:
    static StoryNodeData* create();
    // A node from a table row; `nodeId` is the entry-story row number (0 in level dialogues).
    static StoryNodeData* createFromRow(const KrStoryNode& row, int nodeId);
    bool init() { return true; }

    // The speaker label of the role key; "" for a key that has none.
    std::string getRoleName() const;
    // A new portrait "warselect/<role key>", scaled and mirrored by the role and the side; null
    // when the picture is missing.
    engine::Sprite* getRolePic(bool left) const;
    // The text with its backslash-n escapes as line breaks.
    std::string getLineText() const;
    bool isType(const char* type) const { return m_strNodeType == type; }

    int m_iNodeId = 0;
    std::string m_strNodeType;
    std::string m_strRoleKey;
    std::string m_strText;
    int m_iCharacterId = 0;
    int m_iRoleUid = 0;
    engine::Vec2 m_startPoint;
    engine::Vec2 m_targetPoint;
    int m_iDuration = 0;  // ms
};
