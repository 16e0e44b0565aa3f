// The town's list dialog: the ranking rows by rank count, the ranking through the local server,
// a soldier upgraded from its barracks card with the card rewritten in place, the store's cards
// and taps, and reuse and closing.
#include "TownServicesFixture.h"

#include "app/GameConfig.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/StoreIndex.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MySpriteBtn.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ScaledTableView.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using townservices::TownServicesFixture;

// Drives the town's list dialog through the running app: a test enters the town, opens one kind of
// list, taps or calls it, and then reads the cards, the board's figures and the profile. The
// dialog and its cell maps are reached through static accessors and the profile and data tables
// are shared instances, so silver, honour and hero lists are set before the list that shows them
// is opened. The ranking and store tests that need their own server state start the server before
// entering the town. Tables built from a server answer are null at first and have to be waited
// for.
class ListDialogTest : public TownServicesFixture {
protected:
    // Runs one frame after asking for the dialog, then returns the shared instance, which is null
    // when no dialog is open. A dialog that is already open is reused, so the pointer may equal an
    // earlier one while its kind has changed.
    CommonDialog* open(int menuKind) {
        town->CreateMenuDialog(menuKind);
        app.step();
        return CommonDialog::GetInstance();
    }
    // Looks up with find, because operator[] would add an empty entry and spoil later checks on
    // the map. A null result means that the index has no cell at present; the pointer is not an
    // owning one.
    engine::TableViewCell* cellFor(int index) {
        auto& cells = CommonDialog::getCellMap();
        auto found = cells.find(index);
        return found == cells.end() ? nullptr : found->second.get();
    }
};

}  // namespace

