// The cells of the list dialog: upgrade cards (front and back), store cards and ranking rows.
#include "view/ui/CommonDialog.h"

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "krDataInfo/CKrUpCharacter.h"
#include "krDataInfo/CKrUpCharacterInfo.h"
#include "krDataInfo/CKrUpSkill.h"
#include "krDataInfo/CKrUpSkillInfo.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/map/CLowTexture.h"
#include "view/ui/StoreIndex.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/ui/UiParts.h"
#include "view/widget/MySpriteBtn.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <memory>

namespace {

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kNameColour{250, 180, 60};
constexpr engine::Color3B kRankColour{238, 220, 16};
// The lock of a locked card: beside the unit's picture, above its level.
constexpr engine::Vec2 kLockShare{0.84f, 0.77f};
constexpr float kLockScale = 0.7f;
// The text holds a backslash followed by the letter n, not a real line break, so it has to pass
// through lineFed before it is drawn, as the level texts do.
constexpr const char* kDefaultSoldierText = "攻击力高,血量一\\n般,速度中等。";

// Takes ownership of the array that StringTool::lineFeed returns and frees it once the copy is
// made. An empty text skips the call, and a null result falls back to the source text unchanged.
std::string lineFed(const std::string& source) {
    if (source.empty()) return source;
    std::unique_ptr<char[]> fed(StringTool::lineFeed(source.c_str()));
    return fed ? std::string(fed.get()) : source;
}

// Horizontal stretch that undoes the window's aspect on a card.
float cardScaleX() { return 1 / TableViewTestLayer::m_sx * TableViewTestLayer::m_sy; }

// Returns the number even when there is no parent; it is then neither positioned nor attached.
// Null means that the number could not be made, so callers that go on to change it must check
// first.
NumberSprite* numberAt(engine::Node* parent, int value, int type, bool centred, engine::Vec2 at, int tag = -1) {
    NumberSprite* digits = uiparts::number(std::to_string(value), type, centred);
    if (!digits || !parent) return digits;
    digits->setPosition(at);
    parent->addChild(digits, 0, tag);
    return digits;
}

// Follows the same rules as numberAt: null when the label could not be made, and an unattached
// label when the parent is null.
StrokeLabel* labelAt(engine::Node* parent, const std::string& text, float size, engine::Color3B colour,
                     engine::Vec2 anchor, engine::Vec2 at, int tag = -1, const std::string& font = "") {
    StrokeLabel* label = uiparts::label(text, size, colour, anchor, font);
    if (!label || !parent) return label;
    label->setPosition(at);
    parent->addChild(label, 0, tag);
    return label;
}

void dash(engine::Node* parent, engine::Vec2 at) { labelAt(parent, "--", 30, kWhite, {0.5f, 0.5f}, at, -1, "Arial"); }

// A face of the card, anchored at its bottom left at (15, 0).
engine::Sprite* face(engine::TableViewCell* cell, const char* image, int tag, bool scaled) {
    engine::Sprite* sprite = engine::Sprite::create(image, true);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({15, 0});
    if (scaled) sprite->setScaleX(cardScaleX());
    cell->addChild(sprite, 0, tag);
    return sprite;
}

// Name and the turn hint of both card kinds.
void nameRow(engine::Sprite* front, const CKrLevelUpInfo* record) {
    const engine::Size size = front->getContentSize();
    labelAt(front, record->m_strName, 36, kNameColour, {0.5f, 0.5f}, {size.width / 2, size.height - 40});
    uiparts::picture("TownDialog/tipReverse", front, {45, size.height - 45});
}

// The back shares the front's corner and starts hidden, so a freshly built card shows its front.
void attachBack(engine::TableViewCell* cell, engine::Sprite* back) {
    back->setVisible(false);
    back->setAnchorPoint({0, 0});
    back->setPosition({15, 0});
    cell->addChild(back, 0, CommonDialog::kBackTag);
}

// The upgrade row of a card's face: the honour the next level needs (a dash at the top level),
// the upgrade button and the lock. False when the next level has no row.
bool upgradeRow(engine::Sprite* front, const CKrLevelUpInfo* record, int level, engine::Vec2 dashAt, engine::Vec2 honourAt) {
    const int id = record->m_iId;
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const bool unlocked = ConfigData::GetInstance()->GetIsUnlocked(id);
    // Silver comes from the row of the current level but honour from the row of the next one: at
    // level 3 the cost is read from row 3 and the honour from row 4. A missing cost row gives a
    // cost of 0 and does not stop the card.
    const CKrLevels* costRow = data->GetLevelUp(id, level);
    const int cost = costRow ? costRow->m_iSilver : 0;
    const bool maxed = level >= record->m_iTopLevel;
    int honorNeeded = 0;
    if (maxed) {
        dash(front, dashAt);
    } else {
        const CKrLevels* honorRow = data->GetLevelUp(id, level + 1);
        // Leaves before the button and the lock are added. Both callers stop on false too, so such
        // a card keeps its front without a back and is not entered in m_ItemIDCellMap.
        if (!honorRow) return false;
        honorNeeded = honorRow->m_iHonour;
        numberAt(front, honorNeeded, NUMBER_TYPE_SMALL_GREEN, true, honourAt, CommonDialog::kHonorNeedTag);
    }
    CommonDialog::UpGradeInCell(front, maxed, cost, honorNeeded, unlocked, id);
    CommonDialog::LockCell(front, unlocked, id);
    return true;
}

}  // namespace

