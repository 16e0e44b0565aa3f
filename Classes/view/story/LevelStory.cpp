/*
 * Plays one battle story. setStoryID loads the nodes, stacks shadows, figures and dialogue in
 * rising z order, and shows the first node. Each node is offered to StoryDialogue::Apply first,
 * and what that does not take is tried as a figure command. In a begin or end story the 20 ms
 * timer and the taps lead through nextNode to finish, which posts the matching notification. The
 * fail story starts no timer and stays on its first node until a button is tapped.
 */
#include "view/story/LevelStory.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Containers.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/TouchDispatcher.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/KrLevelStoryNodeInfo.h"
#include "vo/EndlessData.h"

namespace {
constexpr const char* kTimer = "LevelStory::updatePlay";
constexpr const char* kToTown = "FightUILayer::onChangeToTownScene";
constexpr const char* kToPrewar = "FightUILayer::onChangeToPrewarScene";

bool is(const StoryNodeData& node, engine::String* const key) { return key && node.m_strNodeType == key->getString(); }
}  // namespace

LevelStory* LevelStory::create() { return engine::createAutoreleased<LevelStory>(); }

LevelStory::~LevelStory() { engine::Log::info("~LevelStory"); }

bool LevelStory::isFail() const { return m_iStoryID == GameConfig::storyNodeID_Fail; }

void LevelStory::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

void LevelStory::onEnter() {
    engine::Layer::onEnter();
    setTouchEnabled(true);
}

// Call this once per layer: nodes and children are added to what is there, and nothing from an
// earlier call is cleared.
void LevelStory::setStoryID(int storyId, bool beforeBattle) {
    m_iStoryID = storyId;
    m_bBegin = beforeBattle;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Array* rows = CSingleton<CAllInfoData>::instance()->GetLevelStoryNode(storyId)) {
        for (std::size_t i = 0; i < rows->count(); ++i)
            if (const auto* row = dynamic_cast<const KrLevelStoryNodeInfo*>(rows->at(i)))
                if (StoryNodeData* node = StoryNodeData::createFromRow(*row, 0)) m_vNodes.emplace_back(node);
    }
    if (engine::SpriteBatchNode* shadows = engine::SpriteBatchNode::create("role_shadow.png")) {
        shadows->setPosition(0, 0);
        addChild(shadows, 0);
        m_pShadows = shadows;
    }
    engine::Layer* roles = engine::Layer::create();
    addChild(roles, 1);
    m_pRolesLayer = roles;
    engine::Layer* dialogueLayer = engine::Layer::create();
    addChild(dialogueLayer, 2);
    // The fail story gets no right name label and a hanging right text. Both kinds report a
    // missing portrait.
    m_dialogue.Build(dialogueLayer, dialogueLayer, 1, {!isFail(), isFail(), true, 0, 1, 1, 1, 1, 0});
    if (engine::Label* narration = m_dialogue.GetNarration()) narration->setString("");

    m_iNodeIndex = 0;
    if (!m_vNodes.empty()) {
        m_pCurNode = m_vNodes.front();
        executeNode();
    }
    // The fail story returns from this branch before any timer is scheduled, so updatePlay does
    // not run for it.
    if (isFail()) {
        JButton* upgrade = JButton::create("upgradeBtn_up", "upgradeBtn_down");
        if (upgrade) {
            upgrade->setAnchorPoint({1, 0});
            upgrade->setPosition(win.width, 0);
            upgrade->setScale(0.7f);
            addChild(upgrade, 3);
            m_pUpgradeBtn = upgrade;
        }
        // Both buttons are anchored at their bottom right corner, so the second is shifted by the
        // drawn width of the first plus a gap of 10. An upgrade picture 200 wide is drawn 140
        // wide, which puts the right edge of the again button at win.width - 150.
        const float upgradeWidth = upgrade ? upgrade->getContentSize().width * upgrade->getScale() : 0;
        if (JButton* again = JButton::create("againBtn_up", "againBtn_down")) {
            again->setAnchorPoint({1, 0});
            again->setPosition(win.width - upgradeWidth - 10, 0);
            again->setScale(0.7f);
            addChild(again, 3);
            m_pAgainBtn = again;
        }
        return;
    }
    if (m_vNodes.empty()) {
        // Nothing to play: the battle must still go on (or leave).
        scheduleOnce(kTimer, [this](float) { finish(); }, kTickSeconds);
        return;
    }
    schedule(kTimer, [this](float) { updatePlay(); }, kTickSeconds);
}

