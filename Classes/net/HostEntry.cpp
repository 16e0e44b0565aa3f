/*
 * Receives the host app's events and turns them into game actions: notifications, server requests,
 * payment bookkeeping and changes to the player's profile. Most functions pass straight on to one
 * model or post one notification. The payment path closes the current order and then either
 * refreshes the game info or records the gold as pending. receivePageParam takes the longest path:
 * it splits the web page's text at equals signs, takes the first piece as the command, checks the
 * numbers that command needs, and only then changes and saves the profile.
 */
#include "net/HostEntry.h"

#include "app/GameConfig.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/DeviceInfoDelegate.h"
#include "net/MsgReqRes.h"
#include "net/PendingPayments.h"
#include "net/Platform.h"
#include "net/StorePayModel.h"
#include "platform/TDCCVirtualCurrency.h"
#include "vo/ConfigData.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Empty pieces are dropped: "addGold==50" gives "addGold" and "50", and "=" gives nothing. A
// piece's position therefore counts only the non-empty ones.
std::vector<std::string> splitAtEquals(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('=', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// A page number: plain decimal digits, at most kMaxPageNumber.
std::optional<int> pageNumber(const std::string& text) {
    int value = 0;
    // from_chars accepts a minus sign, so signs are turned away first; this also refuses "-0".
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and a number too big for int sets the error, so neither passes as
    // a shorter or wrapped value.
    if (error != std::errc{} || end != text.data() + text.size() || value > HostEntry::kMaxPageNumber) return std::nullopt;
    return value;
}

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

}  // namespace

namespace HostEntry {

void logoVideoComplete(const std::string& deviceId) {
    engine::Log::info("android端视频播放完毕");
    DeviceInfoDelegate::MakeMacAddress_Android(deviceId.c_str());
    // The device id identifies the player to the server: it is not written to the log.
    engine::Log::info("此Android设备物理地址为：(%zu characters)", deviceId.size());
    post("onCartoonComplete");
}

void payFailed() { post("onBuyGoldFailed"); }

void paySuccess(int gold) {
    engine::Log::info("paySuccess");
    GameModel* model = GameModel::GetInstance();
    // The order id has to be read and reported before setCrtPayOrderIDNull below; without an order
    // the gold is still handled.
    if (const char* order = model->getCrtPayOrderID()) {
        TDCCVirtualCurrency::onChargeSuccess(order);
        if (GameConfig::Debug) engine::Log::info("告诉talkingdata订单支付成功 :订单id:%s", order);
    }
    model->setCrtPayOrderIDNull();
    if (std::strcmp(GameConfig::CURRENT_PAYMENT, GameConfig::PAYMENT_TENPAY) == 0) {
        MsgReqRes::GetInstance()->ReqGameInfo();
    } else {
        // Kept until the server confirms it: the player has paid.
        PendingPayments::add(gold);
    }
}

void PayOver() { MsgReqRes::GetInstance()->ReqGameInfo(); }

void requestSendOrder(const std::string& openid, const std::string& param) {
    engine::Log::info("openID:(%zu characters)__param:(%zu characters)", openid.size(), param.size());
    StorePayModel::GetInstance()->requestSendOrder(openid, param);
}

void SinaWeiBoShareComplete() {
    engine::Log::info("新浪微博分享完成");
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_SHARE);
}

void TCWeiBoShareComplete() {
    engine::Log::info("腾讯微博分享完成");
    MsgReqRes::GetInstance()->SendReqTime(REQ_TIME_SHARE);
}

void SendSinaWeiboDialog() {
    // The hook may be unset, in which case the call does nothing.
    const auto& show = Platform::ShareDialog().showDialog;
    if (show) show();
}

void GuanZhuComplete() {}

bool receivePageParam(const std::string& text) {
    engine::Log::info("android端收到html5页面url参数：%s", text.c_str());
    if (text.size() > kMaxPageText) {
        engine::Log::warn("page text of %zu bytes refused", text.size());
        return false;
    }
    const std::vector<std::string> pieces = splitAtEquals(text);
    // Text without any piece, such as "" or "==", counts as accepted; pieces[0] below needs at
    // least one.
    if (pieces.empty()) return true;
    const std::string& command = pieces[0];
    // The value commands' numbers, all present and in range, or the command is refused.
    auto numbers = [&pieces](std::size_t count) -> std::optional<std::vector<int>> {
        // The command itself takes one place, hence count + 1. Surplus pieces are ignored:
        // "addGold=5=7" adds 5.
        if (pieces.size() < count + 1) return std::nullopt;
        std::vector<int> values;
        for (std::size_t i = 1; i <= count; ++i) {
            const auto value = pageNumber(pieces[i]);
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        return values;
    };
    ConfigData* profile = ConfigData::GetInstance();
    struct ValueCommand {
        const char* name;
        const char* console;
        void (*grant)(ConfigData*, int);
        const char* notification;
    };
    // Lambdas without captures convert to the plain function pointers of the table; a null
    // notification means none is posted.
    static const ValueCommand kValueCommands[] = {
        {"addSilver", "增加硬币:", [](ConfigData* p, int n) { p->AddCoin(n, "签到奖励"); }, GameConfig::SPEND_SILVER},
        {"addSupplyForEndless", "增加无尽行动补给箱：", [](ConfigData* p, int n) { p->AddSupplyNum_EndLess(n); }, nullptr},
        {"addSupplyForLevelRush", "增加占天守行动补给箱 :", [](ConfigData* p, int n) { p->addSupplyForLevelRush(n); },
         nullptr},
        {"addGold", "增加金币:", [](ConfigData* p, int n) { p->AddGold(n); }, GameConfig::Server_Res_Gold_Use},
    };
    for (const ValueCommand& value : kValueCommands) {
        if (command != value.name) continue;
        // Checked before the grant, so a refused command leaves the profile untouched. 0 is in
        // range and still saves and posts.
        const auto n = numbers(1);
        if (!n) return false;
        engine::Log::info("%s%s", value.console, pieces[1].c_str());
        value.grant(profile, n->front());
        profile->SaveConfig();
        if (value.notification) post(value.notification);
        return true;
    }
    if (command == "removewebview") {
        post("REMOVE_WEB_VIEW");
    } else if (command == "backShowStore") {
        post("REMOVE_WEB_VIEW");
        post(GameConfig::DELAY_SHOW_STORE);
    } else if (command == "receivePrizeOfSign") {
        // All three numbers are checked before the first grant, so a bad third one gives no
        // partial prize: "receivePrizeOfSign=100=2=1" adds 100 coins, 2 endless supplies and 1
        // level rush supply.
        const auto n = numbers(3);
        if (!n) return false;
        profile->AddCoin((*n)[0], "签到奖励");
        profile->AddSupplyNum_EndLess((*n)[1]);
        profile->addSupplyForLevelRush((*n)[2]);
        profile->SaveConfig();
        post(GameConfig::SPEND_SILVER);
    }
    // "pageLoaded", "share" and anything else: nothing.
    return true;
}

}  // namespace HostEntry
