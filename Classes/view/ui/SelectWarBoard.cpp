/*
 * Runs the campaign screen as one long-lived board that is filled by ShowPanel, emptied by
 * SelectWarBoardClear and found again through GetInstance. A tapped card goes through WarSelect,
 * which refuses a locked war, hands a newly opened one to the comic event or calls ShowWarMap;
 * that builds the level map off screen to the right and slides the drag layer over to it. A tapped
 * level point writes the chosen level into the profile and the mode into GameConfig before the
 * loading scene starts. The award takes a round trip: GetAward notes the war and sends the gold
 * request, and GetAwardDone pays when the reply comes. Buttons carry their war or level in the
 * node tag, so the tag arithmetic must stay in step with the Tag enum.
 */
#include "view/ui/SelectWarBoard.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/events/BattleCartoonEvent.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/NotificationCenter.h"
#include "engine/Sequence.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelInfo.h"
#include "net/MsgReqRes.h"
#include "net/TalkingDataModel.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CLowTexture.h"
#include "view/scene/LoadingScene.h"
#include "view/scene/SceneFade.h"
#include "view/scene/TownScene.h"
#include "view/ui/UiParts.h"
#include "view/widget/JDragLayer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MyMenu1.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "view/widget/ViewScaleTool.h"
#include "vo/ConfigData.h"
#include "vo/EndlessData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kClickSound = 1000001;
constexpr int kRefusedSound = 1000004;
constexpr int kWarOpenedSound = 1000005;
constexpr int kCloseSound = 1000009;

// Map-space level points of each war's map picture, in level order; unused slots stay (0, 0).
constexpr int kUsedSlots[SelectWarBoard::kWarCount] = {10, 10, 15, 15};
// Indexed by war and 0-based slot, not by level number: level 23 is war 2, slot 2, at (712, 400).
// kUsedSlots must match the filled part of each row, since LevelPoint trusts it to tell points
// from padding.
constexpr int kLevelPoints[SelectWarBoard::kWarCount][15][2] = {
    {{675, 320}, {790, 290}, {694, 124}, {980, 176}, {1102, 324}, {1410, 406}, {1300, 304}, {1236, 146},
     {1484, 222}, {1804, 240}},
    {{680, 450}, {716, 280}, {856, 330}, {842, 474}, {1046, 474}, {1000, 334}, {1244, 174}, {1484, 150},
     {1658, 248}, {1802, 390}},
    {{680, 136}, {718, 236}, {712, 400}, {872, 250}, {1052, 230}, {1024, 350}, {922, 422}, {1126, 480},
     {1192, 330}, {1162, 172}, {1338, 146}, {1348, 320}, {1390, 416}, {1514, 416}, {1668, 348}},
    {{672, 474}, {892, 418}, {736, 330}, {878, 280}, {1018, 364}, {1124, 280}, {1198, 406}, {1348, 484},
     {1530, 446}, {1402, 340}, {1342, 172}, {1468, 118}, {1570, 200}, {1700, 240}, {1828, 188}},
};
// Pictures of each war: the card (wide and standard screens), the award title and the map halves.
struct WarPictures {
    const char* wideCard;
    const char* card;
    const char* awardTitle;
    const char* mapFirstHalf;
    const char* mapSecondHalf;
};
constexpr WarPictures kWarPictures[SelectWarBoard::kWarCount] = {
    {"warselect/card1b", "warselect/card1s", "warselect/card1Title", "warselect/map1a", "warselect/map1b"},
    {"warselect/card2b", "warselect/card2s", "warselect/card2Title", "warselect/map2a", "warselect/map2b"},
    {"warselect/card3b", "warselect/card3s", "warselect/card3Title", "warselect/map3a", "warselect/map3b"},
    {"warselect/card4b", "warselect/card4s", "warselect/card4Title", "warselect/map4a", "warselect/map4b"},
};
// Both tables are indexed by war, so clearing war 2 is worth 15 gold and 15000 silver.
constexpr int kAwardGold[SelectWarBoard::kWarCount] = {5, 10, 15, 20};
constexpr int kAwardSilver[SelectWarBoard::kWarCount] = {500, 3500, 15000, 35000};

// Star k (1..5) of a level: its lit picture and its offset from star 1.
constexpr const char* kLitStars[5] = {"warselect/starR", "warselect/starG", "warselect/starB", "warselect/starP",
                                      "warselect/starY"};
// The offsets form a shallow arc 80 units wide with star 3 at its top.
constexpr float kStarOffsets[5][2] = {{0, 0}, {20, 15}, {40, 20}, {60, 15}, {80, 0}};

// Layout of the board, in design units.
constexpr float kMapBottom = 80;         // the war map's lower edge
constexpr float kMapHeightMargin = 110;  // window height - map height
// Badge offsets in card points, x counted from the card's centre and y from its lower edge.
constexpr float kBadgeX = -11, kBadgeY = 55;
constexpr float kReplayInset = 16;
// Offset of star 1 from the level point. Half the arc's width to the left, -40, puts star 3
// straight above the point; the current level's stars sit 20 units higher than the others.
constexpr float kStarsX = -40, kStarsY = 30, kCurrentStarsY = 50;
constexpr int kTutorialFirstLevelStep = 4;

const engine::Vec2 kTeachPoint{730, 520};
const engine::Vec2 kGetButtonAt{325, 65};
const engine::Vec2 kSilverIconAt{200, 260}, kGoldIconAt{200, 170};
const engine::Vec2 kSilverDigitsAt{360, 260}, kGoldDigitsAt{360, 170};

