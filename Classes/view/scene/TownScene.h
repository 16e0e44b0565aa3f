// The town: the hub between battles. The map with its four buildings, the currency bar and the
// honour count, the buttons to every town service, the chapter comics and the war board, and the
// static builders with which the battle and the pre-battle scene come back with a panel open.
#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <functional>
#include <string>

class SelectWarBoard;

// The menu-item tags of the town (also the list-dialog menu kinds).
enum TownSceneChildTag {
    TOWN_BARRACKS = 7,
    TOWN_HERO_HALL = 8,
    TOWN_SKILLS = 9,
    TOWN_FORTIFICATIONS = 10,
    TOWN_RANK = 11,
    TOWN_WARDROBE = 12,
    TOWN_ACHIEVEMENTS = 13,
    TOWN_SHOP = 14,
    TOWN_HONOR_BOARD = 15,
};

class TownScene : public engine::Layer {
public:
    // Tags other code relies on.
    static constexpr int kLayerTag = 1;       // the town layer in its scene
    static constexpr int kUiLayerTag = 2;     // on the town layer
    static constexpr int kMapTag = 3;         // on the town layer
    static constexpr int kWarBoardTag = 16;   // on the town layer
    static constexpr int kTownMenuTag = 4;    // on the UI layer
    static constexpr int kHonorTag = 18;      // on the UI layer
    static constexpr float kHonorDigitsGap = 8;  // between the honour plate and its count
    static constexpr int kSilverTag = 20;     // on the UI layer
    static constexpr int kGoldTag = 22;       // on the UI layer
    static constexpr int kListDialogTag = 35; // on the UI layer
    static constexpr int kEntryStoryTag = 36;  // the opening story, on the town layer
    static constexpr int kCartoonTag = 37;     // a chapter comic, on the town layer
    static constexpr int kStoryZ = 100;
    static constexpr int kCartoonZ = 100;
    static constexpr int kBuildingsMenuTag = 5;  // on the map
    static constexpr int kPlatesMenuTag = 6;     // on the map
    static constexpr float kTimeTickSeconds = 10;
    static constexpr const char* kMusic = "Music/TownSceneBg001.mp3";

    // What a list dialog of one menu kind is built on.
    struct DialogBoard {
        const char* background;
        const char* title;
        int dialogKind;
        float width;
        float height;
    };
    static DialogBoard DialogBoardFor(int menuKind);

    static engine::Scene* scene();
    static engine::Scene* BackToWarSelect(int curChoose);
    static engine::Scene* BackToLevelRush();
    static engine::Scene* BackToStore();
    static TownScene* create() { return engine::createAutoreleased<TownScene>(); }
    ~TownScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;

    void onUpdate(float dt);
    void setCanTouch(bool canTouch) { m_bCanTouch = canTouch; }
    bool canTouch() const { return m_bCanTouch; }
    void SetMenuState(bool enabled);
    void SwitchMenuStateEnable() { SetMenuState(true); }
    void SwitchMenuStateUnenable() { SetMenuState(false); }
    void updateGold();
    void updateSliverLable();

    // Service openers and closers.
    void onSignbtnClick();
    void onActivityBtnClick();
    void onActivityCacheXmlLoad();
    void onShouCHongClick();
    void menuInviteAwardsCallBack();
    void onLevelRushBtnClick();
    void EndlessMode();
    void onRank() { CreateMenuDialog(TOWN_RANK); }
    void onRemoveWebView();
    void onRemoveDialView();
    void removeShouTongBtn();
    void removeInvitedAwards();
    void RepeatUpdateServerGold();
    void RepeatUpdateServerGoldOver();

    // Tutorial, story and list view.
    void onTeachingCallback(int step);
    void onEntryStoryComplete();
    void setConfigDataMapPos(const engine::Vec2& offset);
    void playScrollViewSound(int listTag);

    // Navigation.
    void StartWarCallBack();
    void showBattleSelect();
    void replayCartoon(int warIndex);
    void onCartoonComplete();
    void MenuDialogCallBack(engine::MenuItem* item);
    void CreateMenuDialog(int menuKind);
    void showStore() { onDelayShowStore(); }
    void delayShowStore();
    void onDelayShowStore();
    void ShowShop() { CreateMenuDialog(TOWN_SHOP); }
    void BackLoginCallBack();
    void StopTownSceneEffect();

    // The war board while it is up on this town, else null.
    SelectWarBoard* warBoard() const;
    engine::Layer* uiLayer() const { return m_pUILayer.get(); }
    engine::Sprite* townMap() const { return m_pTownMap.get(); }
    // The war whose comic plays, or -1.
    int playingCartoon() const { return m_iCartoon; }
    // The menu kind of the open list dialog, 0 when none is open.
    int openDialogKind() const;

private:
    void build();
    // The currency bar, the shop buttons, the invitation icon and the start button (returned).
    engine::MenuItem* addCurrencyBar(engine::Menu* menu);
    void addRightButtons(engine::Menu* menu, engine::MenuItem* start);
    void AddTownSeneBuilding();
    void AddOneBuilding(engine::Menu* menu, const char* picture, engine::Vec2 at, int tag);
    void addMapEffects();
    void addMapEffect(const char* animation, const char* sheetFormat, int number, engine::Vec2 at, int tag);
    void observe(const char* name, std::function<void(engine::Ref*)> handler);
    void observeAll();
    void refreshDigits(int tag, const std::string& text);
    // True while a panel that swallows the town's taps is up (war board, list dialog, comic).
    bool panelOpen() const;
    // Puts the war board on the town: cleared, the menus off, slid in over `seconds`.
    SelectWarBoard* addWarBoard(float seconds);

    engine::WeakRef<engine::Layer> m_pUILayer;
    engine::WeakRef<engine::Sprite> m_pTownMap;
    engine::WeakRef<engine::MenuItem> m_pShouChongBtn;
    engine::WeakRef<engine::MenuItem> m_pInviteBtn;
    bool m_bCanTouch = false;
    engine::WeakRef<engine::Layer> m_pTimeLayer;
    int m_iCartoon = -1;
    int m_iDialogKind = 0;
};