// Row 0 shows the highest key and later rows count down. A count above ten that is no multiple of
// ten is first lowered by one, so 25 entries put key 24 in row 0. With fewer than ten entries the
// first rows stay empty: for 7 entries, rows 0 to 2 give 0, row 3 gives 7 and row 9 gives 1. A row
// past the end can give a negative key, so callers must reject everything below 1.
int CommonDialog::RankKeyForRow(std::size_t entries, unsigned index) {
    auto n = static_cast<int>(entries);
    if (n % 10 != 0 && n > 10) n = n - 1;
    const int row = static_cast<int>(index);
    if (n >= 10) return n - row;
    if (9 - n >= row) return 0;
    return 10 - row;
}

// Empties the cell before filling it, so a cell used again keeps nothing of its previous row. A
// kind without a branch here leaves the cell empty. The layer is only tested for null.
void CommonDialog::SetScrollViewEach(engine::Node* layer, int kind, engine::TableViewCell* cell, unsigned index) {
    if (!layer || !cell) return;
    cell->removeAllChildren();
    // This range also guards the array access in CurCellShow, which uses kind - 1 as an index into
    // four lists.
    if (kind >= DIALOG_BARRACKS && kind <= DIALOG_FORTIFICATIONS)
        CurCellShow(cell, index, kind);
    else if (kind == DIALOG_RANK)
        CurCellRank(cell, index);
    else if (kind == DIALOG_FRIENDS_RANK)
        CurCellFriendsRank(cell);
    else if (kind == DIALOG_STORE)
        CurCellShop(cell, index);
}

void CommonDialog::CurCellShow(engine::TableViewCell* cell, unsigned index, int kind) {
    CLowTexture lowTexture;
    ConfigData* profile = ConfigData::GetInstance();
    // The order must follow DialogBoardKind from 1 to 4, because the kind picks the list by
    // position: DIALOG_SKILLS is 3 and takes lists[2].
    std::vector<SBaseInfo>* lists[] = {&profile->GetCurBarrackInfoVec(), &profile->GetCurHeroInfoVec(),
                                       &profile->GetCurSkillInfoVec(), &profile->GetCurFortifacationInfoVec()};
    const std::vector<SBaseInfo>& list = *lists[kind - 1];
    if (index >= list.size()) return;
    const SBaseInfo& entry = list[index];
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const CKrLevelUpInfo* record = data->GetLevelUpDataInfo(entry.id);
    if (!record) return;
    if (kind == DIALOG_SKILLS) {
        // Both the item's data and the row of its present level must exist; otherwise nothing is
        // drawn and the cell stays empty.
        if (!data->GetUpSkillDataInfo(entry.id) || !data->GetUpSkill(entry.id, entry.level)) return;
        ShowSkillCell(cell, record, entry.level);
    } else {
        if (!data->GetUpCharacterDataInfo(entry.id) || !data->GetUpCharacter(entry.id, entry.level)) return;
        ShowBarrackCell(cell, record, entry.level);
    }
}