// Returned by reference, so callers can both read the slot and empty it. An empty slot makes the
// next GetInstance build a fresh board.
engine::RefPtr<SelectWarBoard>& instanceSlot() {
    static engine::RefPtr<SelectWarBoard> s_instance;
    return s_instance;
}

// The highest war whose opening sound played when the board was left this run (not saved).
unsigned& soundedWarId() {
    static unsigned s_war = 0;
    return s_war;
}

// The award board's dim layer: modal like the message box (priority -129, every touch claimed);
// its own menu registers after it at the same priority and so is asked first.
class AwardDialogLayer : public engine::LayerColor {
public:
    static AwardDialogLayer* create() { return engine::createAutoreleased<AwardDialogLayer>(); }
    bool init() override {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        if (!initWithColor({0, 0, 0, 150}, win.width, win.height)) return false;
        setTouchEnabled(true);
        return true;
    }
    // The last argument claims the touch, so with ccTouchBegan returning true nothing registered
    // behind the dim layer gets it.
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, MyMenu1::kTouchPriority, true);
    }
    bool ccTouchBegan(engine::Touch*) override { return true; }
};

// The war whose award's gold change is in flight, or -1; kept apart from the board, which may be
// rebuilt before the reply comes.
int& pendingAwardWar() {
    static int s_war = -1;
    return s_war;
}

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

// Asks the tutorial whether it forbids this action. The flag starts as false, so the action goes
// ahead unless the tutorial sets it.
bool vetoed(int code) {
    bool veto = false;
    CTeachingMgr::instance()->OnTownSceneWarSelect(code, veto);
    return veto;
}

// A null sender, or one that is not a node, gives kNoTag instead of a crash, because dynamic_cast
// yields null for both.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : engine::Node::kNoTag;
}

engine::MenuItemImage* imageItem(const std::string& normal, const std::string& pressed,
                                 engine::MenuItem::Callback callback) {
    return engine::MenuItemImage::create(normal, pressed, std::move(callback), true);
}

}  // namespace

// Builds the board on demand and installs the award hook along with it. The hook captures nothing
// and looks the board up when the reply lands, so installing it again for a rebuilt board leaves
// no pointer to the old one.
SelectWarBoard* SelectWarBoard::GetInstance() {
    engine::RefPtr<SelectWarBoard>& slot = instanceSlot();
    if (!slot) {
        auto* board = new SelectWarBoard();
        board->init();
        // adopt takes over the reference that new created; counting another one would keep the
        // board alive after the slot is reset.
        slot = engine::RefPtr<SelectWarBoard>::adopt(board);
        // The award's confirmation goes to whichever board is current when it lands, so it is
        // not lost with a board that closed or was rebuilt meanwhile.
        MsgReqRes::GetInstance()->Hooks().warAwardDone = [](uint32_t money) { GetInstance()->GetAwardDone(money); };
    }
    return slot.get();
}

SelectWarBoard::SelectWarBoard() = default;

// The slot holds the board, so a board goes only when the slot lets it go.
void SelectWarBoard::DestroyInstance() {
    // Cleared while the slot still holds the board: leaving the parent may drop the only other
    // reference, and the clearing still has to touch members afterwards.
    if (SelectWarBoard* board = instanceSlot().get()) board->SelectWarBoardClear();
    instanceSlot().reset();
    pendingAwardWar() = -1;
    soundedWarId() = 0;
}

SelectWarBoard::~SelectWarBoard() = default;

bool SelectWarBoard::init() { return engine::Layer::init(); }

// Together with CurWarChapters this gives a war's level range: war 2 has 20 levels before it and
// ends at 35, so its slots 0 to 14 are levels 21 to 35. Neighbouring wars must join without a gap,
// as here 20 ends war 1 and precedes war 2.
int SelectWarBoard::BeforeChapters(int war) {
    constexpr int before[kWarCount] = {0, 10, 20, 35};
    return war >= 0 && war < kWarCount ? before[war] : 0;
}

int SelectWarBoard::CurWarChapters(int war) {
    constexpr int last[kWarCount] = {10, 20, 35, 50};
    return war >= 0 && war < kWarCount ? last[war] : 0;
}

// The slot check uses the war's own count, so slot 10 of war 0 gives (0, 0) although the table row
// has room for 15.
engine::Vec2 SelectWarBoard::LevelPoint(int war, int slot) {
    if (war < 0 || war >= kWarCount || slot < 0 || slot >= kUsedSlots[war]) return {};
    return {float(kLevelPoints[war][slot][0]), float(kLevelPoints[war][slot][1])};
}

int SelectWarBoard::AwardGold(int war) { return war >= 0 && war < kWarCount ? kAwardGold[war] : 0; }
int SelectWarBoard::AwardSilver(int war) { return war >= 0 && war < kWarCount ? kAwardSilver[war] : 0; }

// Looks the menu up by tag each time instead of keeping a pointer, so it gives null before
// ShowPanel has run and after the board was cleared. Callers have to check for that.
engine::Node* SelectWarBoard::cardMenu() const {
    engine::Node* centre = getChildByTag(TAG_CENTRE_LAYER);
    return centre ? centre->getChildByTag(TAG_CARD_MENU) : nullptr;
}

engine::Node* SelectWarBoard::getCard(int war) const {
    engine::Node* menu = cardMenu();
    return menu && war >= 0 && war < kWarCount ? menu->getChildByTag(TAG_FIRST_CARD + war) : nullptr;
}

