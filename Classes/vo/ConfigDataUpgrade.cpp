// Upgrades paid with silver (or gold) and store purchases confirmed by the server. When silver
// runs short for an upgrade, the exchange list is fetched and the player is offered a
// gold-for-silver exchange, or a gold pack first (the upgrade shortcut).
#include "vo/ConfigData.h"

#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "krDataInfo/CAllInfoData.h"
#include "krDataInfo/CKrLevelUpInfo.h"
#include "krDataInfo/CKrLevels.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "platform/TDCCItem.h"
#include "platform/TDCCVirtualCurrency.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/LoadingLayer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ExchangeVO.h"

#include <cstring>
#include <string>

namespace {

constexpr int kSoundUpgraded = 1000003;
constexpr int kSoundRefused = 1000004;
constexpr int kMobilePayLimit = 30;  // yuan: mobile-bill payments above this are refused

// Channels are compared by their text; comparing the pointers would not be reliable.
bool onChannel(const char* channel) { return std::strcmp(GameConfig::CURRENT_APP_CHANLE, channel) == 0; }

// Returns null for a missing list, an index outside it or an object of another type, so callers
// have one case to test. The pointer is borrowed from the list.
ExchangeVO* exchangeEntry(int index) {
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return nullptr;
    return dynamic_cast<ExchangeVO*>(list->at(static_cast<std::size_t>(index)));
}

}  // namespace

// Raises one item by one level. The checks come first and return without a change; then the money
// is taken, the level is written, the dialog is refreshed and the profile is saved. Nothing is
// returned, so SilverUpgrade and GoldUpgrade compare levels before and after.
void ConfigData::UpgradeJudge(int id, int moneyKind) {
    int level = GetCurLevelByID(id);
    // Level 0 means the item has no entry. The dialog is required up front because it is used
    // without another test after the money has been taken.
    if (level <= 0 || !CommonDialog::GetInstance()) return;
    CAllInfoData* data = CSingleton<CAllInfoData>::instance();
    const CKrLevelUpInfo* info = data->GetLevelUpDataInfo(id);
    if (!info || level >= info->m_iTopLevel) return;
    const CKrLevels* row = data->GetLevelUp(id, level);
    const CKrLevels* next = data->GetLevelUp(id, level + 1);
    // The price comes from the row of the current level, the honour from the row of the next.
    // Going from level 3 to 4 costs what row 3 says and needs the honour in row 4.
    if (!row || !next || static_cast<int64_t>(m_uHonor) < next->m_iHonour) return;

    int cost = 0;
    if (moneyKind == UPDATE_GOLD) {
        cost = row->m_iGold;
        // A price of 0 or less refuses the upgrade instead of making it free. Testing it first
        // also makes the cast to unsigned valid.
        if (cost <= 0 || static_cast<uint32_t>(cost) > m_uGold) return;
        m_uGold -= static_cast<uint32_t>(cost);
    } else if (moneyKind == UPDATE_SILVER) {
        cost = row->m_iSilver;
        if (cost > 0 && static_cast<uint32_t>(cost) > m_uSilver) {
            // The shortfall is kept in a field because shortcutBuy runs later, when the list has
            // loaded. A cost of 500 with 320 silver leaves 180. The cast is in range because
            // silver is below cost here.
            m_iSilverShortfall = cost - static_cast<int>(m_uSilver);
            if (onChannel(GameConfig::APP_CHANLE_Wo)) {
                KRMessageBox::showMsgBox(1, "升级失败！银币不够.", "");
                return;
            }
            // A second registration while the first waits is ignored by the centre.
            engine::NotificationCenter::getInstance().addObserver(
                this, [this](engine::Ref* object) { shortcutBuy(object); }, GameConfig::EXCHANGE_XML_ON_LOAD);
            // The observer is registered before the load starts, so the notification that the list
            // has arrived cannot be missed.
            LoadingLayer* loading = LoadingLayer::create();
            if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(loading);
            loading->startLoadFile(GameConfig::URL_HEAD() + GameConfig::EXCHANGE_XML_FILE_URL,
                                   GameConfig::EXCHANGE_XML_ON_LOAD);
            // No money has been taken and the level is unchanged; the attempt ends here and
            // shortcutBuy goes on with the offer.
            return;
        }
        // A price of 0 or less skips the shortage branch above and is refused here, as with gold.
        if (cost <= 0) return;
        m_uSilver -= static_cast<uint32_t>(cost);
        TDCCItem::onUse("银元", 1);
    } else {
        return;
    }

    ++level;
    // If the level could not be written, exactly the amount taken is given back, and the method
    // leaves without saving.
    if (!SetCurLevelByID(id, level)) {
        if (moneyKind == UPDATE_GOLD)
            m_uGold += static_cast<uint32_t>(cost);
        else
            m_uSilver += static_cast<uint32_t>(cost);
        return;
    }
    // The dialog gets the row of the new level, so it shows the price of the following upgrade.
    CommonDialog::GetInstance()->UpdateUpgrade(id, static_cast<int>(m_uGold), static_cast<int>(m_uSilver), level,
                                               data->GetLevelUp(id, level), info->m_iTopLevel);
    SaveConfig();
}

