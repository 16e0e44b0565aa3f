#include "view/story/LevelStory.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"

LevelStory* LevelStory::create() { return engine::createAutoreleased<LevelStory>(); }

void LevelStory::setStoryID(int storyId, bool beforeBattle) {
    m_iStoryID = storyId;
    const char* done = storyId == GameConfig::storyNodeID_Fail ? "FightUILayer::onChangeToTownScene"
                       : beforeBattle                          ? GameConfig::LEVEL_BEGIN_STORY_COMPELTE
                                                               : GameConfig::LEVEL_END_STORY_COMPLETE;
    scheduleOnce("storyDone", [done](float) { engine::NotificationCenter::getInstance().postNotification(done); }, 0);
}