// Four cards and five equal gaps fill the window, with x = 0 at its centre. In a 1024 wide window
// with cards 200 wide on screen the gap is (1024 - 800) / 5 = 44.8, and card 0 starts at -400 -
// 67.2 = -467.2, which is one gap in from the window's left edge at -512.
float SelectWarBoard::cardRowX(int index) const {
    const float w = m_cardSize.width * m_fCardScale;
    return float(index - 2) * w + (float(index) - 1.5f) * m_fCardGap;
}

// The war map starts one window width to the right inside the drag layer, so at this x its left
// edge meets the window's left edge.
int SelectWarBoard::dragMaxX() const { return int(-winSize().width); }

// The x at which the map's right edge meets the window's right edge, taking both halves to be as
// wide as the first. With a 1024 window and halves 819.2 wide on screen, span is int(1024 +
// 1638.4) = 2662 and the bound is -1638, against a maximum of -1024. Without a map both bounds are
// equal.
int SelectWarBoard::dragMinX() const {
    engine::Sprite* map = m_pWarMap.get();
    if (!map) return dragMaxX();
    const float width = winSize().width;
    const int span = int(width + 2 * map->getContentSize().width * map->getScaleX());
    // A map narrower than the window cannot move: the bounds meet instead of crossing.
    return std::min(int(width - float(span)), dragMaxX());
}

// ---- The card screen ------------------------------------------------------------------------

void SelectWarBoard::ShowPanel(float t) {
    const CLowTexture lowTextures;
    const engine::Size win = winSize();
    // A repeated call starts from an empty board, so the tags looked up later find the new nodes
    // and not leftovers.
    removeAllChildren();

    m_pDragLayer = JDragLayer::create();
    if (auto* firstHalf = engine::Sprite::create("warselect/map1a", true)) {
        firstHalf->setAnchorPoint({0, 0});
        firstHalf->setPosition({0, 0});
        ViewScaleTool::FullScreenByHeight(firstHalf);
        if (auto* secondHalf = engine::Sprite::create("warselect/map1b", true)) {
            secondHalf->setAnchorPoint({0, 0});
            // The second half is a child of the first and is placed in its unscaled units, so the
            // scale set on the first half covers both without a seam.
            secondHalf->setPosition({firstHalf->getContentSize().width, 0});
            firstHalf->addChild(secondHalf);
        }
        m_pDragLayer->addChild(firstHalf);
    }
    addChild(m_pDragLayer.get(), 0, TAG_DRAG_LAYER);

    if (auto* background = engine::Sprite::create("warselect/selectbg", true)) {
        background->setAnchorPoint({0, 0});
        background->setPosition({0, 0});
        const engine::Size size = background->getContentSize();
        // The background is stretched to the window on each axis separately, measured against a
        // 1024 by 768 design.
        background->setScaleX(win.width / 1024);
        background->setScaleY(win.height / 768);
        m_fCardRowY = size.height / 2;
        if (auto* title = engine::Sprite::create("warselect/warselectTitle", true)) {
            title->setPosition({size.width / 2, size.height - 50});
            // Undoes the uneven stretch for the title. In a 1280 by 768 window the background has
            // scales 1.25 and 1; the title gets 1 / 1.25 = 0.8 in x, and 0.8 times 1.25 is 1
            // again, the same as in y.
            title->setScaleX(1 / background->getScaleX() * background->getScaleY());
            background->addChild(title);
        }
        addChild(background);
    }

    // A layer whose origin is the window's centre. Card and button positions below are therefore
    // counted from the middle of the screen, which is what cardRowX expects.
    auto* centre = engine::Layer::create();
    centre->setPosition({win.width / 2, win.height / 2});
    addChild(centre, 0, TAG_CENTRE_LAYER);
    // Chooses the card and mask pictures: 1136 by 640 gives 1.775 and is wide, 1024 by 768 gives
    // 1.33 and is not.
    m_bWideScreen = double(win.width / win.height) > 1.6;

    // The card metrics come first: the back button is scaled like the cards.
    m_fCardScale = win.height / 768;
    const bool wide = m_bWideScreen;
    auto cardPicture = [wide](int war) { return std::string(wide ? kWarPictures[war].wideCard : kWarPictures[war].card); };
    // Card 0's picture supplies the size for the whole row, so the pictures of one screen kind
    // have to share a width. If it fails to load, the previous size stays in use.
    if (engine::Texture2D* card = engine::TextureCache::getInstance().addImage(cardPicture(0), true))
        m_cardSize = card->contentSize();
    // The space left over by the four scaled cards, shared by the three gaps between them and the
    // two at the edges.
    m_fCardGap = (win.width - 4 * m_cardSize.width * m_fCardScale) / 5;

    auto* menu = MyMenu1::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition({0, 0});
    if (auto* back = imageItem("warselect/backTownBtn", "warselect/backTownBtn",
                               [this](engine::Ref* sender) { BackToTownCallBack(sender); })) {
        // Anchored at its lower right corner, so the margin is kept from the window's lower right
        // corner whatever the button's scale.
        back->setAnchorPoint({1, 0});
        back->setPosition({win.width / 2 - uiparts::kEdgeMargin, uiparts::kEdgeMargin - win.height / 2});
        back->setScale(m_fCardScale);
        menu->addChild(back);
    }
    centre->addChild(menu, 1, TAG_CARD_MENU);

    // The index of the war being fought: higher ones are locked, lower ones are finished. All the
    // card decorations follow from this comparison.
    const int openWar = ConfigData::GetInstance()->getCurrentBattle();
    for (int war = 0; war < kWarCount; ++war) {
        auto* card = imageItem(cardPicture(war), cardPicture(war),
                               [this](engine::Ref* sender) { WarSelectCallBack(sender); });
        if (!card) continue;
        // Anchored at the middle of the left edge, because cardRowX returns left edges and y = 0
        // is the window's centre line.
        card->setAnchorPoint({0, 0.5f});
        card->setScale(m_fCardScale);
        card->setPosition({cardRowX(war), 0});
        menu->addChild(card, 0, TAG_FIRST_CARD + war);
        addCardDecorations(card, war, openWar);
    }

    // The board starts one window width to the right, and its whole tree is in place before the
    // move begins.
    setPosition({win.width, 0});
    runAction(engine::MoveTo::create(t, {0, 0}));
}