// Up to eleven entries the key is 10 - row, and 0 when that exceeds the entry count: with three
// entries row 7 gives 3, while row 6 would give 4 and so stays empty. With twenty entries the key
// is 20 - row, so the top row 9 shows 11 and the bottom row shows 20.
TEST(RankRows, RowsMapToRankKeysFromTheTop) {
    // Rows are listed from index 0 (the bottom row) to 9 (the top row); 0 marks an empty row.
    struct Case {
        std::size_t entries;
        std::array<int, 10> keys;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {0, 0, 0, 0, 0, 0, 0, 3, 2, 1}},
        {9, {0, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {11, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},  // the player's own line beyond the ten
        {20, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        for (unsigned row = 0; row < 10; ++row) EXPECT_EQ(CommonDialog::RankKeyForRow(c.entries, row), c.keys[row]) << row;
    }
}

TEST_F(ListDialogTest, TheRankingComesFromTheServerAndFillsTheTopRows) {
    startServer(0);
    local->server().editState([](korvath::server::ServerState& state) {
        const std::pair<const char*, unsigned> others[] = {{"alpha", 900}, {"beta", 500}};
        for (const auto& [name, score] : others) {
            // The returned id, turned into a string, is the key of the player's record, where the
            // score is then written.
            const uint32_t id = state.addPlayer(name, "00:11:22:33:44:55", 0);
            state.root()["players"][std::to_string(id)]["bestScore"] = score;
        }
    });
    // Lower than both seeded scores, which puts the player's own line third and makes three
    // entries in all.
    ConfigData::GetInstance()->setEndlessBestScore(100);
    enterTown();
    town->onRank();
    CommonDialog* dialog = CommonDialog::GetInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getKind(), DIALOG_RANK);
    // The dialog exists as soon as it is opened, but its table only after the server has answered.
    // This must be an assert, since the cells are read from that table next.
    ASSERT_TRUE(waitFor([dialog] { return dialog->getCardTable() != nullptr; }));
    app.step();
    EXPECT_EQ(ConfigData::GetInstance()->GetRankMap().size(), 3u);
    // Three entries: the top three rows, from the top down; the row below shows only its line.
    EXPECT_TRUE(hasText(cellFor(9), "1: alpha"));
    EXPECT_TRUE(hasText(cellFor(8), "2: beta"));
    EXPECT_TRUE(hasText(cellFor(7), "3: player"));
    EXPECT_TRUE(hasText(cellFor(9), "900"));
    // Row 6 would be key 10 - 6 = 4, past the three entries, so its cell carries no text.
    EXPECT_TRUE(textsUnder(cellFor(6)).empty());
    EXPECT_TRUE(hasText(dialog->getBoard(), "3: player")) << "the player's own line";
}

TEST_F(ListDialogTest, AMissingRankKeyLeavesItsRowEmptyAndALateRankingGoesNowhereElse) {
    enterTown();
    // A ranking answer that comes while the barracks are open builds nothing there.
    CommonDialog* dialog = open(TOWN_BARRACKS);
    // The callback is called by hand in place of a late answer; the table's kind afterwards shows
    // that the barracks list is still the one on display.
    dialog->RankCallBack();
    EXPECT_EQ(dialog->getCardTable()->getKind(), DIALOG_BARRACKS);
    // Closing first keeps the ranking from reusing the barracks dialog. The old pointer is not
    // used again: it is assigned anew from the next open.
    CommonDialog::Close();
    // The ranking board builds its table once, on the server's answer.
    dialog = open(TOWN_RANK);
    ASSERT_TRUE(waitFor([dialog] { return dialog->getCardTable() != nullptr; }));
    TableViewTestLayer* table = dialog->getCardTable();
    // A second answer must leave the first table in place, so the pointers themselves are
    // compared.
    dialog->RankCallBack();
    EXPECT_EQ(dialog->getCardTable(), table) << "built once";

    // Six entries whose last is the player's own far down: n = 6, rows 4 up show keys 6 to 1,
    // and key 6 is no entry: its row stays empty and the map is not added to.
    std::map<int, RankInfo>& ranks = ConfigData::GetInstance()->GetRankMap();
    // This is the profile's own map, held by reference. It is emptied here to drop the server's
    // entries and again at the end so that the made-up ones do not stay behind.
    ranks.clear();
    for (int key : {1, 2, 3, 4, 5, 57}) ranks[key] = RankInfo{1, "n" + std::to_string(key), "10"};
    // Row 4 asks for key 10 - 4 = 6, which is missing although six entries exist; row 5 asks for
    // key 5, which is there.
    for (unsigned row : {4u, 5u}) {
        CustomTableViewCell* cell = CustomTableViewCell::create();
        CommonDialog::CurCellRank(cell, row);
        if (row == 4) EXPECT_TRUE(textsUnder(cell).empty());
        else EXPECT_TRUE(hasText(cell, "5: n5"));
    }
    // A lookup that inserted the missing key 6 would raise the size to 7.
    EXPECT_EQ(ranks.size(), 6u);
    ranks.clear();
}

TEST_F(ListDialogTest, ASoldierIsUpgradedFromItsBarracksCardWithSilverAndHonourChecked) {
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    // A copy, so first.level still holds the level before the upgrade when later checks compare
    // against it.
    const SBaseInfo first = profile->GetCurBarrackInfoVec().at(0);
    CAllInfoData* data = CAllInfoData::instance();
    // An upgrade draws on two rows: the silver price stands in the row of the current level, the
    // honour needed in the row of the next. Both must exist, so the soldier may not be at its last
    // level.
    const CKrLevels* row = data->GetLevelUp(first.id, first.level);
    const CKrLevels* next = data->GetLevelUp(first.id, first.level + 1);
    ASSERT_TRUE(row && next);
    profile->SetSilver(static_cast<uint32_t>(row->m_iSilver) + 7);
    // AddHonor takes a difference, so the honour already held is subtracted to land exactly on the
    // requirement: with 50 needed and 20 held it adds 30.
    profile->AddHonor(next->m_iHonour - static_cast<int>(profile->getHonor()));
    CommonDialog* dialog = open(TOWN_BARRACKS);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(hasText(dialog->getBoard(), std::to_string(row->m_iSilver + 7)));
    engine::TableViewCell* card = CommonDialog::getItemIDCellMap()[first.id].get();
    ASSERT_NE(card, nullptr);
    engine::Node* front = card->getChildByTag(CommonDialog::kFrontTag);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(dynamic_cast<NumberSprite*>(front->getChildByTag(CommonDialog::kLevelTag))->getString(),
              std::to_string(first.level));

    ASSERT_NE(dynamic_cast<MySpriteBtn*>(front->getChildByTag(CommonDialog::kUpgradeButtonTag)), nullptr);
    tapNode(front->getChildByTag(CommonDialog::kUpgradeButtonTag));
    EXPECT_EQ(profile->GetCurLevelByID(first.id), first.level + 1);
    // The price plus 7 was set before the tap, so paying the price exactly once leaves 7.
    EXPECT_EQ(profile->getSilver(), 7u);
    EXPECT_EQ(soundCount(1000003), 1);
    // The same card, rewritten in place: level, the new price and the board's silver.
    EXPECT_EQ(CommonDialog::getItemIDCellMap()[first.id].get(), card);
    EXPECT_EQ(card->getChildByTag(CommonDialog::kFrontTag), front);
    EXPECT_EQ(dynamic_cast<NumberSprite*>(front->getChildByTag(CommonDialog::kLevelTag))->getString(),
              std::to_string(first.level + 1));
    EXPECT_EQ(dynamic_cast<NumberSprite*>(dialog->getBoard()->getChildByTag(CommonDialog::kSilverTag))->getString(), "7");
    // The new level may show no price figure under this tag; the check is then skipped.
    if (auto* cost = dynamic_cast<NumberSprite*>(front->getChildByTag(CommonDialog::kCostTag))) {
        EXPECT_EQ(cost->getString(), std::to_string(next->m_iSilver));
    }

    // Not enough silver for the next level: nothing changes and the refusal sounds.
    const int level = profile->GetCurLevelByID(first.id);
    // Ample honour leaves the 7 silver as the thing that must stop the next upgrade.
    profile->AddHonor(100000);
    // The node under the button tag need not be a button at every level, so its type is checked
    // before it is tapped.
    if (engine::Node* button = front->getChildByTag(CommonDialog::kUpgradeButtonTag);
        button && dynamic_cast<MySpriteBtn*>(button)) {
        tapNode(button);
        EXPECT_EQ(profile->GetCurLevelByID(first.id), level);
        EXPECT_EQ(profile->getSilver(), 7u);
    }
}

TEST_F(ListDialogTest, AButtonOnATurnedCardTakesNoTapAndATurnUnderWayTakesNoSecond) {
    enterTown();
    CommonDialog* dialog = open(TOWN_BARRACKS);
    ASSERT_NE(dialog, nullptr);
    engine::TableViewCell* card = cellFor(0);
    ASSERT_NE(card, nullptr);
    engine::Node* front = card->getChildByTag(CommonDialog::kFrontTag);
    engine::Node* back = card->getChildByTag(CommonDialog::kBackTag);
    ASSERT_TRUE(front && back);
    // A point 100 above the centre of the front, apart from the button, whose own centre is tapped
    // further down.
    const engine::Vec2 middle = testsupport::HeadlessApp::worldCenter(front) + engine::Vec2{0, 100};
    app.tap(middle);
    app.tap(middle);  // during the first half: ignored
    // The turn has two halves. After 0.3 seconds the faces have changed over, and the next 0.3
    // finish it.
    app.advance(0.3);
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
    app.advance(0.3);
    // Read from left to right this is m_sy / m_sx, so 0.5 for an m_sx of 2 and an m_sy of 1. The
    // back ends at that horizontal scale, not at 1.
    EXPECT_NEAR(back->getScaleX(), 1 / TableViewTestLayer::m_sx * TableViewTestLayer::m_sy, 1e-4);
    EXPECT_TRUE(CommonDialog::getTouchCellList().empty());
    engine::Node* button = front->getChildByTag(CommonDialog::kUpgradeButtonTag);
    // The button remains a child of the hidden front, so it can still be found; it just must not
    // take taps.
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(testsupport::HeadlessApp::isTappable(button));
    const int level = ConfigData::GetInstance()->GetCurLevelByID(ConfigData::GetInstance()->GetCurBarrackInfoVec()[0].id);
    // With this much silver, an unchanged level cannot be put down to a lack of money.
    ConfigData::GetInstance()->SetSilver(1000000);
    app.tap(testsupport::HeadlessApp::worldCenter(button));
    EXPECT_EQ(ConfigData::GetInstance()->GetCurLevelByID(ConfigData::GetInstance()->GetCurBarrackInfoVec()[0].id), level);
    // The turn back.
    app.tap(middle);
    app.advance(0.6);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
}

TEST_F(ListDialogTest, AHeroListOfOneShowsThreeCellsAndReuseEmptiesTheDialog) {
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    // Shortens the profile's own hero list, which has to happen before the dialog reads it.
    profile->GetCurHeroInfoVec().resize(1);
    CommonDialog* dialog = open(TOWN_HERO_HALL);
    EXPECT_EQ(dialog->getCardTable()->numberOfCellsInTableView(nullptr), 3u);
    EXPECT_NE(cellFor(0)->getChildByTag(CommonDialog::kFrontTag), nullptr);
    // One hero is padded to three cells; the two extra ones exist but hold no children.
    EXPECT_TRUE(cellFor(1)->getChildren().empty());
    // A position other than zero, so that the check after the second open can tell that it was
    // reset.
    profile->SetMapPos({-120, 0});
    CommonDialog* again = open(TOWN_SKILLS);
    EXPECT_EQ(again, dialog) << "the open dialog is reused";
    EXPECT_EQ(again->getKind(), DIALOG_SKILLS);
    EXPECT_EQ(profile->getMapPos().x, 0) << "the saved position is cleared";
    // Closing clears the tutorial flag, the maps, and plays the close sound.
    GameConfig::IsTeaching = true;
    // Drops the sounds of opening, so the count below covers the closing alone.
    clearSounds();
    again->DialogCloseCallBack();
    EXPECT_EQ(CommonDialog::GetInstance(), nullptr);
    EXPECT_FALSE(GameConfig::IsTeaching);
    EXPECT_TRUE(CommonDialog::getCellMap().empty());
    EXPECT_EQ(soundCount(1000009), 1);
    EXPECT_EQ(town->openDialogKind(), 0);
}

TEST_F(ListDialogTest, TheStoreShowsItsCardsAndBuysSilverThroughTheServersProof) {
    startServer(100);
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    // Starting from zero, the silver after the purchase equals the pack's amount exactly.
    profile->SetSilver(0);
    CommonDialog* dialog = open(TOWN_SHOP);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([dialog] { return dialog->getCardTable() != nullptr; }));
    app.step();
    // Card i stands for the store entry at positions[i]. The two numbers differ in meaning: cells
    // are found by the first, entries by the second.
    const std::vector<int> positions = storeindex::shopPositions();
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(dialog->getCardTable()->numberOfCellsInTableView(nullptr), positions.size());
    // The silver packs follow the gold bars: scroll them into view.
    ScaledTableView* view = dialog->getCardTable()->GetTableView();
    // Stops at the first silver pack; the negated offset of its index brings that card to the
    // view's edge.
    for (unsigned i = 0; i < positions.size(); ++i) {
        if (storeindex::entryAt(positions[i])->getType() != EXCHANGE_SILVER_FOR_GOLD) continue;
        view->setContentOffset({-view->offsetFromIndex(i).x, 0});
        break;
    }
    app.step();
    // Find a silver card whose price the player can pay, and tap it.
    unsigned silverIndex = 0;
    const ExchangeVO* pack = nullptr;
    // Takes the first silver pack that costs at most the 100 gold held and that has a cell after
    // the scrolling, since a card without one cannot be tapped.
    for (unsigned i = 0; i < positions.size() && !pack; ++i) {
        const ExchangeVO* entry = storeindex::entryAt(positions[i]);
        if (entry->getType() == EXCHANGE_SILVER_FOR_GOLD && entry->getNumRight() <= 100 && cellFor(int(i))) {
            silverIndex = i;
            pack = entry;
        }
    }
    ASSERT_NE(pack, nullptr);
    const int price = pack->getNumRight();
    const int amount = pack->getNumLeft();
    EXPECT_TRUE(hasText(cellFor(int(silverIndex)), "银元 " + std::to_string(amount)));
    app.tap(testsupport::HeadlessApp::worldCenter(cellFor(int(silverIndex))));
    // The silver arrives only with the server's answer, so it is waited for. After that the gold
    // must have gone down by the same price in the profile and on the server: a price of 10 leaves
    // 90 in both.
    ASSERT_TRUE(waitFor([&] { return profile->getSilver() == static_cast<uint32_t>(amount); }));
    EXPECT_EQ(profile->getGold(), static_cast<uint32_t>(100 - price));
    EXPECT_EQ(serverGold(), static_cast<uint32_t>(100 - price));
    EXPECT_EQ(dynamic_cast<NumberSprite*>(dialog->getBoard()->getChildByTag(CommonDialog::kSilverTag))->getString(),
              std::to_string(amount));

    // A gold card asks for the payment method on the self-run channel.
    view->setContentOffset({0, 0});
    app.step();
    for (unsigned i = 0; i < positions.size(); ++i) {
        if (storeindex::entryAt(positions[i])->getType() != EXCHANGE_GOLD_FOR_MONEY || !cellFor(int(i))) continue;
        KRMessageBox::clearShown();
        // Calls the tap handler directly, so the card's place on the screen does not matter.
        dialog->getCardTable()->tableCellTouched(nullptr, cellFor(int(i)));
        ASSERT_FALSE(KRMessageBox::shown().empty());
        EXPECT_EQ(KRMessageBox::shown().back().text, "请选择以下方式购买金条:");
        // The choice is stored as the store position, not as the index of the card.
        EXPECT_EQ(profile->getCurIndex(), positions[i]);
        KRMessageBox::CloseMessageBox();
        break;
    }
}

