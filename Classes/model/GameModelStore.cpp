// The values other screens park on the battle model between battles: the selection lists, the
// store's exchange list, the payment order id and the server activity switch.
#include "model/GameModel.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "tools/FormatString.h"
#include "vo/ConfigData.h"
#include "vo/SkillIconVO.h"
#include "vo/SoldierIconVO.h"

#include <cstdint>

namespace {

// Returns the first match in list order, or null. Entries of another class fail the cast and are
// skipped, and with duplicate ids the later ones are not reached.
template <class Item>
Item* firstWithId(engine::Array& list, int id) {
    for (engine::Ref* entry : list) {
        auto* item = dynamic_cast<Item*>(entry);
        if (item && item->id == id) return item;
    }
    return nullptr;
}

// One call removes one entry: a duplicate id leaves the later entry in the list, and an unknown id
// changes nothing. The search has ended before the removal, so the list is not altered while it is
// walked.
template <class Item>
void removeFirstWithId(engine::Array& list, int id) {
    if (Item* item = firstWithId<Item>(list, id)) list.remove(item);
}

// A null list is accepted and gives null, so the discount questions can be asked before an
// exchange list has been set.
const ExchangeVO* firstOfType(const engine::Array* list, int type) {
    if (!list) return nullptr;
    for (engine::Ref* entry : *list) {
        auto* exchange = dynamic_cast<const ExchangeVO*>(entry);
        if (exchange && exchange->getType() == type) return exchange;
    }
    return nullptr;
}

}  // namespace

// The caller hands over its own reference. The release follows the add, so the list already holds
// the icon when that reference goes, and the caller must not release it again.
void GameModel::addSoliderSelItem(SoldierIconVO* item) {
    m_pSoldierSelItems->add(item);
    item->release();
}

// Takes over the caller's reference in the same way as addSoliderSelItem.
void GameModel::addSkillSelItem(SkillIconVO* item) {
    m_pSkillSelItems->add(item);
    item->release();
}

void GameModel::updateSoldierSelItem(int id, int /*level*/, int value) {
    // A soldier icon carries no level: only its call cooldown follows the upgrade.
    if (SoldierIconVO* item = firstWithId<SoldierIconVO>(*m_pSoldierSelItems, id)) item->callCooldown = value;
}

void GameModel::updateSkillSelItem(int id, int level, int value) {
    if (SkillIconVO* item = firstWithId<SkillIconVO>(*m_pSkillSelItems, id)) {
        item->level = level;
        item->cooldown = value;
    }
}

void GameModel::removeSoldierSelect(int id) { removeFirstWithId<SoldierIconVO>(*m_pSoldierSelItems, id); }

void GameModel::removeSkillSelect(int id) { removeFirstWithId<SkillIconVO>(*m_pSkillSelItems, id); }

// The lists are emptied but kept, because the add and update methods use them without a null
// check.
void GameModel::ClearSoliderAndSkillSelItem() {
    m_pSoldierSelItems->removeAll();
    m_pSkillSelItems->removeAll();
}

// Adopting takes over the caller's reference without adding another. A null list is allowed and
// puts the lookups back to their answers for no list.
void GameModel::setExchangeList(engine::Array* list) { m_pExchangeList = engine::RefPtr<engine::Array>::adopt(list); }

// Finds what an exchange yields, or -1 when nothing fits. For the two money and gold types the
// left number must equal the amount: with entries 6 to 60 and 30 to 320, an amount of 30 passes
// the first and returns 320. Other types ignore the amount and take their first entry.
int GameModel::getExchangeNum(ExchangeType type, int amount) const {
    if (!m_pExchangeList) return -1;
    const bool byAmount = type == EXCHANGE_GOLD_FOR_MONEY || type == EXCHANGE_SILVER_FOR_GOLD;
    for (engine::Ref* entry : *m_pExchangeList) {
        auto* exchange = dynamic_cast<const ExchangeVO*>(entry);
        if (!exchange || exchange->getType() != type) continue;
        if (byAmount && exchange->getNumLeft() != amount) continue;
        return exchange->getNumRight();
    }
    return -1;
}

// Rebuilds the index list on every call. It holds positions in the full exchange list: if entries
// 0, 2 and 3 are of the two types, it becomes 0, 2, 3 and the answer is 3. A new exchange list
// makes the old positions stale until this runs again.
int GameModel::getShopItemNum() {
    m_vShopItemIndex.clear();
    if (!m_pExchangeList) return 0;
    for (std::size_t i = 0; i < m_pExchangeList->count(); ++i) {
        auto* exchange = dynamic_cast<const ExchangeVO*>(m_pExchangeList->at(i));
        if (exchange && (exchange->getType() == EXCHANGE_GOLD_FOR_MONEY || exchange->getType() == EXCHANGE_SILVER_FOR_GOLD))
            m_vShopItemIndex.push_back(static_cast<int>(i));
    }
    return static_cast<int>(m_vShopItemIndex.size());
}

bool GameModel::isEndlessBujixiangDiscount() const {
    const ExchangeVO* entry = firstOfType(m_pExchangeList.get(), EXCHANGE_CHARGING_BOX);
    return entry && entry->isDisCount();
}

bool GameModel::isLevelRushBujixiangDiscount() const {
    const ExchangeVO* entry = firstOfType(m_pExchangeList.get(), EXCHANGE_SUPPLY_CRATE);
    return entry && entry->isDisCount();
}

std::string GameModel::makePayOrderID() {
    m_pPayOrderID = nullptr;
    const engine::Clock& clock = engine::Clock::getInstance();
    const engine::LocalTime now = clock.localTime();
    // The epoch milliseconds cut to 32 bits through unsigned arithmetic, then read as signed.
    const auto millis = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(clock.wallClockMs())));
    // The parts are not zero-padded, so the length varies, and the last one can be negative:
    // 3000000000 milliseconds would read as -1294967296.
    const std::string time = tools::formatString("%d-%d-%d_%d:%d:%d:%d", now.year, now.month, now.day, now.hour,
                                                 now.minute, now.second, millis);
    // The remainder runs from 0 to 9998, so the added 1 gives a draw from 1 to 9999.
    const int draw = static_cast<int>(engine::Random::stream("payOrder").nextU32() % 9999u) + 1;
    m_pPayOrderID = engine::String::createWithFormat("%u_%s_%d", ConfigData::GetInstance()->getUID(), time.c_str(), draw);
    engine::Log::info("%s", m_pPayOrderID->getCString());
    // The text is copied into the returned string, so it stays valid when the next order replaces
    // the stored id.
    return m_pPayOrderID->getCString();
}

// Null clears the stored info, while an empty text still stores a string object.
void GameModel::setActivityInfo(const char* text) {
    m_pActivityInfo = text ? engine::String::create(text) : nullptr;
}

void GameModel::AddNumberSetPlist() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("TownDialog/numberSet.plist", "TownDialog/numberSet.png");
}