// Dresses a card by its state. With openWar 1, war 0 loses its badge and gets an award button if
// the award is unclaimed, war 1 keeps the badge, and wars 2 and 3 keep the badge under a mask and
// get no buttons. Wars 0 and 1 also get the comic replay button once the tutorial is over.
void SelectWarBoard::addCardDecorations(engine::Node* card, int war, int openWar) {
    const engine::Size size = card->getContentSize();
    const engine::Vec2 j{size.width / 2 + kBadgeX, kBadgeY};
    if (auto* badge = engine::Sprite::create("warselect/cardBtn2", true)) {
        badge->setAnchorPoint({0.5f, 0});
        badge->setPosition(j);
        card->addChild(badge, 0, TAG_CARD_BADGE);
    }
    if (war > openWar) {
        if (auto* mask = engine::Sprite::create(m_bWideScreen ? "warselect/cardmask5" : "warselect/cardmask", true)) {
            mask->setPosition({size.width / 2 - 10, size.height / 2 + 10});
            card->addChild(mask, 0, TAG_CARD_MASK);
        }
        return;
    }
    if (!CTeachingMgr::instance()->IsTownSceneTutorialProgress()) {
        if (auto* replay = imageItem("warselect/cartoonReplay", "warselect/cartoonReplayCur",
                                     [this](engine::Ref* sender) { replayCartoon(sender); })) {
            // Counted from 100 so that replayCartoon can recover the war: tag 102 is war 2.
            replay->setTag(TAG_FIRST_REPLAY + war);
            replay->setScale(1.2f);
            // At the card's top left under its painted title, which it must leave readable.
            replay->setAnchorPoint({0, 1});
            replay->setPosition({kReplayInset, size.height - kCardTitleBand});
            // The button needs a menu of its own to receive taps. With that menu at (0, 0),
            // positions are still plain card points.
            auto* replayMenu = MyMenu1::create({replay});
            replayMenu->setPosition({0, 0});
            card->addChild(replayMenu, 1);
        }
    }
    if (war >= openWar) return;
    // A finished war makes room for the award button, which stands 40 units above the badge's
    // place.
    card->removeChildByTag(TAG_CARD_BADGE);
    if (ConfigData::GetInstance()->IsAwardGet(war)) return;
    if (auto* award = imageItem("warselect/awardBtn2", "warselect/awardBtn2",
                                [this](engine::Ref* sender) { DoneAwardCallBack(sender); })) {
        // The same number as the card's tag, so DoneAwardCallBack reads the war from it directly.
        // It does not clash in getCard, because this item lives in the card's inner menu and not
        // in the card menu.
        award->setTag(TAG_FIRST_CARD + war);
        award->setAnchorPoint({0.5f, 0});
        award->setPosition(j + engine::Vec2(0, 40));
        auto* awardMenu = MyMenu1::create({award});
        awardMenu->setPosition({0, 0});
        card->addChild(awardMenu, 0, TAG_AWARD_MENU);
    }
}

// Empties the board but leaves it in the instance slot, so the next ShowPanel fills the same
// object again. The caller needs a reference of its own, or the slot's, to go on using the board
// after removeFromParent.
void SelectWarBoard::SelectWarBoardClear() {
    m_bMapIsShow = false;
    // Switched off first, so the card menu takes no further tap while it is being taken apart.
    if (auto* menu = dynamic_cast<engine::Menu*>(cardMenu())) menu->setEnabled(false);
    removeFromParent();
    removeAllChildren();
    m_pDragLayer.reset();
}

// ---- Choosing a war ---------------------------------------------------------------------------

void SelectWarBoard::WarSelectCallBack(engine::Ref* sender) {
    const int tag = tagOf(sender);
    // The tutorial is asked here about the first card alone, with a different code depending on
    // whether a map is open. A veto leaves the saved map position untouched.
    if (tag == TAG_FIRST_CARD &&
        vetoed(m_bMapIsShow ? CTeachingMgr::WarSelect_FirstCardWithMap : CTeachingMgr::WarSelect_FirstCard))
        return;
    ConfigData::GetInstance()->SetMapPos({0, 0});
    WarSelect(tag, GameConfig::PANEL_CHANGE_TIME);
}