// Builds soldier, hero and fortification cards alike. The layout is chosen from the class of the
// item's id, not from the board kind. The front is attached first, and each later return leaves
// the card with what it has so far.
void CommonDialog::ShowBarrackCell(engine::TableViewCell* cell, const CKrLevelUpInfo* record, int level) {
    const int id = record->m_iId;
    const int itemClass = ConfigData::GetIDType(id);
    const bool fort = itemClass == ConfigData::ID_FORTIFICATION;
    engine::Sprite* front = face(cell, fort ? "TownDialog/FortificationBgs" : "TownDialog/BarrackCellbgS", kFrontTag, true);
    if (!front) return;
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const CKrUpCharacter* now = data->GetUpCharacter(id, level);
    // Null when there is no row for the next level. The next figures then become 0, which
    // BackCellShow draws as "--".
    const CKrUpCharacter* next = data->GetUpCharacter(id, level + 1);
    if (!now) return;
    const engine::Size size = front->getContentSize();
    nameRow(front, record);

    if (fort) {
        if (engine::Sprite* art = uiparts::picture(record->m_strIcon, front, {size.width / 2 - 20, size.height / 2 + 70}))
            art->setScale(1.4f);
    } else if (engine::Sprite* frame =
                   uiparts::picture("SoldierSkillSelect/HeroNull", front, {size.width / 2 - 10, size.height - 125})) {
        const engine::Size fs = frame->getContentSize();
        engine::Sprite* art = uiparts::picture(record->m_strIcon, frame, {fs.width / 2, fs.height / 2 + 10});
        // Only soldiers and heroes have a call cost. The coin and the number are children of the
        // picture, so their positions count from its corner; the left anchor lets a longer number
        // grow to the right.
        if (art && (itemClass == ConfigData::ID_SOLDIER || itemClass == ConfigData::ID_HERO)) {
            uiparts::picture("SoldierSkillSelect/callcoin", art, {10, 10});
            if (NumberSprite* cost = numberAt(art, now->GetValue(CKrUpCharacter::CALL_COST), NUMBER_TYPE_SMALL, false,
                                              {art->getContentSize().width / 2, 10}))
                cost->setAnchorPoint({0, 0.5f});
        }
    }
    numberAt(front, level, NUMBER_TYPE_SMALL, true, fort ? engine::Vec2{205, 210} : engine::Vec2{215, 297}, kLevelTag);

    // A unit whose heal value is at least 1 shows healing in place of attack, in the icons and in
    // the figures. With heal 12 and attack 30 the card shows 12, still under kAttackTag. The
    // present level alone decides this, so the next level's figure is of the same sort.
    const int cure = now->GetValue(CKrUpCharacter::HEAL);
    const bool healer = cure >= 1;
    const int shown = healer ? cure : now->GetValue(CKrUpCharacter::ATTACK);
    const int nextShown = next ? (healer ? next->GetValue(CKrUpCharacter::HEAL) : next->GetValue(CKrUpCharacter::ATTACK)) : 0;
    const int blood = now->GetValue(CKrUpCharacter::MAX_BLOOD);
    const int nextBlood = next ? next->GetValue(CKrUpCharacter::MAX_BLOOD) : 0;
    // A fortification's front carries no attack or blood number, so kAttackTag and kBloodTag find
    // no child there.
    if (fort) {
        uiparts::picture("CommonUI/honoricon", front, {70, 150});
    } else {
        uiparts::picture(healer ? "TownDialog/cure" : "TownDialog/Atk", front, {75, 234});
        uiparts::picture("TownDialog/Bld", front, {75, 188});
        numberAt(front, shown, NUMBER_TYPE_SMALL, true, {158, 234}, kAttackTag);
        numberAt(front, blood, NUMBER_TYPE_SMALL, true, {158, 188}, kBloodTag);
    }

    if (!upgradeRow(front, record, level, fort ? engine::Vec2{163, 150} : engine::Vec2{158, 145},
                    fort ? engine::Vec2{163, 150} : engine::Vec2{158, 142}))
        return;

    // Items of this class end with a front: they get no back and no entry in m_ItemIDCellMap.
    if (itemClass == ConfigData::ID_OTHER) return;
    const bool soldier = itemClass == ConfigData::ID_SOLDIER;
    engine::Sprite* back = engine::Sprite::create(fort ? "TownDialog/skillbgr" : "TownDialog/BarrackCellbgR", true);
    if (!back) return;
    std::string text1, text2;
    int layout;
    if (fort) {
        layout = TABLEVIEW_FORTIFICATION;
        text1 = lineFed(now->m_strLevelName);
        // Shows the next level's text if there is one, the top level notice when the item stands
        // exactly at its top level, and otherwise a blank.
        text2 = next ? lineFed(next->m_strLevelName) : (level == record->m_iTopLevel ? "已升至顶级" : " ");
    } else {
        layout = soldier ? TABLEVIEW_SOLDIER : TABLEVIEW_HERO;
        // text2 stays empty here because the soldier and hero layouts draw only text1.
        text1 = lineFed(now->m_strLevelName.empty() ? kDefaultSoldierText : now->m_strLevelName);
    }
    BackCellShow(back, shown, blood, nextShown, nextBlood, layout, text1, text2);
    attachBack(cell, back);
    if (!fort) {
        const char* icon = healer ? "TownDialog/cure" : "TownDialog/Atk";
        // The upper pair of icons marks the present level and the lower pair the next. Their
        // heights match the numbers that BackCellShow places, so move both together.
        uiparts::picture(icon, back, {60, 410});
        uiparts::picture(icon, back, {60, 240});
        uiparts::picture("TownDialog/Bld", back, {60, 367});
        uiparts::picture("TownDialog/Bld", back, {60, 197});
    }
    // Reached only when front, upgrade row and back are all in place. The map holds a weak
    // reference and does not keep the cell alive; building another card for the same id replaces
    // the entry.
    m_ItemIDCellMap[id] = cell;
}

