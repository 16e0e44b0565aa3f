// The town's campaign navigator: four war cards that slide in over the town, the draggable
// level map of a chosen war with its level points and stars, the start of a battle, the
// one-time chapter-clear award and the replay of a war's opening comic.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <array>

class JDragLayer;

class SelectWarBoard : public engine::Layer {
public:
    // Node tags of the board's tree.
    enum Tag {
        TAG_DRAG_LAYER = 1,
        TAG_CENTRE_LAYER = 2,
        TAG_CARD_MENU = 3,
        TAG_FIRST_CARD = 4,  // cards of wars 0..3 carry 4..7
        TAG_CARD_MASK = 8,
        TAG_CARD_BADGE = 9,
        TAG_AWARD_MENU = 10,
        TAG_LEVEL_MENU = 13,
        TAG_FIRST_REPLAY = 100,  // comic-replay buttons of wars 0..3
    };
    static constexpr int kWarCount = 4;
    static constexpr int kSlotsPerWar = 30;
    // The band at the top of a war card that its picture paints the war's title in (card points).
    static constexpr float kCardTitleBand = 90;

    // The board, built on first use (and again after the new-war branch let it go).
    static SelectWarBoard* GetInstance();
    // Closes the board and forgets the run's award in flight and the war sounds played, as a new
    // run starts without them.
    static void DestroyInstance();
    ~SelectWarBoard() override;

    // Builds the card screen and slides the board in from the right over t seconds.
    void ShowPanel(float t);
    // Closes the board at once: no parent, no children.
    void SelectWarBoardClear();

    void WarSelectCallBack(engine::Ref* sender);
    void WarSelect(int cardTag, float t);
    void ShowWarMap(int war, float t);
    void delayUnvisibleCards();
    void CloseMapCallBack();
    void DelayDo();
    // Builds the level map of the chosen war; the table cell is ignored.
    void TableViewShow(engine::Ref* cell = nullptr);
    // The five stars of a level, star 1 at `at`.
    void ShowChaptersStar(engine::Node* parent, int level, engine::Vec2 at);
    // Starts a battle: a level point (its tag is the level), or the rush and endless panels.
    void AttackCallBack(engine::Ref* sender);

    void DoneAwardCallBack(engine::Ref* sender);
    void GetAward(engine::Ref* sender);
    // The server confirmed the award's gold change; `gold` is the player's new balance.
    void GetAwardDone(unsigned int gold);
    void replayCartoon(engine::Ref* sender);
    void BackToTownCallBack(engine::Ref* sender = nullptr);
    void setMapIsShow(bool shown) { m_bMapIsShow = shown; }

    // Levels before the war and the war's last level (0 for an index outside 0..3).
    static int BeforeChapters(int war);
    static int CurWarChapters(int war);
    // Map-space point of a level's slot; (0, 0) for an unused slot.
    static engine::Vec2 LevelPoint(int war, int slot);
    // Gold and silver of a war's chapter-clear award.
    static int AwardGold(int war);
    static int AwardSilver(int war);

    bool isMapShown() const { return m_bMapIsShow; }
    int getCurWar() const { return m_iCurWar; }
    int getChooseLevel() const { return m_iChooseLevel; }
    bool isWideScreen() const { return m_bWideScreen; }
    bool isAwardDialogOpen() const { return m_bAwardDialogOpen; }
    JDragLayer* getDragLayer() const { return m_pDragLayer.get(); }
    engine::Sprite* getWarMap() const { return m_pWarMap.get(); }
    engine::Menu* getLevelMenu() const { return m_pLevelMenu.get(); }
    // The card of war w (0..3), or null.
    engine::Node* getCard(int war) const;
    // The drag layer's x bounds while a map is shown.
    int dragMinX() const;
    int dragMaxX() const;

private:
    SelectWarBoard();
    bool init() override;

    engine::Node* cardMenu() const;
    // x of card i in the row (cards anchored at their left edge, the row centred on x = 0).
    float cardRowX(int index) const;
    void addCardDecorations(engine::Node* card, int war, int openWar);
    void addLevelPoint(int level, int slot, const char* picture, bool tappable, float starRise);
    // The award board: a touch-swallowing dim layer holding the award picture, its Get and close buttons.
    void openAwardBoard(int cardTag);
    void closeAwardBoard();

    engine::RefPtr<JDragLayer> m_pDragLayer;
    int m_iCurWar = -1;
    float m_fSlideTime = 0;
    bool m_bMapIsShow = false;
    bool m_bAwardDialogOpen = false;
    // A Get press of the open award board has been sent; a second press sends nothing.
    bool m_bAwardRequested = false;
    int m_iAwardTag = 0;
    int m_iChooseLevel = 0;
    bool m_bWideScreen = false;
    float m_fCardScale = 1.0f;
    engine::Size m_cardSize;
    float m_fCardGap = 0;
    float m_fCardRowY = 0;
    bool m_bHideOtherCards = true;
    engine::WeakRef<engine::Sprite> m_pWarMap;
    engine::WeakRef<engine::Menu> m_pLevelMenu;
    engine::WeakRef<engine::Node> m_pAwardBoard;
};
