// The opening story, played over the town on the very first start: every row of the
// entry-story table in order, each for its duration or until a tap. Posts "storyPlayComplete".
#pragma once

#include "engine/Layer.h"
#include "view/story/StoryDialogue.h"
#include "view/story/StoryNodeData.h"

#include <vector>

class EntryStory : public engine::Layer {
public:
    static constexpr const char* STORY_PLAY_COMPLETE = "storyPlayComplete";
    static constexpr float kTickSeconds = 0.05f;
    static constexpr int kTickMs = 50;

    static EntryStory* create();
    ~EntryStory() override;

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

    void updatePlay();
    void executeNode();
    void nextNode();

    const StoryDialogue& dialogue() const { return m_dialogue; }
    int nodeIndex() const { return m_iNodeIndex; }
    std::size_t nodeCount() const { return m_vNodes.size(); }
    bool isEnded() const { return m_bEnded; }

private:
    void finish();

    StoryDialogue m_dialogue;
    std::vector<engine::RefPtr<StoryNodeData>> m_vNodes;
    engine::RefPtr<StoryNodeData> m_pCurNode;
    int m_iNodeIndex = 0;
    int m_iElapsed = 0;
    bool m_bEnded = false;
};