void SelectWarBoard::WarSelect(int cardTag, float t) {
    // With a map open the visible card works as a close button, whichever tag came in.
    if (m_bMapIsShow) {
        if (!vetoed(CTeachingMgr::WarSelect_CardWithMap)) CloseMapCallBack();
        return;
    }
    const int war = cardTag - TAG_FIRST_CARD;
    const int openWar = ConfigData::GetInstance()->getCurrentBattle();
    // A locked war leaves m_iCurWar as it was, so later steps cannot pick it up.
    if (war > openWar) {
        CSound::GetInstance()->PlaySound(kRefusedSound);
        return;
    }
    // A slide time of zero means the map is opened at once by code and not by a tap, so no click
    // is heard.
    if (std::fabs(t) > 0.000002f) CSound::GetInstance()->PlaySound(kClickSound);
    m_fSlideTime = t;
    m_iCurWar = war;
    // A newly opened war plays its comic first, but only the war that was announced: an older
    // card opens its map and keeps the announcement for the new war.
    if (war == 0 || t == 0 || !GameConfig::IsCurWarNew || war != openWar) {
        ShowWarMap(war, t);
        return;
    }
    // Keeps the board alive to the end of this method. Leaving the parent and emptying the slot
    // could otherwise destroy it while its own button callback is still running.
    engine::RefPtr<SelectWarBoard> keep(this);
    removeFromParent();
    instanceSlot().reset();
    BattleCartoonEvent* event = BattleCartoonEvent::create();
    event->eventName = BattleCartoonEvent::SHOW_BATTLE_CARTOON;
    event->cartoonIndex = war;
    // Lowered before the event goes out, so the next pick of this war opens its map instead of
    // playing the comic again.
    GameConfig::IsCurWarNew = false;
    engine::NotificationCenter::getInstance().postNotification(BattleCartoonEvent::SHOW_BATTLE_CARTOON, event);
}

// Gathers all the cards at the leftmost place, builds the map and slides the drag layer to it, all
// over the same t seconds. It does nothing unless the card screen stands, since it needs the card
// menu and the chosen card.
void SelectWarBoard::ShowWarMap(int war, float t) {
    if (war < 0 || war >= kWarCount) return;
    engine::Node* menu = cardMenu();
    engine::Node* chosen = getCard(war);
    if (!menu || !chosen) return;
    menu->reorderChild(chosen, 10);
    menu->reorderChild(chosen, 0);
    for (int i = 0; i < kWarCount; ++i) {
        if (engine::Node* card = getCard(i)) card->runAction(engine::MoveTo::create(t, {cardRowX(0), 0}));
    }
    // Raised before the timer is set. CloseMapCallBack lowers it, so a close during the slide
    // turns the pending hide into a no-op and the cards stay visible.
    m_bHideOtherCards = true;
    scheduleOnce("delayUnvisibleCards", [this](float) { delayUnvisibleCards(); }, t);
    m_bMapIsShow = true;
    // Runs after m_bMapIsShow is set and before the drag layer moves, so the map is already in
    // place when it slides into view.
    TableViewShow();
    if (m_pDragLayer)
        m_pDragLayer->runAction(engine::MoveTo::create(t, {-winSize().width, m_pDragLayer->getPositionY()}));
}

void SelectWarBoard::delayUnvisibleCards() {
    if (!m_bHideOtherCards) return;
    for (int i = 0; i < kWarCount; ++i) {
        if (engine::Node* card = getCard(i)) card->setVisible(i == m_iCurWar);
    }
}

// Plays the opening backwards: the drag layer returns to x = 0 and the cards spread to their own
// places. The map node and m_bMapIsShow live on until DelayDo, so a tap during the slide is still
// handled as one with a map open.
void SelectWarBoard::CloseMapCallBack() {
    if (!m_pDragLayer) return;
    // Dragging is stopped first, so that a finger on the map does not work against the move back.
    m_pDragLayer->forbidDrag();
    m_pDragLayer->runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {0, m_pDragLayer->getPositionY()}));
    for (int i = 0; i < kWarCount; ++i) {
        engine::Node* card = getCard(i);
        if (!card) return;
        card->setVisible(true);
        card->runAction(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {cardRowX(i), 0}));
    }
    m_bHideOtherCards = false;
    scheduleOnce("DelayDo", [this](float) { DelayDo(); }, GameConfig::PANEL_CHANGE_TIME);
}

// Runs when the closing slide has ended and the map is off screen; removing it earlier would leave
// a hole in the moving picture. From here on a card tap opens a map again.
void SelectWarBoard::DelayDo() {
    if (engine::Sprite* map = m_pWarMap.get()) map->removeFromParent();
    m_pWarMap.reset();
    m_pLevelMenu.reset();
    m_bMapIsShow = false;
}

// ---- The level map ----------------------------------------------------------------------------

