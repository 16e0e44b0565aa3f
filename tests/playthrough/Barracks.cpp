/*
 * Spends the profile's silver on upgrades the way a player would, by tapping the town's buildings
 * and the cards' buttons. The profile and the catalogue decide which upgrade is cheapest, and the
 * hands open the list that shows it, drag its card into view and tap. After each tap the profile
 * is read again to check the new level and the silver paid, and the next choice is made from it.
 * The shared dialog shows one list at a time, so a list is closed before the next is opened.
 */
#include "Barracks.h"

#include "ListDialog.h"

#include "app/CSingleton.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/widget/MySpriteBtn.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace playthrough {

namespace {

using testsupport::HeadlessApp;

struct List {
    int kind;  // DialogBoardKind
    std::array<const char*, 3> buildings;  // the building's picture at each stage of the town
};
// In the town's order of its upgrade buildings.
constexpr std::array<List, 4> kLists{{
    {DIALOG_BARRACKS, {"townUI/bingying", "townUI/bingying2", "townUI/bingying3"}},
    {DIALOG_HEROES, {"townUI/jingshe", "townUI/jingshe2", "townUI/jingshe3"}},
    {DIALOG_SKILLS, {"townUI/zhaiyuan", "townUI/zhaiyuan2", "townUI/zhaiyuan3"}},
    {DIALOG_FORTIFICATIONS, {"townUI/fangyu", "townUI/fangyu2", "townUI/fangyu3"}},
}};
// The list that shows an item.
int listOf(int id) {
    // Zero stands for no list, and cheapest() passes over such items because no card could be
    // tapped for them.
    switch (ConfigData::GetIDType(id)) {
    case ConfigData::ID_SOLDIER: return DIALOG_BARRACKS;
    case ConfigData::ID_HERO:
    case ConfigData::ID_SPECIAL_HERO: return DIALOG_HEROES;
    case ConfigData::ID_SKILL: return DIALOG_SKILLS;
    case ConfigData::ID_FORTIFICATION: return DIALOG_FORTIFICATIONS;
    default: return 0;
    }
}

// This is the profile's own list, not a copy, and its order is taken as the order of the cards.
// Any other kind gives the barracks' entries.
const std::vector<SBaseInfo>& entries(int kind) {
    ConfigData* profile = ConfigData::GetInstance();
    switch (kind) {
    case DIALOG_HEROES: return profile->GetCurHeroInfoVec();
    case DIALOG_SKILLS: return profile->GetCurSkillInfoVec();
    case DIALOG_FORTIFICATIONS: return profile->GetCurFortifacationInfoVec();
    default: return profile->GetCurBarrackInfoVec();
    }
}

// The cheapest upgrade the profile can make now.
std::optional<Upgrade> cheapest() {
    const ConfigData* profile = ConfigData::GetInstance();
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    std::optional<Upgrade> best;
    for (int id : profile->GetUnlockedIDs()) {
        const int level = profile->GetCurLevelByID(id);
        const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
        // Skips what is not owned yet, what is already at its top level and what no list shows.
        if (level <= 0 || !info || level >= info->m_iTopLevel || listOf(id) == 0) continue;
        const CKrLevels* row = data->GetLevelUp(id, level);
        const CKrLevels* next = data->GetLevelUp(id, level + 1);
        // The price stands in the current level's row and the honour needed in the next one's:
        // going from level 2 to 3 costs row 2's silver and asks for row 3's honour. A price of
        // zero or less is ruled out first, so the unsigned comparison below cannot wrap.
        if (!row || !next || row->m_iSilver <= 0 || static_cast<int64_t>(profile->getHonor()) < next->m_iHonour ||
            static_cast<uint32_t>(row->m_iSilver) > profile->getSilver())
            continue;
        // On equal prices the item that comes first among the unlocked ids stays chosen.
        if (!best || row->m_iSilver < best->silver) best = Upgrade{id, level + 1, row->m_iSilver};
    }
    return best;
}

// Opens the list by a tap on its building, as the town shows it now.
void open(ListDialogHands& hands, const testsupport::HeadlessApp& app, const List& list) {
    // The first picture found wins, so the caller need not know which stage the town has reached.
    engine::Node* building = nullptr;
    for (const char* picture : list.buildings)
        if (!building) building = app.findByPicture(picture);
    ASSERT_NE(building, nullptr) << "the town shows the building of list " << list.kind;
    ASSERT_NO_FATAL_FAILURE(hands.open(building, list.kind, 0));
    // The table never has fewer than three cells: one entry still gives three, five give five.
    ASSERT_EQ(CommonDialog::GetInstance()->getCardTable()->numberOfCellsInTableView(nullptr),
              std::max<std::size_t>(entries(list.kind).size(), 3));
}

// The silver button of the item's card in the open list, dragged into view.
engine::Node* upgradeButton(ListDialogHands& hands, int id) {
    // Searches the list of whichever dialog is open, so the item's own list must be opened first.
    // An id not in it gives null.
    const std::vector<SBaseInfo>& list = entries(CommonDialog::GetInstance()->getKind());
    const auto at = std::find_if(list.begin(), list.end(), [id](const SBaseInfo& e) { return e.id == id; });
    if (at == list.end()) return nullptr;
    // The entry's index serves as the cell's index. The button sits on the card's front, and a
    // missing front or button gives null.
    return hands.inView(static_cast<unsigned>(at - list.begin()), [](engine::TableViewCell& card) -> engine::Node* {
        engine::Node* front = card.getChildByTag(CommonDialog::kFrontTag);
        return dynamic_cast<MySpriteBtn*>(front ? front->getChildByTag(CommonDialog::kUpgradeButtonTag) : nullptr);
    });
}

}  // namespace