// The references in m_vRoles keep each figure alive after removeFromParent, so ReleaseAll still
// has an object to work on. The list may be cleared only after the loop.
void LevelStory::onExit() {
    for (const auto& figure : m_vRoles) {
        figure->stopAllActions();
        figure->removeFromParent();
        figure->ReleaseAll();
    }
    m_vRoles.clear();
    m_vNodes.clear();
    m_pCurNode = nullptr;
    setTouchEnabled(false);
    engine::Layer::onExit();
}

// Adds a figure at the node's start point, standing when targetX is kStay and otherwise bound for
// targetX. The table's x is used as it is, while y is multiplied by the root node scale: y 200 at
// scale 0.5 gives lane 100.
void LevelStory::placeFigure(const StoryNodeData& node, int targetX, bool facesRight) {
    engine::Layer* roles = m_pRolesLayer.get();
    AutoMoveSoldier* figure = roles ? AutoMoveSoldier::create() : nullptr;
    if (!figure) return;
    const float s = CGameScale::ms_fRootNodeScale;
    const int startX = static_cast<int>(node.m_startPoint.x);
    const int laneY = static_cast<int>(node.m_startPoint.y * s);
    figure->setRoleUid(node.m_iRoleUid);
    figure->setPosInfo(startX, laneY, targetX, facesRight);
    figure->LoadSetting(node.m_iCharacterId, 1);
    figure->SetMoveSpeed(kWalkSpeed);
    figure->setScale(kFigureScale);
    figure->PlayActById(CBaseCharacter::ACT_IDLE);
    if (engine::SpriteBatchNode* shadows = m_pShadows.get()) {
        // A batch node draws all its children from one texture, so the shadow is made from the
        // batch's own. It lies in the batch at z 0, below the roles layer, and is handed to the
        // figure.
        if (engine::Sprite* shadow = engine::Sprite::createWithTexture(shadows->getTexture())) {
            shadows->addChild(shadow);
            shadow->setPosition(static_cast<float>(startX), node.m_startPoint.y * s);
            figure->setShadow(shadow);
        }
    }
    // The z order comes from the unscaled y, so a figure lower on the screen is drawn in front: y
    // 100 gives 668, y 300 gives 468.
    roles->addChild(figure, static_cast<int>(768 - node.m_startPoint.y));
    m_vRoles.emplace_back(figure);
}

// Sends the first figure with this uid 100 beyond the screen edge, to 1060 on a screen 960 wide or
// to -100 on the left. A uid without a figure is ignored. The figure stays in m_vRoles until
// onExit.
void LevelStory::roleOut(int roleUid, bool toRight) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (const auto& figure : m_vRoles) {
        if (figure->getRoleUid() != roleUid) continue;
        const int target = toRight ? static_cast<int>(win.width) + 100 : -100;
        // The target is stored besides starting the walk because stopRunningNodeObject reads it to
        // put a walking figure at its end point.
        figure->setTargetPosX(target);
        figure->MoveToDest(static_cast<float>(target), figure->getPositionY());
        return;
    }
}

void LevelStory::executeNode() {
    const StoryNodeData* node = m_pCurNode.get();
    // Apply returns true for a dialogue node, even one whose portrait is missing, so only the
    // other types reach the figure commands below.
    if (!node || m_dialogue.Apply(*node)) return;
    const int target = static_cast<int>(node->m_targetPoint.x);
    if (is(*node, GameConfig::storyNodeType_role_stand)) placeFigure(*node, AutoMoveSoldier::kStay, true);
    else if (is(*node, GameConfig::storyNodeType_left_role_in)) placeFigure(*node, target, true);
    else if (is(*node, GameConfig::storyNodeType_right_role_in)) placeFigure(*node, target, false);
    else if (is(*node, GameConfig::storyNodeType_left_role_out)) roleOut(node->m_iRoleUid, false);
    else if (is(*node, GameConfig::storyNodeType_right_role_out)) roleOut(node->m_iRoleUid, true);
}