void CommonDialog::ShowSkillCell(engine::TableViewCell* cell, const CKrLevelUpInfo* record, int level) {
    const int id = record->m_iId;
    engine::Sprite* front = face(cell, "TownDialog/skillbg", kFrontTag, true);
    if (!front) return;
    const engine::Size size = front->getContentSize();
    nameRow(front, record);
    uiparts::picture(record->m_strIcon, front, {size.width / 2 - 5, size.height / 2 + 80});
    numberAt(front, level, NUMBER_TYPE_SMALL, true, {205, 217}, kLevelTag);
    uiparts::picture("CommonUI/honoricon", front, {75, 150});

    if (!upgradeRow(front, record, level, {165, 150}, {165, 150})) return;
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const bool maxed = level >= record->m_iTopLevel;

    engine::Sprite* back = engine::Sprite::create("TownDialog/skillbgr", true);
    if (!back) return;
    const CKrUpSkill* now = data->GetUpSkill(id, level);
    const CKrUpSkill* next = data->GetUpSkill(id, level + 1);
    const std::string text1 = now ? lineFed(now->m_strLevelName) : "";
    std::string text2 = "已升至顶级";
    // Below the top level, a missing row or an empty text for the next level gives a blank rather
    // than the top level notice.
    if (!maxed) text2 = next && !next->m_strLevelName.empty() ? lineFed(next->m_strLevelName) : " ";
    // The four zeros are not drawn, since the skill layout uses texts alone.
    BackCellShow(back, 0, 0, 0, 0, TABLEVIEW_SKILL, text1, text2);
    attachBack(cell, back);
    m_ItemIDCellMap[id] = cell;
}

