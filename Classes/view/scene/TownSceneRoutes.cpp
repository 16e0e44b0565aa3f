// The town's routes away from the hub and back: the war start with its comic, the list dialogs
// and the shop, back to the title, and the builders other scenes come back with.
#include "view/scene/TownScene.h"

#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/events/BattleCartoonEvent.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/scene/LoginScene.h"
#include "view/scene/SceneFade.h"
#include "view/story/BattleCartoonView.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/SelectWarBoard.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"

namespace {

// Takes the player out of the town and back in. The start button passes the tutorial check and,
// when it is due, the first comic; both ways lead to showBattleSelect, which puts the war board on
// the town layer. List dialogs go on the UI layer instead, each built from the board that
// DialogBoardFor gives for its menu kind. The static builders make a new town scene, find its
// layer by tag and open the wanted panel on it. GameConfig's flags carry the endless mode and the
// new-war mark between these steps.
int campaignIndex() { return ConfigData::GetInstance()->getCurrentBattle(); }

}  // namespace

// Menu kinds and dialog kinds are separate numberings: TOWN_RANK is menu kind 11 but dialog kind
// 6, on a 400 by 600 board. An unknown menu kind still gets a board, with no title and dialog kind
// 0. The texts are string literals, so the pointers stay valid in a copy.
TownScene::DialogBoard TownScene::DialogBoardFor(int menuKind) {
    switch (menuKind) {
        case TOWN_BARRACKS: return {"TownDialog/DialogBg", "TownDialog/BarracksTitle", 1, 860, 400};
        case TOWN_HERO_HALL: return {"TownDialog/DialogBg", "TownDialog/HeroTitle", 2, 860, 400};
        case TOWN_SKILLS: return {"TownDialog/DialogBg", "TownDialog/SkillTitle", 3, 860, 400};
        case TOWN_FORTIFICATIONS: return {"TownDialog/DialogBg", "TownDialog/FortificationTitle", 4, 860, 400};
        case TOWN_RANK: return {"TownDialog/RankBg", "", 6, 400, 600};
        case TOWN_WARDROBE: return {"TownDialog/DialogBg", "Wardrobe", 5, 860, 400};
        case TOWN_ACHIEVEMENTS: return {"TownDialog/DialogBg", "Achievement", 9, 400, 600};
        case TOWN_SHOP: return {"TownDialog/DialogBg", "TownDialog/ShopTitle", 8, 860, 400};
        case TOWN_HONOR_BOARD: return {"townUI/unLockbg", "", 10, 860, 400};
        default: return {"TownDialog/DialogBg", "", 0, 860, 400};
    }
}

SelectWarBoard* TownScene::warBoard() const { return dynamic_cast<SelectWarBoard*>(getChildByTag(kWarBoardTag)); }

// The board comes from GetInstance, so it is cleared first and does not open on a war left from an
// earlier visit. ShowPanel runs before addChild, so the board already has its starting position
// when it joins the town. The menus turned off here come back with the "SwitchMenuStateEnable"
// notification.
SelectWarBoard* TownScene::addWarBoard(float seconds) {
    SelectWarBoard* board = SelectWarBoard::GetInstance();
    SetMenuState(false);
    board->SelectWarBoardClear();
    board->ShowPanel(seconds);
    addChild(board, 0, kWarBoardTag);
    return board;
}

void TownScene::StartWarCallBack() {
    GameConfig::IsRushMode = false;
    CSound::GetInstance()->PlaySound(1000002);
    m_bCanTouch = false;
    const bool teaching = CSingleton<CTeachingMgr>::instance()->TriggerTownSceneWarSelectPannelTutorial(this);
    ConfigData* profile = ConfigData::GetInstance();
    if (teaching) {
        // When the tutorial takes over, the war is marked as new and the comic is passed by,
        // straight to the board.
        GameConfig::IsCurWarNew = true;
    } else if (profile->getCurrentBattle() == 0 && profile->GetCurChapterOpen() == 2 && GameConfig::IsCurWarNew) {
        // Cleared before the comic starts, so the next press of the button goes to the board. The
        // board for this press is opened by onCartoonComplete, hence the early return.
        GameConfig::IsCurWarNew = false;
        replayCartoon(0);
        return;
    }
    showBattleSelect();
}

void TownScene::showBattleSelect() {
    engine::Layer* ui = m_pUILayer.get();
    // Whatever child holds the board's tag blocks a second board, so repeated calls do nothing.
    if (!ui || !ui->getChildByTag(kTownMenuTag) || getChildByTag(kWarBoardTag)) return;
    addWarBoard(GameConfig::PANEL_CHANGE_TIME);
}

void TownScene::replayCartoon(int warIndex) {
    m_iCartoon = warIndex;
    // Registered for one play at a time; onCartoonComplete removes it again.
    observe(BattleCartoonEvent::CARTOON_PLAY_COMPLETE, [this](engine::Ref*) { onCartoonComplete(); });
    removeChildByTag(kCartoonTag);
    if (BattleCartoonView* comic = BattleCartoonView::create()) {
        // The index must be set before addChild, because the view picks its chapter in onEnter.
        comic->setCartoon(warIndex);
        addChild(comic, kCartoonZ, kCartoonTag);
    }
}

