// The battle scene's layer: picks the battle and level, builds the battlefield, plays the
// opening dialogue if the level has one, then starts the music, the battlefield, the HUD and the
// battle model. At the end it shows the result panel, plays the closing or the fail dialogue and
// leaves. It also drains the queue of delayed animation sounds every 0.08 s.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"


class FightLayer;
class LevelStory;

class FightScene : public engine::Layer {
public:
    static constexpr int kSceneTag = 8001;
    static constexpr int kResultTag = 1;

    // A new scene tagged 8001 with a new battle layer. When the level's record is missing it is
    // the war-select board instead (or the town), after the "Assert error" box.
    static engine::Scene* scene();
    static FightScene* create();
    ~FightScene() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;

    // One pass of the delayed animation sounds (every 0.08 s).
    static void UpdatePlaySound();

    FightLayer* GetFightLayer() const { return m_pFightLayer.get(); }
    engine::Layer* GetFightUILayer() const { return m_pFightUILayer.get(); }
    engine::Layer* GetResultLayer() const { return m_pResultLayer.get(); }
    LevelStory* GetLevelStory() const { return m_pLevelStory.get(); }
    int GetMapId() const { return m_iMapId; }
    int GetBattleID() const { return m_iBattleID; }
    int GetLevelIndex() const { return m_iLevelIndex; }

private:
    void beginStoryComplete();
    void onShowFightResultEvent(engine::Ref* record);
    void onFightOver(engine::Ref* winFlag);
    void endStoryComplete();
    // Stops the battle's step and music and fades to `next`.
    void leaveFor(engine::Scene* next);
    void startStory(int storyId, bool beforeBattle);
    void removeStory();

    int m_iMapId = 1;
    engine::WeakRef<FightLayer> m_pFightLayer;
    // The HUD's slot: set while the battle runs.
    engine::WeakRef<engine::Layer> m_pFightUILayer;
    engine::WeakRef<LevelStory> m_pLevelStory;
    // The result panel's slot.
    engine::WeakRef<engine::Layer> m_pResultLayer;
    int m_iBattleID = 0;
    int m_iLevelIndex = 0;
    int m_iBeginStoryID = 0;
    int m_iEndStoryID = 0;
};
