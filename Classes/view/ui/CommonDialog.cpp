/*
 * Runs one shared dialog for several boards: it picks a board's layout by kind, fills it with a
 * card table and keeps its money figures and cards current. CreateDialog hands out the single
 * m_Instance, emptied if it already existed, and SetBoardBase must then run before the callbacks
 * and money updates can find a board. The store and ranking boards get their tables later, when
 * the list notification or the ranking hook arrives. Cards are found through static maps, figures
 * through node tags. Closing and reuse both go through CleanDialogData, which undoes the hook, the
 * list observer and the touch registration.
 */
#include "view/ui/CommonDialog.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Label.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpSkill.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "net/StringTool.h"
#include "view/ui/LoadingLayer.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/ui/UiParts.h"
#include "view/widget/MyMenu1.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ScaledTableView.h"
#include "view/widget/StrokeLabel.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"

#include <cstdlib>
#include <memory>
#include <optional>

engine::RefPtr<CommonDialog> CommonDialog::m_Instance;
CommonDialog::CellMap CommonDialog::m_CellMap;
// Static, so it would outlive a board: CleanDialogData empties it, or an id could lead
// UpdateUpgrade to a card of an earlier board.
CommonDialog::CellMap CommonDialog::m_ItemIDCellMap;
std::vector<int> CommonDialog::m_TouchCellIndexList;

namespace {

constexpr engine::Color3B kRankColour{238, 220, 16};

// What a board kind is built with.
struct BoardKind {
    int kind;
    int priority;
    bool stretched;  // board stretched to the window, money bar, close at the top right
    // In the board's own coordinates; a stretched board ignores it and computes the place from its
    // size.
    engine::Vec2 close;
    std::optional<engine::Vec2> title;
};

const BoardKind kKinds[] = {
    {DIALOG_BARRACKS, 2, true, {}, {}},
    {DIALOG_HEROES, 2, true, {}, {}},
    {DIALOG_SKILLS, 2, true, {}, {}},
    {DIALOG_FORTIFICATIONS, 2, true, {}, {}},
    {DIALOG_WARDROBE, 2, false, {0, 0}, {}},
    {DIALOG_RANK, 0, false, {830, 630}, {}},
    {DIALOG_FRIENDS_RANK, 2, false, {0, 0}, {}},
    {DIALOG_STORE, 0, true, {}, {}},
    {DIALOG_ACHIEVEMENTS, 2, false, {0, 0}, {}},
    {DIALOG_UNLOCK, 2, false, {700, 330}, {}},
    {DIALOG_CHAPTER_AWARD, -129, false, {600, 340}, engine::Vec2{325, 340}},
};

const BoardKind& boardKind(int kind) {
    // Static because a reference to it is returned. A kind missing from the table gets priority 2,
    // no stretching and the close button at (0, 0).
    static const BoardKind kOther{0, 2, false, {0, 0}, {}};
    for (const BoardKind& k : kKinds)
        if (k.kind == kind) return k;
    return kOther;
}

std::string text(int value) { return std::to_string(value); }

// Replaces a digit row's text in place, when it is there.
void setNumber(engine::Node* parent, int tag, const std::string& value) {
    // A missing parent, a missing child or a child of another type makes this do nothing, so
    // callers may update figures the current board lacks.
    if (auto* row = dynamic_cast<NumberSprite*>(parent ? parent->getChildByTag(tag) : nullptr))
        row->ChangeNumberString(value);
}

void setLabel(engine::Node* parent, int tag, const std::string& value) {
    if (auto* label = dynamic_cast<StrokeLabel*>(parent ? parent->getChildByTag(tag) : nullptr))
        label->ChangeString(value);
}

// A "--" in place of a number that no longer applies.
void dashAt(engine::Node* parent, engine::Vec2 at, int tag = -1) {
    if (!parent) return;
    // The dash takes over the tag of the node it replaces, so a repeated call swaps dash for dash
    // instead of stacking them. With the default -1 nothing is removed.
    if (tag >= 0) parent->removeChildByTag(tag);
    if (StrokeLabel* dash = uiparts::label("--", 30, {255, 255, 255}, {0.5f, 0.5f}, "Arial")) {
        dash->setPosition(at);
        parent->addChild(dash, 0, tag);
    }
}

std::string lineFed(const std::string& source) {
    if (source.empty()) return source;
    // The unique_ptr takes over the returned array and frees it after the copy into the string. A
    // null result falls back to the unchanged text.
    std::unique_ptr<char[]> fed(StringTool::lineFeed(source.c_str()));
    return fed ? std::string(fed.get()) : source;
}

}  // namespace