void SelectWarBoard::TableViewShow(engine::Ref*) {
    const int war = m_iCurWar;
    if (war < 0 || war >= kWarCount || !m_pDragLayer) return;
    const engine::Size win = winSize();
    engine::Sprite* firstHalf = nullptr;
    engine::Sprite* secondHalf = nullptr;
    {
        // The scope limits the 16-bit format to the two large map pictures. RGB565 has no alpha
        // channel, so the level points and stars loaded further down must stay outside these
        // braces.
        const engine::ScopedPixelFormat opaque(engine::PixelFormat::RGB565);
        firstHalf = engine::Sprite::create(kWarPictures[war].mapFirstHalf, true);
        secondHalf = engine::Sprite::create(kWarPictures[war].mapSecondHalf, true);
    }
    // Checked before the old map is removed, so a failed load leaves the earlier map in place.
    if (!firstHalf || !secondHalf) return;
    if (engine::Sprite* old = m_pWarMap.get()) old->removeFromParent();
    // A weak reference: the drag layer owns the map, and this pointer follows it without keeping
    // it alive.
    m_pWarMap = firstHalf;
    ViewScaleTool::SetScaleByHeight(firstHalf, win.height - kMapHeightMargin);
    firstHalf->setAnchorPoint({0, 0});
    secondHalf->setAnchorPoint({0, 0});

    // One window width to the right of the drag layer's origin, hence out of sight until the layer
    // moves to -width.
    firstHalf->setPosition({win.width, kMapBottom});
    secondHalf->setPosition({firstHalf->getContentSize().width, 0});
    firstHalf->addChild(secondHalf);
    m_pDragLayer->addChild(firstHalf);
    // Tells the tutorial where to point. The map must already hang in the drag layer for the
    // conversion to count the layer's position; with the layer still at 0 in a 1024 window, the
    // slide adds -1024 to give the final place.
    if (CTeachingMgr::instance()->GetCurTownSceneStep() == kTutorialFirstLevelStep) {
        // Where the point will stand once the map has slid in (the drag layer at -window width).
        const engine::Vec2 slide{-win.width - m_pDragLayer->getPositionX(), 0};
        engine::NotificationCenter::getInstance().postNotification(
            "changeFirstLevelTeachP",
            engine::Boxed<engine::Vec2>::create(firstHalf->convertToWorldSpace(kTeachPoint) + slide));
    }

    // The bounds read the map's width and scale through m_pWarMap, so they can be computed only
    // after both have been set.
    m_pDragLayer->setDragMode(JDragLayer::kDragHorizontal, true, 0, 0, dragMinX(), dragMaxX());
    m_pDragLayer->allowDrag();

    // At (0, 0) on the map, so the items in it use the same map points as the plain sprites beside
    // it.
    auto* levels = engine::Menu::create();
    levels->setPosition({0, 0});
    m_pLevelMenu = levels;
    firstHalf->addChild(levels, 0, TAG_LEVEL_MENU);

    // Turns slots into level numbers. War 1 has before = 10 and last = 20, so slots 0 to 9 are
    // levels 11 to 20; with open = 13, levels 11 and 12 show as fought, 13 as current and 14 to 20
    // as locked.
    const int before = BeforeChapters(war);
    const int last = CurWarChapters(war);
    const int open = ConfigData::GetInstance()->GetCurChapterOpen();
    for (int slot = 0; slot < last - before; ++slot) {
        const int level = before + slot + 1;
        if (level < open) addLevelPoint(level, slot, "warselect/alfightpoint", true, kStarsY);
        else if (level == open) addLevelPoint(level, slot, "warselect/curfightpoint", true, kCurrentStarsY);
        else addLevelPoint(level, slot, "warselect/lockfightpoint", false, kStarsY);
    }
}

void SelectWarBoard::addLevelPoint(int level, int slot, const char* picture, bool tappable, float starRise) {
    engine::Sprite* map = m_pWarMap.get();
    engine::Menu* menu = m_pLevelMenu.get();
    const engine::Vec2 at = LevelPoint(m_iCurWar, slot);
    auto* point = engine::Sprite::create(picture, true);
    if (!map || !menu || !point) return;
    // An open level becomes a menu item whose tag is the level number, which AttackCallBack reads
    // back. A locked one is a bare sprite on the map and so cannot be tapped.
    if (tappable) {
        auto* item = engine::MenuItemSprite::create(point, nullptr,
                                                    [this](engine::Ref* sender) { AttackCallBack(sender); });
        item->setPosition(at);
        menu->addChild(item, 0, level);
    } else {
        point->setPosition(at);
        map->addChild(point, 0, level);
    }
    // The stars hang on the map and not on the point, so they are placed in map units. A fought
    // level at (675, 320) has star 1 at (635, 350) and star 3 at (675, 370).
    ShowChaptersStar(map, level, at + engine::Vec2(kStarsX, starRise));
}

// The stars are separate flags and not a count, so a level can show star 3 lit while star 2 is
// grey.
void SelectWarBoard::ShowChaptersStar(engine::Node* parent, int level, engine::Vec2 at) {
    if (!parent) return;
    const ConfigData* profile = ConfigData::GetInstance();
    for (int k = 1; k <= 5; ++k) {
        const char* picture = profile->GetStarState(level, k) ? kLitStars[k - 1] : "warselect/starN";
        if (auto* star = engine::Sprite::create(picture, true)) {
            star->setPosition(at + engine::Vec2(kStarOffsets[k - 1][0], kStarOffsets[k - 1][1]));
            parent->addChild(star);
        }
    }
}

// ---- Starting a battle --------------------------------------------------------------------------