void LevelStory::updatePlay() {
    if (m_bEnded || !m_pCurNode) return;
    m_iElapsed += kTickMs;
    if (m_iElapsed >= m_pCurNode->m_iDuration) {
        nextNode();
        // nextNode may just have finished the story, and then the figures get no further update.
        if (m_bEnded) return;
    }
    // All figures are updated on every tick, whichever node placed them, so a walk can go on while
    // later nodes play.
    for (const auto& figure : m_vRoles) figure->Update(0);
}

// The timer, a tap and the one-shot for an empty story can all lead here. The flag and the
// unschedule make sure the notification is posted once, for example when an empty story is tapped
// before its one-shot fires.
void LevelStory::finish() {
    if (m_bEnded) return;
    m_bEnded = true;
    unschedule(kTimer);
    engine::NotificationCenter::getInstance().postNotification(m_bBegin ? GameConfig::LEVEL_BEGIN_STORY_COMPELTE
                                                                        : GameConfig::LEVEL_END_STORY_COMPLETE);
}

void LevelStory::nextNode() {
    // The fail story never leaves its first node, and only its buttons end it.
    if (m_bEnded || isFail()) return;
    m_pCurNode = nullptr;
    ++m_iNodeIndex;
    if (m_iNodeIndex >= static_cast<int>(m_vNodes.size())) {
        finish();
        return;
    }
    m_dialogue.HideBackdrop();
    m_pCurNode = m_vNodes[static_cast<std::size_t>(m_iNodeIndex)];
    executeNode();
    m_iElapsed = 0;
}

// Cuts short every walk still running and puts the figure where it would have arrived. Only a tap
// does this: when a node runs out by time, nextNode is called without it and the walks continue.
void LevelStory::stopRunningNodeObject() {
    for (const auto& figure : m_vRoles) {
        if (figure->GetCharState() == CBaseCharacter::STATE_IDLE) continue;
        figure->PlayActById(CBaseCharacter::ACT_IDLE);
        // Without this the tagged walk action would keep moving the figure after it has been
        // placed at its target.
        figure->stopActionByTag(CBaseCharacter::kTagWalk);
        figure->setPositionX(static_cast<float>(figure->getTargetPosX()));
    }
}

bool LevelStory::ccTouchBegan(engine::Touch*) { return true; }

// The button's position is its bottom right corner, so the area reaches left and up from it. A
// button at (960, 0) drawn 140 by 70 takes x from 820 to 960 and y from 0 to 70, edges included. A
// button that was not created is never hit.
bool LevelStory::hits(const JButton* button, const engine::Vec2& point) {
    if (!button) return false;
    const engine::Vec2 at = button->getPosition();
    const int width = static_cast<int>(button->getContentSize().width * button->getScale());
    const int height = static_cast<int>(button->getContentSize().height * button->getScale());
    return point.x >= at.x - static_cast<float>(width) && point.x <= at.x && point.y >= at.y &&
           point.y <= at.y + static_cast<float>(height);
}

void LevelStory::onAgain() {
    if (GameConfig::IsEndlessMode) {
        EndlessData* snapshot = EndlessData::GetInstance();
        // The stored lists are dropped and the type is set before the scene change is posted, so
        // its receivers find the state of a new run.
        snapshot->DeleteMapEnemyList();
        snapshot->DeleteMapSoldierList();
        snapshot->SetEndlessType(ENDLESS_NEW);
        engine::NotificationCenter::getInstance().postNotification(kToPrewar);
        CSound::GetInstance()->ApplicationResume();
        engine::Director::getInstance()->resume();
        return;
    }
    // Through the battle scene's own leave path, so its music and battlefield stop first.
    engine::NotificationCenter::getInstance().postNotification(kToPrewar);
}

void LevelStory::ccTouchEnded(engine::Touch* touch) {
    if (!isFail()) {
        if (m_bEnded) return;
        // The running walks are ended before the next node starts. The other way round, a walk
        // begun by that node would be cut short at once.
        stopRunningNodeObject();
        nextNode();
        return;
    }
    // In the fail story a tap outside both buttons does nothing.
    const engine::Vec2 point = touch->getLocation();
    if (hits(m_pUpgradeBtn.get(), point)) engine::NotificationCenter::getInstance().postNotification(kToTown);
    else if (hits(m_pAgainBtn.get(), point)) onAgain();
}