CommonDialog* CommonDialog::GetInstance() { return m_Instance.get(); }

CommonDialog* CommonDialog::CreateDialog() {
    if (m_Instance) {
        // Reuse clears the board but leaves IsTeaching and m_bOpenedFromTown as they were, unlike
        // DialogBoardClear, which resets both.
        m_Instance->CleanDialogData();
        return m_Instance.get();
    }
    auto* dialog = new CommonDialog();
    if (!dialog->initWithColor({0, 0, 0, 120}, uiparts::window().width, uiparts::window().height)) {
        dialog->release();
        return nullptr;
    }
    // The new object starts with a reference of its own, so m_Instance must take its reference
    // before that one is released; the other order would destroy the dialog.
    m_Instance = dialog;
    dialog->release();
    return dialog;
}

void CommonDialog::SetInstanceNULL() { m_Instance = nullptr; }

void CommonDialog::Close() {
    if (m_Instance) m_Instance->DialogBoardClear();
}

CommonDialog::~CommonDialog() { unregisterTouch(); }

void CommonDialog::registerTouch(int priority) {
    // A reused dialog registers once, at the priority of its new board.
    unregisterTouch();
    uiparts::registerPanel(this, priority);
    m_bTouchRegistered = true;
}

// The flag makes repeated calls do nothing, since CleanDialogData, registerTouch and the
// destructor all come here.
void CommonDialog::unregisterTouch() {
    if (!m_bTouchRegistered) return;
    uiparts::unregisterPanel(this);
    m_bTouchRegistered = false;
}