void ConfigData::SilverUpgrade(int buttonId) {
    // The tutorial sees the press first; when it answers true, no upgrade is attempted.
    if (CSingleton<CTeachingMgr>::instance()->OnTownSceneBarracksSelectPannel(4)) return;
    engine::Log::info("Upgrade");
    // Silver buttons are numbered 2000 plus the item id and gold buttons 1000 plus the id, so
    // button 2105 stands for item 105.
    const int id = buttonId - 2000;
    const int before = GetCurLevelByID(id);
    UpgradeJudge(id, UPDATE_SILVER);
    // A higher level is the sign of success. A silver shortage that leads to an exchange offer
    // leaves the level as it was and so plays the refusal sound.
    CSound::GetInstance()->PlaySound(GetCurLevelByID(id) > before ? kSoundUpgraded : kSoundRefused);
}

void ConfigData::GoldUpgrade(int buttonId) {
    engine::Log::info("Upgrade");
    const int id = buttonId - 1000;
    const int before = GetCurLevelByID(id);
    UpgradeJudge(id, UPDATE_GOLD);
    CSound::GetInstance()->PlaySound(GetCurLevelByID(id) > before ? kSoundUpgraded : kSoundRefused);
}

// Starts the purchase of one exchange-list entry, either gold for money or silver for gold. No
// balance changes here: the amounts are booked in ChangeGoldACK once the server has confirmed.
void ConfigData::ShopBuy(int index) {
    if (onChannel(GameConfig::APP_CHANLE_Wo)) return;
    ExchangeVO* entry = exchangeEntry(index);
    if (!entry) {
        engine::Log::warn("ShopBuy: no exchange-list entry %d", index);
        return;
    }
    GameModel* model = GameModel::GetInstance();
    // The two numbers of an entry depend on its type: the left one is what the player receives,
    // the right one the price. Here that is gold for yuan; in the silver branch it is silver for
    // gold.
    if (entry->getType() == EXCHANGE_GOLD_FOR_MONEY) {
        const std::string order = model->makePayOrderID();
        TDCCVirtualCurrency::onChargeRequest(order.c_str(), entry->getProductID(), entry->getNumRight(), "CNY",
                                             entry->getNumLeft(), GameConfig::CURRENT_PAYMENT);
        // Debug mode asks the server for the gold directly and returns before the payment SDK is
        // called. The table has seven amounts, hence the index test: index 2 asks for 190.
        if (GameConfig::Debug) {
            static const int kDebugGold[] = {10, 60, 190, 320, 648, 1360, 3600};
            engine::Log::info("告诉talkingdata下订单 :订单id:%s, 人民币: %d, 金条: %d", order.c_str(),
                              entry->getNumRight(), entry->getNumLeft());
            if (index >= 0 && index < 7) MsgReqRes::GetInstance()->ReqChangeGold(kDebugGold[index], PAY_GOLD, 11, 0);
            return;
        }
        if (!ShowTip::CheckNetOK()) {
            KRMessageBox::showMsgBox(1, "商城购买需要连接网络！", "");
            return;
        }
        // A price of exactly 30 yuan passes; 31 is refused.
        if (onChannel(GameConfig::APP_CHANLE_MM) && entry->getNumRight() > kMobilePayLimit) {
            KRMessageBox::showMsgBox(1, "移动话费支付暂不支持大于30元的金额！", "");
            return;
        }
        const char* current = model->getCrtPayOrderID();
        Platform::callPaySDK(entry->getID(), tools::formatString("%d", entry->getNumLeft()),
                             tools::formatString("%d", entry->getNumRight()), current ? current : "",
                             tools::formatString("%d:%d", static_cast<int>(m_uUid), entry->getNumLeft()));
    } else if (entry->getType() == EXCHANGE_SILVER_FOR_GOLD) {
        // A nonzero m_iAddCoin means an exchange is still waiting. A second one would overwrite
        // the amount owed for the first, so it is refused until ChangeGoldACK or ChangeGoldFailed
        // clears the field.
        if (m_iAddCoin != 0) {
            engine::Log::warn("ShopBuy: an exchange for %d silver is still waiting for the server", m_iAddCoin);
            return;
        }
        if (static_cast<int64_t>(m_uGold) >= entry->getNumRight()) {
            // The amount is noted before the request goes out, so the reply finds it. The price is
            // sent as a negative gold change, while m_uGold stays as it is until the reply.
            m_iAddCoin = entry->getNumLeft();
            MsgReqRes::GetInstance()->ReqChangeGold(-entry->getNumRight(), BUY_SILVER, 0, m_iAddCoin);
        } else {
            KRMessageBox::showMsgBox(1, "兑换失败！金币不够，请购买.", "");
        }
    }
}