void SelectWarBoard::AttackCallBack(engine::Ref* sender) {
    CSound::GetInstance()->PlaySound(kClickSound);
    if (vetoed(CTeachingMgr::WarSelect_Attack)) return;
    ConfigData* profile = ConfigData::GetInstance();
    CAllInfoData* data = CAllInfoData::instance();
    // An ordinary battle takes its level from the tapped point, a rush battle takes its stage from
    // the profile. Endless mode wins if both flags are set, and then neither the chosen level nor
    // the attack flag is changed here.
    if (!GameConfig::IsEndlessMode && !GameConfig::IsRushMode) {
        const int level = tagOf(sender);
        // The flag is shared and outlives a battle, so it is cleared before the lookup. A missing
        // record then means an ordinary level and not whatever the last battle was.
        GameConfig::IsAttackMode = false;
        profile->setCurChoose(uint32_t(level));
        m_iChooseLevel = level;
        const CKrLevelInfo* record =
            data->GetBattleLevelDataInfo(ConfigData::GetWarId(level), ConfigData::GetCurWarChapter(level));
        if (record && record->IsAttackLevel()) GameConfig::IsAttackMode = true;
    } else if (GameConfig::IsRushMode && !GameConfig::IsEndlessMode) {
        GameConfig::IsAttackMode = false;
        const int stage = profile->getLevelRushID();
        profile->setCurChoose(uint32_t(stage));
        const CKrLevelInfo* record = data->GetBattleLevelDataInfo(GameConfig::RUSH_BATTLE_ID, stage);
        if (record && record->IsAttackLevel()) GameConfig::IsAttackMode = true;
    }
    // Continuing an endless run skips the preparation scene and goes straight to the fight. The
    // endless data is consulted only when that mode is on.
    const bool continueEndless =
        GameConfig::IsEndlessMode && EndlessData::GetInstance()->GetEndlessModeType() == ENDLESS_CONTINUE;
    fadeToScene(LoadingScene::scene(continueEndless ? LoadingScene::SCENE_TYPE_FIGHT : LoadingScene::SCENE_TYPE_PREWAR));
}

// ---- The chapter-clear award ----------------------------------------------------------------------

void SelectWarBoard::DoneAwardCallBack(engine::Ref* sender) {
    int tag = tagOf(sender);
    // With a map open the war shown counts, not the sender's tag. Its award must be due: the war
    // lies before the current one and is not yet claimed.
    if (m_bMapIsShow) {
        if (m_iCurWar >= ConfigData::GetInstance()->getCurrentBattle() ||
            ConfigData::GetInstance()->IsAwardGet(m_iCurWar))
            return;
        tag = m_iCurWar + TAG_FIRST_CARD;
    }
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "领取奖励需要连接网络！");
        return;
    }
    openAwardBoard(tag);
}

// Builds the award window for one war from a card tag of 4 to 7. An older window is closed first,
// so two never lie on top of each other.
void SelectWarBoard::openAwardBoard(int cardTag) {
    const int war = cardTag - TAG_FIRST_CARD;
    if (war < 0 || war >= kWarCount) return;
    closeAwardBoard();
    const engine::Size win = winSize();
    auto* dialog = AwardDialogLayer::create();
    auto* board = engine::Sprite::create("warselect/awardbg", true);
    if (!dialog || !board) return;
    board->setPosition({win.width / 2, win.height / 2});
    dialog->addChild(board, 0, 1);
    if (auto* title = engine::Sprite::create(kWarPictures[war].awardTitle, true)) {
        title->setPosition({board->getContentSize().width / 2, board->getContentSize().height - 30});
        board->addChild(title);
    }
    auto* menu = MyMenu1::create();
    menu->setPosition({0, 0});
    board->addChild(menu, 0, 2);
    if (auto* close = imageItem("CommonUI/closenew", "CommonUI/closecur", [this](engine::Ref*) {
            CSound::GetInstance()->PlaySound(kCloseSound);
            closeAwardBoard();
        })) {
        close->setPosition({board->getContentSize().width - 20, board->getContentSize().height - 20});
        menu->addChild(close);
    }
    if (auto* get = imageItem("warselect/GetBtn", "warselect/GetBtnCur", [this](engine::Ref* sender) { GetAward(sender); })) {
        // Carries the card tag on to GetAward, which derives the war from it again.
        get->setTag(cardTag);
        get->setPosition(kGetButtonAt);
        menu->addChild(get);
    }
    // Adds one icon with its amount; the digits argument picks the number style, here one for
    // silver and another for gold.
    auto addAmount = [board](const char* icon, engine::Vec2 iconAt, int amount, int digits, engine::Vec2 digitsAt) {
        if (auto* sprite = engine::Sprite::create(icon, true)) {
            sprite->setPosition(iconAt);
            board->addChild(sprite);
        }
        auto* number = NumberSprite::create(std::to_string(amount), digits, true);
        number->setPosition(digitsAt);
        board->addChild(number);
    };
    addAmount("CommonUI/Silver", kSilverIconAt, AwardSilver(war), NUMBER_TYPE_NORMAL, kSilverDigitsAt);
    addAmount("CommonUI/Gold", kGoldIconAt, AwardGold(war), NUMBER_TYPE_YELLOW, kGoldDigitsAt);
    // Order 20 puts the window above the card screen, whose layers were added at order 0.
    addChild(dialog, 20);
    m_pAwardBoard = dialog;
    m_bAwardDialogOpen = true;
    m_bAwardRequested = false;
}

// Can be called with no window open: the weak reference is then null and nothing is removed. It
// does not withdraw a request already sent, so a reply arriving later still pays.
void SelectWarBoard::closeAwardBoard() {
    if (engine::Node* dialog = m_pAwardBoard.get()) dialog->removeFromParent();
    m_pAwardBoard.reset();
}