void CommonDialog::SetBoardBase(const engine::Size&, const std::string& background, const std::string& title,
                                int kind) {
    m_iKind = kind;
    const BoardKind& k = boardKind(kind);
    if (kind == DIALOG_RANK) {
        // Looks the dialog up when the answer comes instead of capturing this, because the dialog
        // may be gone by then. It is set before ReqRank so that a quick answer finds it.
        MsgReqRes::GetInstance()->Hooks().rankCallBack = [] {
            if (CommonDialog* dialog = GetInstance()) dialog->RankCallBack();
        };
        MsgReqRes::GetInstance()->ReqRank(this);
    }
    const engine::Size w = uiparts::window();
    setContentSize(w);
    engine::Sprite* board = uiparts::picture(background, this, {w.width / 2, w.height / 2}, 0, kBoardTag);
    // Scales against the 1024 x 768 design: a 1280 x 768 window gives X 1.25 and Y 1.
    // ShowTownBuildDialog divides by the X scale, so both are set before it is called.
    m_fScaleY = w.height / 768;
    m_fScaleX = w.width / 1024;
    m_pBoard = board;
    if (!board) {
        registerTouch(k.priority);
        return;
    }
    board->setScale(m_fScaleY);
    const engine::Size size = board->getContentSize();
    engine::Sprite* titleSprite = title.empty() || kind == DIALOG_UNLOCK ? nullptr : engine::Sprite::create(title, true);
    engine::Vec2 titleAt{size.width / 2, size.height - 50};
    engine::Vec2 closeAt = k.close;

    auto* close = engine::MenuItemImage::create("CommonUI/closenew", "CommonUI/closecur",
                                                [this](engine::Ref*) { DialogCloseCallBack(); }, true);
    MyMenu1* menu = MyMenu1::create(close ? std::initializer_list<engine::MenuItem*>{close}
                                          : std::initializer_list<engine::MenuItem*>{});
    if (menu) {
        menu->setPosition({0, 0});
        board->addChild(menu, 0, kCloseMenuTag);
        m_pCloseMenu = menu;
    }
    if (kind == DIALOG_STORE) {
        // The observer is in place before the load starts; its notification builds the store's
        // table through shopScrollView.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](engine::Ref*) { shopScrollView(); }, GameConfig::EXCHANGE_XML_ON_LOAD);
        LoadingLayer* overlay = LoadingLayer::create();
        addChild(overlay, 10);
        overlay->startLoadFile(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL,
                               GameConfig::EXCHANGE_XML_ON_LOAD);
    }
    if (k.stretched) {
        board->setScaleX(m_fScaleX);
        board->setScaleY(m_fScaleY);
        // The button inherits the board's uneven scale, and this factor makes both axes end at
        // m_fScaleY. With X 1.25 and Y 1 it is 0.8, and 1.25 * 0.8 = 1.
        if (close) close->setScaleX(1 / m_fScaleX * m_fScaleY);
        ShowTownBuildDialog();
        closeAt = {size.width - 60, size.height - 50};
    }
    if (k.title) titleAt = *k.title;
    if (titleSprite) {
        titleSprite->setPosition(titleAt);
        // On a stretched board this and the next line cancel the board's scale, so the title
        // appears at its picture's size.
        titleSprite->setScaleX(1 / m_fScaleX);
        titleSprite->setScaleY(1 / m_fScaleY);
        board->addChild(titleSprite);
    }
    if (close) close->setPosition(closeAt);
    registerTouch(k.priority);
}

void CommonDialog::ShowTownBuildDialog() {
    engine::Sprite* board = m_pBoard.get();
    if (!board) return;
    ConfigData* profile = ConfigData::GetInstance();
    const float iconX = 1 / m_fScaleX * m_fScaleY;
    struct Money {
        const char* icon;
        int iconTag;
        engine::Vec2 iconAt;
        float iconScaleX, iconScaleY;
        std::string value;
        int type, tag;
        engine::Vec2 at;
    };
    const Money items[] = {
        {"CommonUI/Silver", kSilverIconTag, {55, 51}, iconX * 0.8f, 0.8f, std::to_string(profile->getSilver()),
         NUMBER_TYPE_NORMAL, kSilverTag, {125, 51}},
        {"CommonUI/Gold", kGoldIconTag, {390, 51}, iconX * 0.8f, 0.8f, std::to_string(profile->getGold()),
         NUMBER_TYPE_YELLOW, kGoldTag, {465, 51}},
        {"CommonUI/honoricon", kHonorIconTag, {740, 51}, iconX, 1, std::to_string(profile->getHonor()),
         NUMBER_TYPE_GREEN, kHonorTag, {820, 51}},
    };
    for (const Money& m : items) {
        if (engine::Sprite* icon = uiparts::picture(m.icon, board, m.iconAt, 0, m.iconTag)) {
            icon->setScaleX(m.iconScaleX);
            icon->setScaleY(m.iconScaleY);
        }
        if (NumberSprite* digits = uiparts::number(m.value, m.type, false)) {
            digits->setAnchorPoint({0, 0.5f});
            digits->setPosition(m.at);
            board->addChild(digits, 0, m.tag);
        }
    }
}