// For soldiers and heroes, a and b are the present attack (or healing) and blood, c and d the same
// for the next level. The other two layouts ignore the numbers and draw both texts. A layout
// outside 1 to 4 draws nothing.
void CommonDialog::BackCellShow(engine::Sprite* back, int a, int b, int c, int d, int layout, const std::string& text1,
                                const std::string& text2) {
    if (!back || layout < TABLEVIEW_SOLDIER || layout > TABLEVIEW_FORTIFICATION) return;
    if (layout == TABLEVIEW_SOLDIER || layout == TABLEVIEW_HERO) {
        numberAt(back, a, NUMBER_TYPE_SMALL, true, {140, 408}, kBackAttackTag);
        numberAt(back, b, NUMBER_TYPE_SMALL, true, {140, 367}, kBackBloodTag);
        // A next value of 0 or less becomes a "--" label under the same tag, so the child found by
        // that tag may be a StrokeLabel or a NumberSprite.
        if (c > 0)
            numberAt(back, c, NUMBER_TYPE_SMALL, true, {140, 238}, kBackNextAttackTag);
        else
            labelAt(back, "--", 30, kWhite, {0.5f, 0.5f}, {140, 238}, kBackNextAttackTag, "Arial");
        if (d > 0)
            numberAt(back, d, NUMBER_TYPE_SMALL, true, {140, 198}, kBackNextBloodTag);
        else
            labelAt(back, "--", 30, kWhite, {0.5f, 0.5f}, {140, 198}, kBackNextBloodTag, "Arial");
        labelAt(back, text1, 25, kBlack, {0, 0.5f}, {40, 100}, kBackNumberTextTag);
        return;
    }
    // The texts hang from the top edge by their upper left corner, so extra lines grow downwards.
    const float h = back->getContentSize().height;
    labelAt(back, text1, 25, kWhite, {0, 1}, {50, h - 80}, kBackText1Tag);
    labelAt(back, text2, 25, kWhite, {0, 1}, {50, h - 290}, kBackText2Tag);
}

void CommonDialog::UpGradeInCell(engine::Sprite* front, bool maxed, int cost, int honorNeeded, bool unlocked, int id) {
    if (!front) return;
    // At the top level the grey button is a plain picture, with no touch handling, no cost and no
    // kUpgradeButtonTag.
    if (maxed) {
        uiparts::picture("TownDialog/UpBtnGray", front, {225, 80});
        uiparts::picture("TownDialog/maxlvTip", front, {110, 80});
        return;
    }
    // Having exactly the needed honour is enough: 500 against 500 is not short. The cast keeps the
    // comparison unsigned, so honorNeeded must not be negative.
    const bool honourShort = ConfigData::GetInstance()->getHonor() < static_cast<uint32_t>(honorNeeded);
    if (MySpriteBtn* button = MySpriteBtn::create(honourShort ? "TownDialog/UpBtnGray" : "TownDialog/UpBtn")) {
        button->setPosition({225, 80});
        // The button carries the item's id plus 2000, so id 12 becomes 2012, while 0 stands for
        // too little honour. The player's silver is not compared with the cost here.
        button->SetItemID(honourShort ? 0 : id + 2000);
        button->SetMySpriteTag(MY_SPRITE_BTN_UPGRADE);
        // On a locked card the button is still drawn but takes no touches.
        button->SetCanTouch(unlocked);
        front->addChild(button, 0, kUpgradeButtonTag);
    }
    numberAt(front, cost, NUMBER_TYPE_SMALL, true, {120, 80}, kCostTag);
    if (engine::Sprite* icon = uiparts::picture("CommonUI/Silver", front, {50, 80}, 0, kCostIconTag)) icon->setScale(0.55f);
}

void CommonDialog::LockCell(engine::Sprite* front, bool unlocked, int /*id*/) {
    if (unlocked || !front) return;
    // Must be declared before the mask and the lock are loaded, so that both loads happen within
    // its scope.
    engine::ScopedPixelFormat fullColour(engine::PixelFormat::RGBA8888);
    // Order 10 puts the mask above the card's other children, which are added at 0. The lock is a
    // child of the mask, so removing the child with kLockTag takes both away.
    engine::Sprite* mask =
        uiparts::file("TownDialog/lockmask.png", front, {143, front->getContentSize().height / 2}, 10, kLockTag);
    // Clear of the figures and the cost, which stay to read.
    if (!mask) return;
    const engine::Size size = mask->getContentSize();
    // The place is a share of the mask's size: a mask of 200 by 400 would put the lock at (168,
    // 308).
    const engine::Vec2 at{size.width * kLockShare.x, size.height * kLockShare.y};
    if (engine::Sprite* lock = uiparts::file("TownDialog/lockl.png", mask, at)) lock->setScale(kLockScale);
}

