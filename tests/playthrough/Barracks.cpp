#include "Barracks.h"

#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/TableViewTestLayer.h"
#include "view/widget/MySpriteBtn.h"
#include "view/widget/ScaledTableView.h"
#include "vo/ConfigData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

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
constexpr double kDialogSeconds = GameConfig::PANEL_CHANGE_TIME + 0.05;
constexpr int kMostDrags = 12;
constexpr float kDragStep = 30;  // points a frame, as a finger slides
constexpr int kMostSettleFrames = 240;

// The list that shows an item.
int listOf(int id) {
    switch (ConfigData::GetIDType(id)) {
    case ConfigData::ID_SOLDIER: return DIALOG_BARRACKS;
    case ConfigData::ID_HERO:
    case ConfigData::ID_SPECIAL_HERO: return DIALOG_HEROES;
    case ConfigData::ID_SKILL: return DIALOG_SKILLS;
    case ConfigData::ID_FORTIFICATION: return DIALOG_FORTIFICATIONS;
    default: return 0;
    }
}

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
        if (level <= 0 || !info || level >= info->m_iTopLevel || listOf(id) == 0) continue;
        const CKrLevels* row = data->GetLevelUp(id, level);
        const CKrLevels* next = data->GetLevelUp(id, level + 1);
        if (!row || !next || row->m_iSilver <= 0 || static_cast<int64_t>(profile->getHonor()) < next->m_iHonour ||
            static_cast<uint32_t>(row->m_iSilver) > profile->getSilver())
            continue;
        if (!best || row->m_iSilver < best->silver) best = Upgrade{id, level + 1, row->m_iSilver};
    }
    return best;
}

class Town {
public:
    Town(HeadlessApp& app, const std::function<void()>& step) : m_app(app), m_step(step) {}

    void run(double seconds) {
        for (int frame = static_cast<int>(std::ceil(seconds * 60)); frame > 0; --frame) m_step();
    }
    void tap(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(HeadlessApp::isTappable(node));
        m_app.tap(HeadlessApp::worldCenter(node));
    }

    void open(const List& list) {
        engine::Node* building = nullptr;
        for (const char* picture : list.buildings)
            if (!building) building = m_app.findByPicture(picture);
        ASSERT_NE(building, nullptr) << "the town shows the building of list " << list.kind;
        ASSERT_NO_FATAL_FAILURE(tap(building));
        run(kDialogSeconds);
        const CommonDialog* dialog = CommonDialog::GetInstance();
        ASSERT_NE(dialog, nullptr) << "the building opens its list";
        ASSERT_EQ(dialog->getKind(), list.kind);
        ASSERT_NE(dialog->getCardTable(), nullptr);
        ASSERT_EQ(dialog->getCardTable()->numberOfCellsInTableView(nullptr),
                  std::max<std::size_t>(entries(list.kind).size(), 3));
    }

    void close() {
        CommonDialog* dialog = CommonDialog::GetInstance();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(HeadlessApp::findByPicture(dialog->getBoard(), "CommonUI/closenew")));
        run(kDialogSeconds);
        ASSERT_EQ(CommonDialog::GetInstance(), nullptr) << "the close button closes the list";
    }

    // The silver button of the item's card, dragged into the list's view.
    engine::Node* upgradeButton(int id) {
        const CommonDialog* dialog = CommonDialog::GetInstance();
        ScaledTableView* view = dialog && dialog->getCardTable() ? dialog->getCardTable()->GetTableView() : nullptr;
        if (!view) return nullptr;
        const std::vector<SBaseInfo>& list = entries(dialog->getKind());
        const auto at = std::find_if(list.begin(), list.end(), [id](const SBaseInfo& e) { return e.id == id; });
        if (at == list.end()) return nullptr;
        const auto index = static_cast<unsigned>(at - list.begin());
        for (int drag = 0; drag <= kMostDrags; ++drag) {
            if (engine::Node* button = buttonOnCard(id, index); button && HeadlessApp::isTappable(button)) return button;
            if (drag == kMostDrags) break;
            // The card's middle to the view's middle, in the view's own points.
            const engine::Size cell = dialog->getCardTable()->cellSizeForTable(view);
            const float cardMiddle = view->offsetFromIndex(index).x + cell.width / 2 + view->getContentOffset().x;
            const float distance = view->getViewSize().width / 2 - cardMiddle;
            const engine::Rect rect = view->getViewRect();
            const float toWorld = rect.size.width / view->getViewSize().width;
            dragBy(view, {rect.midX(), rect.midY()}, distance * toWorld);
        }
        return nullptr;
    }

private:
    // The map keeps the cell an item was last built on, which may show another item since.
    static engine::Node* buttonOnCard(int id, unsigned index) {
        const engine::TableViewCell* card = CommonDialog::getItemIDCellMap()[id].get();
        engine::Node* front = card && card->getIdx() == index ? card->getChildByTag(CommonDialog::kFrontTag) : nullptr;
        engine::Node* button = front ? front->getChildByTag(CommonDialog::kUpgradeButtonTag) : nullptr;
        return dynamic_cast<MySpriteBtn*>(button);
    }

    // A finger slid sideways across the list by `dx` world points, then lifted once still.
    void dragBy(const ScaledTableView* view, engine::Vec2 from, float dx) {
        constexpr int kFinger = 3;
        m_app.touchDown(kFinger, from);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(dx) / kDragStep)));
        for (int i = 1; i <= steps; ++i) m_app.touchMove(kFinger, from + engine::Vec2{dx * float(i) / float(steps), 0});
        // Held still a moment, so the lift starts no fling.
        for (int i = 0; i < 3; ++i) m_app.touchMove(kFinger, from + engine::Vec2{dx, 0});
        m_app.touchUp(kFinger, from + engine::Vec2{dx, 0});
        for (int frame = 0; frame < kMostSettleFrames && (view->isFlinging() || view->isAnimating()); ++frame) m_step();
    }

    HeadlessApp& m_app;
    const std::function<void()>& m_step;
};

}  // namespace

std::vector<Upgrade> SpendSilverOnUpgrades(HeadlessApp& app, const std::function<void()>& step) {
    ConfigData* profile = ConfigData::GetInstance();
    Town town(app, step);
    std::vector<Upgrade> made;
    // Every list is looked at once; after that only the one that holds the cheapest upgrade.
    std::size_t looked = 0;
    for (std::size_t turn = 0;; ++turn) {
        const List& list = kLists[turn % kLists.size()];
        std::optional<Upgrade> next = cheapest();
        if (!next && looked >= kLists.size()) break;
        if (looked >= kLists.size() && listOf(next->id) != list.kind) continue;
        town.open(list);
        if (::testing::Test::HasFatalFailure()) return made;
        ++looked;
        for (; next && listOf(next->id) == list.kind; next = cheapest()) {
            engine::Node* button = town.upgradeButton(next->id);
            EXPECT_NE(button, nullptr) << "the card of " << next->id << " shows its silver button";
            if (!button) return made;
            const uint32_t silver = profile->getSilver();
            town.tap(button);
            if (::testing::Test::HasFatalFailure()) return made;
            EXPECT_EQ(profile->GetCurLevelByID(next->id), next->toLevel) << "upgrade of " << next->id;
            EXPECT_EQ(profile->getSilver(), silver - static_cast<uint32_t>(next->silver)) << "the upgrade costs its row's silver";
            if (profile->GetCurLevelByID(next->id) != next->toLevel) return made;
            made.push_back(*next);
        }
        town.close();
        if (::testing::Test::HasFatalFailure()) return made;
    }
    return made;
}

}  // namespace playthrough
