/*
 * Plays the rows of the entry-story table one after another through a StoryDialogue. onEnter loads
 * the rows as nodes, builds the frame and shows the first node. From then on the 50 ms timer and
 * the player's taps both advance through nextNode, which calls finish once the index passes the
 * last node. m_bEnded blocks any further advance.
 */
#include "view/story/EntryStory.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/TouchDispatcher.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrStoryData.h"
#include "krDataInfo/KrStoryInfo.h"

namespace {
constexpr const char* kTimer = "EntryStory::updatePlay";
}  // namespace

EntryStory* EntryStory::create() { return engine::createAutoreleased<EntryStory>(); }

EntryStory::~EntryStory() { engine::Log::info("~EntryStory"); }

void EntryStory::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

void EntryStory::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const KrStoryData* table = data->GetStoryData();
    const int rows = table ? static_cast<int>(table->Count()) : 0;
    // Row numbers start at 1 and include Count() itself. A number without a row is skipped, so a
    // node's index need not be its row number minus one.
    for (int number = 1; number <= rows; ++number)
        if (const KrStoryInfo* row = data->GetStoryDataInfo(number))
            if (StoryNodeData* node = StoryNodeData::createFromRow(*row, number)) m_vNodes.emplace_back(node);

    engine::Layer* narration = engine::Layer::create();
    addChild(narration, 8);
    // The black backdrop at z 7 covers the box, texts and names, and the narration layer at 8
    // stays readable above it.
    m_dialogue.Build(this, narration, 0, {true, false, false, 0, 1, 2, 5, 6, 7});
    m_iNodeIndex = 0;
    if (m_vNodes.empty()) {
        // Nothing to tell: the town goes on at the next tick, not inside its own build.
        m_bEnded = true;
        scheduleOnce(kTimer, [](float) { engine::NotificationCenter::getInstance().postNotification(STORY_PLAY_COMPLETE); },
                     kTickSeconds);
        return;
    }
    m_pCurNode = m_vNodes.front();
    executeNode();
    schedule(kTimer, [this](float) { updatePlay(); }, kTickSeconds);
}

void EntryStory::onExit() {
    m_vNodes.clear();
    m_pCurNode = nullptr;
    setTouchEnabled(false);
    engine::Layer::onExit();
}

bool EntryStory::ccTouchBegan(engine::Touch*) { return true; }

void EntryStory::ccTouchEnded(engine::Touch*) { nextNode(); }

void EntryStory::updatePlay() {
    if (m_bEnded || !m_pCurNode) return;
    m_iElapsed += kTickMs;
    // Durations are compared with counted ticks, not with a clock: a node of 120 is left on the
    // third tick, when the count reaches 150.
    if (m_iElapsed >= m_pCurNode->m_iDuration) nextNode();
}

void EntryStory::executeNode() {
    if (m_pCurNode) m_dialogue.Apply(*m_pCurNode);
}

void EntryStory::finish() {
    m_bEnded = true;
    unschedule(kTimer);
    engine::NotificationCenter::getInstance().postNotification(STORY_PLAY_COMPLETE);
}

void EntryStory::nextNode() {
    if (m_bEnded) return;
    m_pCurNode = nullptr;
    ++m_iNodeIndex;
    if (m_iNodeIndex >= static_cast<int>(m_vNodes.size())) {
        finish();
        return;
    }
    m_dialogue.HideBackdrop();
    m_pCurNode = m_vNodes[static_cast<std::size_t>(m_iNodeIndex)];
    executeNode();
    // A node cut short by a tap must not pass its elapsed time on to the next one.
    m_iElapsed = 0;
}