void ConfigData::ChangeGoldACK(int gold, ChangeGoldType confirmed) {
    // The server sends the new total, not a difference, so it replaces the local gold. A negative
    // total becomes 0 before the unsigned cast.
    SetGold(static_cast<uint32_t>(gold < 0 ? 0 : gold));
    CommonDialog* dialog = CommonDialog::GetInstance();
    if (dialog) dialog->UpdatePlayerMoney(UPDATE_GOLD, static_cast<int>(m_uGold));
    // Silver is credited for a confirmed exchange just while an amount is pending. Clearing the
    // amount afterwards keeps a repeated confirmation from paying twice.
    if (confirmed == BUY_SILVER && m_iAddCoin != 0) {
        KRMessageBox::showMsgBox(1, "兑换成功！", "");
        AddCoin(m_iAddCoin, "");
        if (dialog) dialog->UpdatePlayerMoney(UPDATE_SILVER, static_cast<int>(m_uSilver));
        m_iAddCoin = 0;
    }
    // The confirmed balances are saved before a follow-up purchase can start.
    SaveConfig();
    if (confirmed == PAY_GOLD && m_bExchangeAfterPay) {
        // The pack is bought once: a later payment must not buy it again.
        const int pack = m_iSilverPackIndex;
        // The flag and the index are reset before ShopBuy is called, which is why the index is
        // copied first.
        m_bExchangeAfterPay = false;
        m_iSilverPackIndex = kNoPack;
        ShopBuy(pack);
    }
}

void ConfigData::ChangeGoldFailed(ChangeGoldType failed) {
    // ShopBuy took no gold when it sent the request, so giving up the exchange needs no refund;
    // clearing the amount also lets a new exchange start.
    if (failed == BUY_SILVER) {
        if (m_iAddCoin != 0)
            engine::Log::warn("gold change failed: the exchange for %d silver is given up", m_iAddCoin);
        m_iAddCoin = 0;
    } else if (failed == WAR_AWARD) {
        m_iAwardSilver = 0;
    } else if (failed == PAY_GOLD) {
        // The exchange that was to follow this payment is given up with it (the payment itself
        // stays kept until the server confirms it), and a revive waiting for it may buy again.
        m_bExchangeAfterPay = false;
        m_iSilverPackIndex = kNoPack;
        if (m_bBuyGoldForRevive) engine::NotificationCenter::getInstance().postNotification("onBuyGoldFailed");
    }
}

void ConfigData::UpdateServerMoney(int gold) {
    // Replaces gold with the server's total and leaves pending exchanges alone. Listeners are
    // notified after the save, when the new value is already in place.
    SetGold(static_cast<uint32_t>(gold < 0 ? 0 : gold));
    SaveConfig();
    engine::NotificationCenter::getInstance().postNotification("UpdateGoldOnly");
}