void CommonDialog::SetBoardView(engine::Node* node, int kind) {
    if (!node) return;
    const engine::Size w = uiparts::window();
    const float sx = w.width / 1024;
    const float sy = w.height / 768;
    const bool rank = kind == DIALOG_RANK || kind == DIALOG_FRIENDS_RANK;
    // The ranking boards are scaled by height alone, so their table takes that factor on both
    // axes; a stretched board needs each axis's own.
    TableViewTestLayer* table = TableViewTestLayer::create(kind, rank ? sy : sx, sy);
    m_pCardTable = table;
    if (!table) return;
    // Teaching locks the list in place; CleanDialogData turns scrolling back on when the board
    // goes.
    if (ScaledTableView* view = table->GetTableView()) view->SetScrollViewCanMove(!GameConfig::IsTeaching);
    node->addChild(table);
    // Relies on the kinds from barracks to fortifications having consecutive numbers; a kind
    // numbered between them would be placed like them.
    if ((kind >= DIALOG_BARRACKS && kind <= DIALOG_FORTIFICATIONS) || kind == DIALOG_STORE) {
        table->setAnchorPoint({0.5f, 0.5f});
        table->setPosition({0, 140});
    } else if (rank) {
        table->setPosition({50, 130});
    }
}

void CommonDialog::RankCallBack() {
    engine::Sprite* board = m_pBoard.get();
    // A late answer finds another board, or a table already built: it is not shown there.
    if (!board || m_iKind != DIALOG_RANK || m_pCardTable) return;
    SetBoardView(board, DIALOG_RANK);
    engine::Sprite* line = uiparts::picture("TownDialog/RankselfLine", board, {455, 93}, 2, 0);
    if (!line) return;
    ConfigData* profile = ConfigData::GetInstance();
    if (StrokeLabel* self = uiparts::label(tools::formatString("%d: %s", profile->GetSelfRankId(), profile->GetName().c_str()),
                                           40, kRankColour, {0, 0.5f})) {
        self->setPosition({kRankNameX, kRankRowY});
        line->addChild(self);
    }
    if (StrokeLabel* total = uiparts::label("总积分:", 40, kRankColour, {0, 0.5f})) {
        total->setPosition({kRankTotalX, kRankRowY});
        line->addChild(total);
    }
    if (NumberSprite* best = uiparts::number(std::to_string(static_cast<uint32_t>(profile->getEndlessBestScore())),
                                             NUMBER_TYPE_NORMAL, false)) {
        best->setAnchorPoint({0, 0.5f});
        best->setPosition({kRankScoreX, kRankRowY});
        line->addChild(best);
    }
    uiparts::picture("TownDialog/Badge", line, {kRankBadgeX, kRankRowY});
}

void CommonDialog::shopScrollView() {
    // Only the store builds store cards, and only once.
    if (m_iKind != DIALOG_STORE || m_pCardTable) return;
    SetBoardView(m_pBoard.get(), DIALOG_STORE);
}

void CommonDialog::CleanDialogData() {
    m_CellMap.clear();
    m_TouchCellIndexList.clear();
    m_ItemIDCellMap.clear();
    ConfigData::GetInstance()->SetMapPos({0, 0});
    if (TableViewTestLayer* table = m_pCardTable.get())
        if (ScaledTableView* view = table->GetTableView()) view->SetScrollViewCanMove(true);
    m_pCardTable = nullptr;
    // A reused dialog answers no earlier board's list or ranking.
    engine::NotificationCenter::getInstance().removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
    MsgReqRes::GetInstance()->Hooks().rankCallBack = nullptr;
    unregisterTouch();
    m_iKind = 0;
    removeAllChildren();
    // Comes last and may drop the parent's reference, so the caller relies on another: m_Instance
    // on reuse, keep in DialogBoardClear.
    removeFromParent();
}

void CommonDialog::DialogBoardClear() {
    GameConfig::IsTeaching = false;
    engine::RefPtr<CommonDialog> keep(this);
    CleanDialogData();
    m_bOpenedFromTown = false;
    // Clearing m_Instance may release the last outside reference, so keep holds the object until
    // the method returns. The comparison leaves another instance alone.
    if (m_Instance.get() == this) m_Instance = nullptr;
}

void CommonDialog::DialogCloseCallBack() {
    DialogBoardClear();
    CSound::GetInstance()->PlaySound(kCloseSound);
}