void CommonDialog::CurCellShop(engine::TableViewCell* cell, unsigned index) {
    // The row number is not a store position itself; it picks one from this list, and that
    // position leads to the item. A row past the end, or a position without an item, leaves the
    // cell empty.
    const std::vector<int> positions = storeindex::shopPositions();
    if (index >= positions.size()) return;
    const ExchangeVO* item = storeindex::entryAt(positions[index]);
    if (!item) return;
    const bool gold = item->getType() == EXCHANGE_GOLD_FOR_MONEY;
    engine::Sprite* bg = engine::Sprite::create("TownDialog/shopcellbg", true);
    if (!bg) return;
    bg->setAnchorPoint({0, 0});
    // The left margin is stretched by the same factor as the background.
    bg->setPosition({12 * cardScaleX(), 0});
    bg->setScaleX(cardScaleX());
    cell->addChild(bg);
    const float width = bg->getContentSize().width;
    const int amount = item->getNumLeft();
    // The picture grows with the amount, and each limit belongs to the smaller one: 100 gold shows
    // buygold, 101 shows buygold1 and 1001 shows buygold2. Silver changes above 10000 and above
    // 100000.
    const char* art = gold ? (amount <= 100 ? "CommonUI/buygold" : amount <= 1000 ? "CommonUI/buygold1" : "CommonUI/buygold2")
                           : (amount <= 10000 ? "CommonUI/buysilver" : amount <= 100000 ? "CommonUI/buysilver1"
                                                                                          : "CommonUI/buysilver2");
    uiparts::picture(art, bg, {width / 2 - 10, 320});
    labelAt(bg, tools::formatString(gold ? "金条 %d" : "银元 %d", amount), 36,
            gold ? engine::Color3B{238, 230, 116} : kWhite, {0.5f, 0.5f}, {width / 2 - 15, 445}, -1, "Arial-BoldMT");
    // The left number of the exchange is what the player receives, the right one the price: money
    // for gold, gold for silver.
    uiparts::picture(gold ? "CommonUI/RMB" : "CommonUI/Gold", bg, {90, 80});
    labelAt(bg, tools::formatString("%d", item->getNumRight()), 30, kWhite, {0, 0.5f}, {140, 80}, -1, "Arial-BoldMT");
}

void CommonDialog::CurCellRank(engine::TableViewCell* cell, unsigned index) {
    // Drawn before the lookup, so an empty row still has its line.
    if (engine::Sprite* line = uiparts::picture("TownDialog/RankLine", cell, {0, 0})) line->setAnchorPoint({0, 0});
    const std::map<int, RankInfo>& ranks = ConfigData::GetInstance()->GetRankMap();
    const int key = RankKeyForRow(ranks.size(), index);
    const auto found = ranks.find(key);
    // A rank position the server did not send leaves its row empty.
    if (key <= 0 || found == ranks.end()) return;
    const RankInfo& info = found->second;
    labelAt(cell, tools::formatString("%d: %s", key, info.nickname.c_str()), 40, kRankColour, {0, 0.5f}, {kRankNameX, kRankRowY});
    labelAt(cell, "总积分:", 40, kRankColour, {0, 0.5f}, {kRankTotalX, kRankRowY});
    // With ten or more entries the score is centred on kRankScoreX; with fewer it starts there and
    // runs to the right.
    const bool full = ranks.size() >= 10;
    if (NumberSprite* score = uiparts::number(info.endlessScore, NUMBER_TYPE_NORMAL, full)) {
        if (!full) score->setAnchorPoint({0, 0.5f});
        score->setPosition({kRankScoreX, kRankRowY});
        cell->addChild(score);
    }
    uiparts::picture("TownDialog/Badge", cell, {kRankBadgeX, kRankRowY});
}

void CommonDialog::CurCellFriendsRank(engine::TableViewCell* cell) {
    if (engine::Sprite* base = uiparts::file("TownDialog/rankbase.png", cell, {0, 0})) base->setAnchorPoint({0, 0});
}