// Runs when the exchange list has loaded and looks for a way to cover m_iSilverShortfall. If gold
// suffices, it offers a silver pack; if not, a gold pack followed by the silver pack; if neither
// fits, it reports the failure. It buys nothing itself: it asks, and leaves the chosen indexes in
// fields.
void ConfigData::shortcutBuy(engine::Ref* /*object*/) {
    // The observer serves one load. Removing it lets the next silver shortage register again.
    engine::NotificationCenter::getInstance().removeObserver(this, GameConfig::EXCHANGE_XML_ON_LOAD);
    engine::Array* list = GameModel::GetInstance()->GetExchangeList();
    // A missing list counts as empty, so the loops do not run and entryAt is not called on a null
    // list.
    const std::size_t count = list ? list->count() : 0;
    auto entryAt = [list](std::size_t i) { return dynamic_cast<ExchangeVO*>(list->at(i)); };

    const int shortfall = m_iSilverShortfall;
    // Returns the first entry in list order that has the type and fits, not the cheapest, so the
    // order of the list decides which pack is offered.
    auto firstPack = [&](int type, auto fits) {
        for (std::size_t i = 0; i < count; ++i) {
            ExchangeVO* e = entryAt(i);
            if (e && e->getType() == type && fits(e)) return static_cast<int>(i);
        }
        return kNoPack;
    };
    // With a shortfall of 180 and silver packs of 100 and 500, in that order, the second is
    // chosen.
    m_iSilverPackIndex =
        firstPack(EXCHANGE_SILVER_FOR_GOLD, [&](ExchangeVO* e) { return e->getNumLeft() > shortfall; });
    ExchangeVO* silverPack =
        m_iSilverPackIndex == kNoPack ? nullptr : entryAt(static_cast<std::size_t>(m_iSilverPackIndex));
    if (silverPack && static_cast<int64_t>(m_uGold) >= silverPack->getNumRight()) {
        KRMessageBox::showMsgBox(5,
                                 tools::formatString("你的银元不够，你是否同意花费%d金条来兑换%d银元！",
                                                     silverPack->getNumRight(), silverPack->getNumLeft()),
                                 "");
        return;
    }

    // Gold still needed for the silver pack: a price of 50 with 20 in hand leaves 30. The
    // subtraction is done in signed 64 bits because m_uGold is unsigned.
    const int64_t missing = silverPack ? silverPack->getNumRight() - static_cast<int64_t>(m_uGold) : 0;
    int goldPack = kNoPack;
    // Without a silver pack there is nothing to buy gold for, so goldPack stays kNoPack and the
    // refusal below covers that case as well.
    if (silverPack)
        goldPack = firstPack(EXCHANGE_GOLD_FOR_MONEY, [&](ExchangeVO* e) { return e->getNumLeft() >= missing; });
    if (goldPack != kNoPack && std::strcmp(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_MM) == 0 &&
        entryAt(static_cast<std::size_t>(goldPack))->getNumRight() > kMobilePayLimit) {
        // Counting down picks the last listed gold pack within the limit. The form i-- > 0 lets
        // the unsigned index reach 0 without wrapping. If no pack is within the limit, the earlier
        // choice stands.
        for (std::size_t i = count; i-- > 0;) {
            ExchangeVO* e = entryAt(i);
            if (e && e->getType() == EXCHANGE_GOLD_FOR_MONEY && e->getNumRight() <= kMobilePayLimit) {
                goldPack = static_cast<int>(i);
                break;
            }
        }
    }
    if (goldPack == kNoPack) {
        // No pack covers the shortfall: nothing is offered, and nothing stale can be bought later.
        m_iSilverPackIndex = kNoPack;
        KRMessageBox::showMsgBox(1, "升级失败！银币不够.", "");
        return;
    }
    ExchangeVO* pack = entryAt(static_cast<std::size_t>(goldPack));
    // The gold pack's index and price are kept in fields beyond this call. m_iSilverPackIndex
    // stays set too, because ChangeGoldACK buys that pack after the payment when
    // m_bExchangeAfterPay is set.
    m_curIndex = goldPack;
    m_iGoldPackPrice = pack->getNumRight();
    engine::Log::info("m_curIndex=%d", m_curIndex);
    KRMessageBox::showMsgBox(3,
                             tools::formatString("您现在差%d银元才可进行升级,需要消费￥%d来购买%d金条,并兑换所需银元!",
                                                 shortfall, m_iGoldPackPrice, pack->getNumLeft()),
                             "");
}