void CommonDialog::UpdatePlayerGold() {
    setNumber(m_pBoard.get(), kGoldTag, text(static_cast<int>(ConfigData::GetInstance()->getGold())));
}

void CommonDialog::UpdatePlayerSilver() {
    setNumber(m_pBoard.get(), kSilverTag, text(static_cast<int>(ConfigData::GetInstance()->getSilver())));
}

// Shows the amount passed in, not the profile's, and posts the matching notification even when no
// board carries the digits. Other kinds are ignored.
void CommonDialog::UpdatePlayerMoney(int kind, int value) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    if (kind == UPDATE_GOLD) {
        setNumber(m_pBoard.get(), kGoldTag, text(value));
        centre.postNotification(GameConfig::Server_Res_Gold_Use);
    } else if (kind == UPDATE_SILVER) {
        setNumber(m_pBoard.get(), kSilverTag, text(value));
        centre.postNotification(GameConfig::SPEND_SILVER);
    }
}

// Swaps the card front's cost, honour need and upgrade button for a gray button, the top-level
// mark and a dash. skillLike only shifts the dash: (163, 150) against (158, 145).
void CommonDialog::addMaxedMarks(engine::Sprite* front, bool skillLike) {
    for (int tag : {kCostTag, kUpgradeButtonTag, kCostIconTag, kHonorNeedTag}) front->removeChildByTag(tag);
    uiparts::picture("TownDialog/UpBtnGray", front, {225, 80});
    uiparts::picture("TownDialog/maxlvTip", front, {110, 80});
    dashAt(front, skillLike ? engine::Vec2{163, 150} : engine::Vec2{158, 145});
}

