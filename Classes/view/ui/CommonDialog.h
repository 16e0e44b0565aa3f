// The town's one modal list board: the upgrade lists of soldiers, heroes, skills and
// fortifications, the endless ranking, the store and the war board's chapter awards. It dims the
// window, shows a board with its title, close button and (for upgrades and the store) the money
// bar, and hosts the card table. At most one is open; others reach it through GetInstance.
// The upgrade cards' builders live here too (CommonDialogCards.cpp); the child tags 100 to 116 of
// a card are what UpdateUpgrade rewrites in place.
#pragma once

#include "engine/LayerColor.h"
#include "engine/Ref.h"
#include "engine/TableViewCell.h"

#include <map>
#include <string>
#include <vector>

class CKrLevels;
class CKrLevelUpInfo;
class MyMenu1;
class TableViewTestLayer;
namespace engine {
class Sprite;
}

// Money kinds of the dialog's displays and of the upgrade operations.
enum UPDATE_MONEY_TYPE { UPDATE_GOLD = 1, UPDATE_SILVER = 2 };

// Board kinds; 5, 7, 9 and 10 have no opener, 11 and 12 are war-map rows of the card table.
enum DialogBoardKind {
    DIALOG_BARRACKS = 1,
    DIALOG_HEROES = 2,
    DIALOG_SKILLS = 3,
    DIALOG_FORTIFICATIONS = 4,
    DIALOG_WARDROBE = 5,
    DIALOG_RANK = 6,
    DIALOG_FRIENDS_RANK = 7,
    DIALOG_STORE = 8,
    DIALOG_ACHIEVEMENTS = 9,
    DIALOG_UNLOCK = 10,
    DIALOG_WAR_MAP = 11,
    DIALOG_WAR_MAP_SMALL = 12,
    DIALOG_CHAPTER_AWARD = 13,
};

// Layouts of a card's back.
enum TABLEVIEW_TAG { TABLEVIEW_SOLDIER = 1, TABLEVIEW_HERO = 2, TABLEVIEW_SKILL = 3, TABLEVIEW_FORTIFICATION = 4 };

class CommonDialog : public engine::LayerColor {
public:
    // Child tags of the board and of a card.
    enum Tag {
        kBoardTag = 1,
        kCloseMenuTag = 2,
        kHonorIconTag = 7,
        kGoldIconTag = 5,
        kSilverIconTag = 6,
        kHonorTag = 10,
        kGoldTag = 11,
        kSilverTag = 13,
        kFrontTag = 100,
        kBackTag = 101,
        kCostTag = 102,
        kCostIconTag = 103,
        kUpgradeButtonTag = 104,
        kLevelTag = 105,
        kBloodTag = 106,
        kHonorNeedTag = 107,
        kAttackTag = 108,
        kBackBloodTag = 109,
        kBackAttackTag = 110,
        kBackNextBloodTag = 111,
        kBackNextAttackTag = 112,
        kLockTag = 113,
        kBackText1Tag = 114,
        kBackText2Tag = 115,
        kBackNumberTextTag = 116,
    };
    static constexpr int kCloseSound = 1000009;
    // A ranking row: "N: name" from the left, then the caption of the score (clear of a name of
    // twelve letters) and the score.
    static constexpr float kRankNameX = 25, kRankTotalX = 380, kRankScoreX = 540, kRankBadgeX = 760, kRankRowY = 40;

    // The open dialog, or null.
    static CommonDialog* GetInstance();
    // The open dialog emptied for reuse, or a new one; the caller adds it and calls SetBoardBase.
    static CommonDialog* CreateDialog();
    // Forgets the open dialog without touching it (its owner is going away).
    static void SetInstanceNULL();
    // Closes the open dialog, if any.
    static void Close();

    ~CommonDialog() override;

    void SetBoardBase(const engine::Size& size, const std::string& background, const std::string& title, int kind);
    void SetBoardView(engine::Node* node, int kind);
    void ShowTownBuildDialog();
    void RankCallBack();
    void shopScrollView();
    void CleanDialogData();
    void DialogBoardClear();
    void DialogCloseCallBack();
    void UpdatePlayerGold();
    // The profile's silver into the silver number, as UpdatePlayerGold does for gold: no notice
    // posted, so the town's own refresh on "spendSilver" can call it.
    void UpdatePlayerSilver();
    // Writes the value ("%d") into the gold (1) or silver (2) number, then posts
    // "ServerResGoldUse" or "spendSilver".
    void UpdatePlayerMoney(int kind, int value);
    void UpdateUpgrade(int id, int gold, int silver, int level, const CKrLevels* row, int topLevel);

    void setOpenedFromTown(bool fromTown) { m_bOpenedFromTown = fromTown; }
    bool isOpenedFromTown() const { return m_bOpenedFromTown; }
    int getKind() const { return m_iKind; }
    float getScaleXFactor() const { return m_fScaleX; }
    float getScaleYFactor() const { return m_fScaleY; }
    engine::Sprite* getBoard() const { return m_pBoard.get(); }
    TableViewTestLayer* getCardTable() const { return m_pCardTable.get(); }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

    using CellMap = std::map<int, engine::WeakRef<engine::TableViewCell>>;
    static CellMap& getCellMap() { return m_CellMap; }
    static CellMap& getItemIDCellMap() { return m_ItemIDCellMap; }
    static std::vector<int>& getTouchCellList() { return m_TouchCellIndexList; }

    // Card builders (the card table calls them).
    static void SetScrollViewEach(engine::Node* layer, int kind, engine::TableViewCell* cell, unsigned index);
    static void CurCellShow(engine::TableViewCell* cell, unsigned index, int kind);
    static void ShowBarrackCell(engine::TableViewCell* cell, const CKrLevelUpInfo* record, int level);
    static void ShowSkillCell(engine::TableViewCell* cell, const CKrLevelUpInfo* record, int level);
    static void BackCellShow(engine::Sprite* back, int a, int b, int c, int d, int layout, const std::string& text1,
                             const std::string& text2);
    static void UpGradeInCell(engine::Sprite* front, bool maxed, int cost, int honorNeeded, bool unlocked, int id);
    static void LockCell(engine::Sprite* front, bool unlocked, int id);
    static void CurCellShop(engine::TableViewCell* cell, unsigned index);
    static void CurCellRank(engine::TableViewCell* cell, unsigned index);
    static void CurCellFriendsRank(engine::TableViewCell* cell);
    // The rank key that row `index` shows for a map of n entries, or 0 for an empty row.
    static int RankKeyForRow(std::size_t entries, unsigned index);

private:
    CommonDialog() = default;
    void addMaxedMarks(engine::Sprite* front, bool skillLike);
    void registerTouch(int priority);
    void unregisterTouch();

    engine::WeakRef<engine::Sprite> m_pBoard;
    bool m_bOpenedFromTown = false;
    engine::WeakRef<TableViewTestLayer> m_pCardTable;
    bool m_bCloseTouch = false;
    engine::WeakRef<MyMenu1> m_pCloseMenu;
    float m_fScaleY = 1;
    float m_fScaleX = 1;
    int m_iKind = 0;
    bool m_bTouchRegistered = false;

    static engine::RefPtr<CommonDialog> m_Instance;
    static CellMap m_CellMap;
    static CellMap m_ItemIDCellMap;
    static std::vector<int> m_TouchCellIndexList;
};