// Returns the upgrades in the order they were made. After a failure it stops at once and returns
// those made so far.
std::vector<Upgrade> SpendSilverOnUpgrades(HeadlessApp& app, const std::function<void()>& step) {
    ConfigData* profile = ConfigData::GetInstance();
    ListDialogHands hands(app, step);
    std::vector<Upgrade> made;
    // Every list is looked at once; after that only the one that holds the cheapest upgrade.
    std::size_t looked = 0;
    // Goes round the four lists in turn. Turns 0 to 3 open each list even when nothing can be
    // bought, and later turns pass over lists without the cheapest upgrade. It ends when all four
    // were seen and nothing is affordable.
    for (std::size_t turn = 0;; ++turn) {
        const List& list = kLists[turn % kLists.size()];
        std::optional<Upgrade> next = cheapest();
        if (!next && looked >= kLists.size()) break;
        // An upgrade is certain to exist here, since the line above has left the loop otherwise.
        if (looked >= kLists.size() && listOf(next->id) != list.kind) continue;
        open(hands, app, list);
        // A fatal assertion returns only from the helper it stands in, so the failure has to be
        // asked for here.
        if (::testing::Test::HasFatalFailure()) return made;
        ++looked;
        // Chosen anew after each purchase, as levels and silver have changed. With 100 and 150 due
        // here and 120 in another list, it buys the 100, then leaves for the 120.
        for (; next && listOf(next->id) == list.kind; next = cheapest()) {
            engine::Node* button = upgradeButton(hands, next->id);
            EXPECT_NE(button, nullptr) << "the card of " << next->id << " shows its silver button";
            if (!button) return made;
            const uint32_t silver = profile->getSilver();
            hands.tap(button);
            if (::testing::Test::HasFatalFailure()) return made;
            EXPECT_EQ(profile->GetCurLevelByID(next->id), next->toLevel) << "upgrade of " << next->id;
            EXPECT_EQ(profile->getSilver(), silver - static_cast<uint32_t>(next->silver)) << "the upgrade costs its row's silver";
            // If the level did not move, the same upgrade would be picked again and the loop might
            // not end.
            if (profile->GetCurLevelByID(next->id) != next->toLevel) return made;
            made.push_back(*next);
        }
        hands.close();
        if (::testing::Test::HasFatalFailure()) return made;
    }
    return made;
}

}  // namespace playthrough
