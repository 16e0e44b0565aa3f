// The dialogue scenes of a battle: the begin story before the fight, the end story after a win
// and the fail story after a loss. Besides the dialogue nodes, a level story places battlefield
// figures and walks them in and out. The fail story shows its first node with two buttons and
// waits for one of them.
#pragma once

#include "engine/Layer.h"
#include "engine/SpriteBatchNode.h"
#include "view/map/AutoMoveSoldier.h"
#include "view/story/StoryDialogue.h"
#include "view/story/StoryNodeData.h"
#include "view/widget/JButton.h"

#include <vector>

class LevelStory : public engine::Layer {
public:
    static constexpr float kTickSeconds = 0.02f;
    static constexpr int kTickMs = 20;
    static constexpr float kWalkSpeed = 400;
    static constexpr float kFigureScale = 0.7f;

    static LevelStory* create();
    ~LevelStory() override;

    // Loads story `storyId` (GameConfig::storyNodeID_Fail: the fail story), builds the screen and
    // shows the first node. A story the table lacks, or an empty one, ends at the next tick; a
    // missing fail story still shows its buttons.
    void setStoryID(int storyId, bool beforeBattle);
    int storyID() const { return m_iStoryID; }

    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

    void updatePlay();
    void executeNode();
    void nextNode();
    void stopRunningNodeObject();
    void roleOut(int roleUid, bool toRight);

    const StoryDialogue& dialogue() const { return m_dialogue; }
    const std::vector<engine::RefPtr<AutoMoveSoldier>>& roles() const { return m_vRoles; }
    engine::Layer* rolesLayer() const { return m_pRolesLayer.get(); }
    JButton* upgradeButton() const { return m_pUpgradeBtn.get(); }
    JButton* againButton() const { return m_pAgainBtn.get(); }
    int nodeIndex() const { return m_iNodeIndex; }
    bool isEnded() const { return m_bEnded; }

private:
    bool isFail() const;
    void placeFigure(const StoryNodeData& node, int targetX, bool facesRight);
    void finish();
    static bool hits(const JButton* button, const engine::Vec2& point);
    void onAgain();

    StoryDialogue m_dialogue;
    engine::WeakRef<engine::Layer> m_pRolesLayer;
    engine::WeakRef<engine::SpriteBatchNode> m_pShadows;
    std::vector<engine::RefPtr<AutoMoveSoldier>> m_vRoles;
    std::vector<engine::RefPtr<StoryNodeData>> m_vNodes;
    engine::RefPtr<StoryNodeData> m_pCurNode;
    engine::WeakRef<JButton> m_pUpgradeBtn;
    engine::WeakRef<JButton> m_pAgainBtn;
    bool m_bBegin = false;
    bool m_bEnded = false;
    int m_iStoryID = 0;
    int m_iNodeIndex = 0;
    int m_iElapsed = 0;
};