TEST_F(ListDialogTest, AMoneyChangeWhileAListIsOpenIsPostedOnceAndShownOnTheBoard) {
    // The town refreshes the open list's figures on "spendSilver" and "ServerResGoldUse"; the
    // refresh must not post them again.
    enterTown();
    ConfigData* profile = ConfigData::GetInstance();
    const SBaseInfo first = profile->GetCurBarrackInfoVec().at(0);
    const CKrLevels* row = CAllInfoData::instance()->GetLevelUp(first.id, first.level);
    const CKrLevels* next = CAllInfoData::instance()->GetLevelUp(first.id, first.level + 1);
    ASSERT_TRUE(row && next);
    profile->SetSilver(static_cast<uint32_t>(row->m_iSilver) + 5);
    profile->AddHonor(next->m_iHonour - static_cast<int>(profile->getHonor()));
    CommonDialog* dialog = open(TOWN_BARRACKS);
    ASSERT_NE(dialog, nullptr);
    // Counts every posting of a name so far. The checks compare it with a count taken earlier, so
    // notices from the setup do not matter.
    const auto posted = [this](const std::string& name) {
        return std::count(app.notifications().begin(), app.notifications().end(), name);
    };
    const auto figure = [dialog](int tag) {
        return dynamic_cast<NumberSprite*>(dialog->getBoard()->getChildByTag(tag))->getString();
    };
    const auto silverPosts = posted(GameConfig::SPEND_SILVER);
    engine::Node* front = CommonDialog::getItemIDCellMap()[first.id]->getChildByTag(CommonDialog::kFrontTag);
    tapNode(front->getChildByTag(CommonDialog::kUpgradeButtonTag));
    ASSERT_EQ(profile->GetCurLevelByID(first.id), first.level + 1);
    // A refresh that posted the notice again would make this two or more.
    EXPECT_EQ(posted(GameConfig::SPEND_SILVER), silverPosts + 1);
    EXPECT_EQ(figure(CommonDialog::kSilverTag), "5");

    // Taken before SetGold, so the single extra posting expected below is the one made by hand,
    // and setting the gold adds none.
    const auto goldPosts = posted(GameConfig::Server_Res_Gold_Use);
    profile->SetGold(77);
    engine::NotificationCenter::getInstance().postNotification(GameConfig::Server_Res_Gold_Use);
    EXPECT_EQ(posted(GameConfig::Server_Res_Gold_Use), goldPosts + 1);
    EXPECT_EQ(figure(CommonDialog::kGoldTag), "77");
}