// Sends the request and pays nothing yet. getCard doubles as the range check, since it gives null
// for a war outside 0 to 3.
void SelectWarBoard::GetAward(engine::Ref* sender) {
    if (!m_bAwardDialogOpen || m_bAwardRequested) return;
    const int tag = tagOf(sender);
    const int war = tag - TAG_FIRST_CARD;
    if (!getCard(war) || ConfigData::GetInstance()->IsAwardGet(war)) return;
    m_iAwardTag = tag;
    m_bAwardRequested = true;
    // The war and the silver are stored before the request goes out, because GetAwardDone takes
    // both from there and receives only the new gold balance as its argument.
    pendingAwardWar() = war;
    ConfigData::GetInstance()->SetAwardSilver(AwardSilver(war));
    GoldChangeWatch watch;
    // Refused or lost: Get asks again (on whichever board is current by then).
    watch.onFailed = [] {
        pendingAwardWar() = -1;
        GetInstance()->m_bAwardRequested = false;
    };
    MsgReqRes::GetInstance()->ReqChangeGold(AwardGold(war), WAR_AWARD, 0, 0, std::move(watch));
    TalkingDataModel::GetInstance()->setCrtRewardGold(AwardGold(war), "领取通关奖励金条");
}

// Finishes the award on the current board, even one that is closed: without a parent or a card the
// display steps are skipped and the profile is still updated.
void SelectWarBoard::GetAwardDone(unsigned int gold) {
    ConfigData* profile = ConfigData::GetInstance();
    // Read and cleared at once, so a second reply finds -1 and pays nothing.
    const int war = pendingAwardWar();
    pendingAwardWar() = -1;
    // A late or repeated reply sets the server's gold but pays the silver and the flag only once.
    const bool pays = war >= 0 && war < kWarCount && !profile->IsAwardGet(war);
    // The total to display, computed before the coins are added. With 1200 silver and war 1's
    // award it is 1200 + 3500 = 4700; when nothing is due it is the present amount.
    const uint32_t silver = profile->getSilver() + uint32_t(pays ? profile->GetAwardSilver() : 0);
    if (engine::Node* town = getParent()) {
        if (engine::Node* ui = town->getChildByTag(2)) {
            if (auto* digits = dynamic_cast<NumberSprite*>(ui->getChildByTag(22))) digits->ChangeNumberString(std::to_string(gold));
            if (auto* digits = dynamic_cast<NumberSprite*>(ui->getChildByTag(20))) digits->ChangeNumberString(std::to_string(silver));
        }
    }
    closeAwardBoard();
    // Gold is replaced by the given balance, whereas silver below is added as an amount.
    profile->SetGold(gold);
    if (pays) {
        profile->AddCoin(profile->GetAwardSilver(), "战役通关奖励");
        profile->SetAwardGetSateTrue(war);
    }
    // Set back to zero only after AddCoin has read it, and before saving, so that the stored
    // profile holds no leftover silver to pay.
    profile->SetAwardSilver(0);
    profile->SaveConfig();
    profile->SaveConfig2();
    m_bAwardDialogOpen = false;
    m_bAwardRequested = false;
    // Takes the award button off the card so it cannot be opened again. If no war was pending,
    // getCard(-1) is null and nothing happens.
    if (engine::Node* card = getCard(war)) card->removeChildByTag(TAG_AWARD_MENU);
}

// ---- Comics and the way back ----------------------------------------------------------------------

void SelectWarBoard::replayCartoon(engine::Ref* sender) {
    // Read before the board is cleared, because clearing removes the very button that sent the
    // tap.
    const int tag = tagOf(sender);
    engine::Log::info("开场漫画:%d", tag);
    // The clearing detaches the board from its parent while this method still has work to do, so
    // an extra reference holds it until the return.
    engine::RefPtr<SelectWarBoard> keep(this);
    if (getChildByTag(TAG_CENTRE_LAYER)) SelectWarBoardClear();
    const int war = tag - TAG_FIRST_REPLAY;
    if (war < 0 || war >= kWarCount) return;
    BattleCartoonEvent* event = BattleCartoonEvent::create();
    event->eventName = BattleCartoonEvent::SHOW_BATTLE_CARTOON;
    event->cartoonIndex = war;
    engine::NotificationCenter::getInstance().postNotification(BattleCartoonEvent::SHOW_BATTLE_CARTOON, event);
}

void SelectWarBoard::BackToTownCallBack(engine::Ref*) {
    CSound::GetInstance()->PlaySound(kClickSound);
    // The button steps back one level at a time: with a map open it returns to the cards, and a
    // second press leaves for the town.
    if (m_bMapIsShow) {
        CloseMapCallBack();
        return;
    }
    m_bMapIsShow = false;
    // Asked before anything in the town is switched on again, so a veto leaves the card screen
    // exactly as it was.
    if (vetoed(CTeachingMgr::WarSelect_BackToTown)) return;
    if (auto* town = dynamic_cast<TownScene*>(getParent())) town->setCanTouch(true);
    engine::NotificationCenter::getInstance().postNotification("SwitchMenuStateEnable");
    ConfigData* profile = ConfigData::GetInstance();
    const unsigned war = unsigned(ConfigData::GetWarId(profile->GetCurChapterOpen()));
    // Plays the sound once for each rise of the open war. After it has played for war 2, further
    // exits stay quiet until the value passes 2 or DestroyInstance sets it back to 0.
    if (war > soundedWarId()) {
        CSound::GetInstance()->PlaySound(kWarOpenedSound);
        soundedWarId() = war;
    }
    // The board is cleared only when the slide has finished; clearing at once would make it vanish
    // instead of moving out.
    runAction(engine::Sequence::create(engine::MoveTo::create(GameConfig::PANEL_CHANGE_TIME, {winSize().width, 0}),
                                       engine::CallFunc::create([this] { SelectWarBoardClear(); }, this)));
}