void TownScene::onCartoonComplete() {
    engine::NotificationCenter::getInstance().removeObserver(this, BattleCartoonEvent::CARTOON_PLAY_COMPLETE);
    removeChildByTag(kCartoonTag);
    m_iCartoon = -1;
    showBattleSelect();
}

void TownScene::MenuDialogCallBack(engine::MenuItem* item) {
    CSound::GetInstance()->PlaySound(1000001);
    const int kind = item ? item->getTag() : 0;
    if (kind == TOWN_RANK) {
        if (!ShowTip::CheckNetOK()) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "查看战神榜需要连接网络！");
            return;
        }
        // Indexes 0 and 1 are turned away; 2 is the first that may see the ranking.
        if (campaignIndex() <= 1) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "请在无尽模式开启后查看!");
            return;
        }
    }
    CreateMenuDialog(kind);
}

// m_iDialogKind keeps its last value when a dialog closes by itself, so the dialog instance
// decides whether that value still counts.
int TownScene::openDialogKind() const { return CommonDialog::GetInstance() ? m_iDialogKind : 0; }

void TownScene::CreateMenuDialog(int menuKind) {
    if (menuKind == TOWN_SHOP) {
        if (GameConfig::CURRENT_APP_CHANLE == GameConfig::APP_CHANLE_Wo) return;
        if (!ShowTip::CheckNetOK()) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "打开商城需要连接网络！");
            return;
        }
    }
    // The tutorial is called twice: here before the dialog exists, and at the end when its board
    // is in place for the tutorial to work with.
    CTeachingMgr* tutorial = CSingleton<CTeachingMgr>::instance();
    tutorial->TriggerTownSceneBarracksSelectPannelDisableScroll();
    engine::Layer* ui = m_pUILayer.get();
    CommonDialog* dialog = ui ? CommonDialog::CreateDialog() : nullptr;
    if (!dialog) return;
    m_iDialogKind = menuKind;
    const DialogBoard board = DialogBoardFor(menuKind);
    ui->addChild(dialog, 3, kListDialogTag);
    dialog->setOpenedFromTown(true);
    dialog->SetBoardBase({board.width, board.height}, board.background, board.title, board.dialogKind);
    // The ranking and the store build their tables when the server or the list server answers.
    if (board.dialogKind != DIALOG_RANK && board.dialogKind != DIALOG_STORE && board.dialogKind != DIALOG_UNLOCK)
        dialog->SetBoardView(dialog->getBoard(), board.dialogKind);
    tutorial->TriggerTownSceneBarracksSelectPannelTutorial(this);
}

void TownScene::delayShowStore() {
    scheduleOnce("TownScene::onDelayShowStore", [this](float) { onDelayShowStore(); }, 0.5f);
}

void TownScene::onDelayShowStore() {
    if (openDialogKind() == 0) {
        CreateMenuDialog(TOWN_SHOP);
        return;
    }
    // The old dialog is closed first and the shop follows from a timer 0.01 s later, so the two
    // are not swapped within one call.
    CommonDialog::Close();
    m_iDialogKind = 0;
    scheduleOnce("TownScene::ShowShop", [this](float) { ShowShop(); }, 0.01f);
}

void TownScene::BackLoginCallBack() {
    // The title scene is built first; if that fails, the town stays up with its touch still on.
    engine::Scene* title = LoginScene::BackToLoginScene();
    if (!title) return;
    setTouchEnabled(false);
    fadeToScene(title);
}

engine::Scene* TownScene::BackToWarSelect(int curChoose) {
    // Read before scene() runs, so building the new town cannot change which way is taken.
    const bool endless = GameConfig::IsEndlessMode;
    engine::Scene* scene = TownScene::scene();
    auto* town = dynamic_cast<TownScene*>(scene->getChildByTag(kLayerTag));
    if (!town) return scene;
    if (endless) {
        GameConfig::IsEndlessMode = false;
        town->EndlessMode();
        return scene;
    }
    town->m_bCanTouch = false;
    SelectWarBoard* board = town->addWarBoard(0);

    ConfigData* profile = ConfigData::GetInstance();
    const int open = profile->GetCurChapterOpen();
    const int openWar = ConfigData::GetWarId(open);
    // A war counts as newly reached when the chosen chapter is the one just before the newest open
    // one, that newest one is the first of its war, and the stored mark is still lower. Raising
    // the mark to openWar - 1 makes the test fail next time, and the player then lands on the
    // war's level map through WarSelect.
    if (curChoose + 1 == open && profile->GetLastNewWar() < openWar - 1 && ConfigData::GetCurWarChapter(open) == 1) {
        profile->SetLastNewWar(openWar - 1);
        GameConfig::IsCurWarNew = true;
    } else {
        board->WarSelect(ConfigData::GetWarId(curChoose) + 3, 0);
    }
    return scene;
}

engine::Scene* TownScene::BackToLevelRush() {
    engine::Scene* scene = TownScene::scene();
    if (auto* town = dynamic_cast<TownScene*>(scene->getChildByTag(kLayerTag))) town->onLevelRushBtnClick();
    return scene;
}

engine::Scene* TownScene::BackToStore() {
    engine::Scene* scene = TownScene::scene();
    // A new town has dialog kind 0, so showStore opens the shop directly, without the close and
    // the timer.
    if (auto* town = dynamic_cast<TownScene*>(scene->getChildByTag(kLayerTag))) town->showStore();
    return scene;
}
