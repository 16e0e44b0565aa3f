// Stand-in until the level dialogues are built: a layer that reports a dialogue as gone
// through on the frame after it starts. The fail dialogue reports its town button.
#pragma once

#include "engine/Layer.h"

class LevelStory : public engine::Layer {
public:
    static LevelStory* create();

    // Starts the dialogue `storyId` (GameConfig::storyNodeID_Fail: the fail dialogue).
    void setStoryID(int storyId, bool beforeBattle);
    int storyID() const { return m_iStoryID; }

private:
    int m_iStoryID = 0;
};