// Redraws both faces of one card in place, finding it by id in m_ItemIDCellMap. silver goes to the
// money bar, level is the one to show and row supplies the cost. The money changes even when the
// card is absent.
void CommonDialog::UpdateUpgrade(int id, int /*gold*/, int silver, int level, const CKrLevels* row, int topLevel) {
    UpdatePlayerMoney(UPDATE_SILVER, silver);
    const auto found = m_ItemIDCellMap.find(id);
    engine::TableViewCell* card = found == m_ItemIDCellMap.end() ? nullptr : found->second.get();
    auto* front = dynamic_cast<engine::Sprite*>(card ? card->getChildByTag(kFrontTag) : nullptr);
    auto* back = dynamic_cast<engine::Sprite*>(card ? card->getChildByTag(kBackTag) : nullptr);
    if (!front || !back) return;

    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const int itemClass = ConfigData::GetIDType(id);
    int attack = 0, blood = 0, cure = 0, nextAttack = 0, nextBlood = 0, nextCure = 0;
    std::string current, next;
    bool hasNext = false;
    if (itemClass == ConfigData::ID_SKILL) {
        const CKrUpSkill* now = data->GetUpSkill(id, level);
        if (!now) return;
        // For a skill blood and cure stay 0, and parameter 3 fills the attack figure.
        attack = now->GetParam(3);
        current = now->m_strLevelName;
        if (const CKrUpSkill* after = data->GetUpSkill(id, level + 1)) {
            nextAttack = after->GetParam(3);
            next = after->m_strLevelName;
            hasNext = true;
        }
    } else if (itemClass >= ConfigData::ID_SOLDIER && itemClass <= ConfigData::ID_FORTIFICATION) {
        const CKrUpCharacter* now = data->GetUpCharacter(id, level);
        if (!now) return;
        attack = now->GetValue(CKrUpCharacter::ATTACK);
        blood = now->GetValue(CKrUpCharacter::MAX_BLOOD);
        cure = now->GetValue(CKrUpCharacter::HEAL);
        current = now->m_strLevelName;
        if (const CKrUpCharacter* after = data->GetUpCharacter(id, level + 1)) {
            nextAttack = after->GetValue(CKrUpCharacter::ATTACK);
            nextBlood = after->GetValue(CKrUpCharacter::MAX_BLOOD);
            nextCure = after->GetValue(CKrUpCharacter::HEAL);
            next = after->m_strLevelName;
            hasNext = true;
        }
    }
    // A healer shows its healing in the attack place: attack 10 with cure 25 is drawn as 25, on
    // both faces and for the next level too.
    if (cure > 0) {
        attack = cure;
        nextAttack = nextCure;
    }
    setNumber(front, kLevelTag, text(level));
    setNumber(front, kAttackTag, text(attack));
    setNumber(front, kBloodTag, text(blood));
    const bool skillLike = itemClass == ConfigData::ID_SKILL || itemClass == ConfigData::ID_FORTIFICATION;
    if (level < topLevel) {
        if (row) setNumber(front, kCostTag, text(row->m_iSilver));
        const CKrLevels* honorRow = data->GetLevelUp(id, level + 1);
        if (!honorRow) return;
        setNumber(front, kHonorNeedTag, text(honorRow->m_iHonour));
        // Honour below the next level's need grays the button out, as 120 against 150 does.
        // Comparing in 64 bits keeps a large unsigned amount from turning negative. The gray
        // picture takes the button's tag, so a later call can remove it in turn.
        if (static_cast<int64_t>(ConfigData::GetInstance()->getHonor()) < honorRow->m_iHonour) {
            front->removeChildByTag(kUpgradeButtonTag);
            uiparts::picture("TownDialog/UpBtnGray", front, {225, 80}, 0, kUpgradeButtonTag);
        }
    } else {
        addMaxedMarks(front, skillLike);
    }
    setNumber(back, kBackBloodTag, text(blood));
    setNumber(back, kBackAttackTag, text(attack));
    // Next-level figures need both a level below the top and a data row for the next one; at the
    // top, dashes replace them. Below the top without such a row they stay as they are.
    if (level < topLevel && hasNext) {
        setNumber(back, kBackNextBloodTag, text(nextBlood));
        setNumber(back, kBackNextAttackTag, text(nextAttack));
        setLabel(back, kBackText2Tag, next.empty() ? " " : lineFed(next));
    } else if (level >= topLevel) {
        for (int tag : {kBackNextBloodTag, kBackNextAttackTag}) {
            // The position is copied into the argument before dashAt removes the old node.
            if (engine::Node* old = back->getChildByTag(tag)) dashAt(back, old->getPosition(), tag);
        }
        setLabel(back, kBackText2Tag, "已升至顶级");
    }
    const std::string now = current.empty() ? " " : lineFed(current);
    setLabel(back, kBackNumberTextTag, now);
    setLabel(back, kBackText1Tag, now);
}

bool CommonDialog::ccTouchBegan(engine::Touch* touch) {
    MyMenu1* menu = m_pCloseMenu.get();
    // Remembers whether the close menu accepted this press, so the later phases are passed on only
    // if it did. The dialog takes the touch either way.
    m_bCloseTouch = menu && menu->ccTouchBegan(touch);
    return true;
}

void CommonDialog::ccTouchMoved(engine::Touch* touch) {
    if (MyMenu1* menu = m_pCloseMenu.get(); menu && m_bCloseTouch) menu->ccTouchMoved(touch);
}

void CommonDialog::ccTouchEnded(engine::Touch* touch) {
    const bool relay = m_bCloseTouch;
    // Cleared before the menu runs, because its callback may close this dialog; keep and menu hold
    // both objects until the method returns.
    m_bCloseTouch = false;
    engine::RefPtr<CommonDialog> keep(this);
    // The close button removes the menu while the menu still runs.
    engine::RefPtr<MyMenu1> menu(m_pCloseMenu.get());
    if (menu && relay) menu->ccTouchEnded(touch);
}

void CommonDialog::ccTouchCancelled(engine::Touch* touch) {
    // The close button does nothing that spends: a cancelled press still closes, as a release does.
    ccTouchEnded(touch);
}
