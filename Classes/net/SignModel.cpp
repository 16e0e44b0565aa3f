/*
 * Sends the make-up and prize-claim requests of the sign-in and applies their answers to the saved
 * profile. Both go through sendSigned, which builds the body once the server time is known and
 * sorts the outcome: status 1 runs the grant, another status shows the server's text, and a
 * failure after sending keeps the body in m_lostRequests. resendLostRequests later sends those
 * bodies unchanged. The reply handlers change and save the profile first and only then ask getView
 * for a screen, so a closed screen costs the player nothing.
 */
#include "net/SignModel.h"

#include "app/GameConfig.h"
#include "app/KeepForever.h"
#include "engine/Clock.h"
#include "engine/NotificationCenter.h"
#include "net/JsonRead.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <memory>
#include <utility>


namespace {

const char* const kGrantReason = "签到奖励";
// Which prize status a prize entry without a usable "status" reads as: not yet due.
constexpr int kUnknownStatus = -1;

// "05" for 5, "10" for 10.
std::string twoDigits(int n) {
    // MakeDoubleNumberStr returns a string already retained for the caller; adopt takes over that
    // hold, so it is given back when `text` goes out of scope.
    const auto text = engine::RefPtr<engine::String>::adopt(StringTool::MakeDoubleNumberStr(n));
    return text->getString();
}

void notifySilverChanged() { engine::NotificationCenter::getInstance().postNotification(GameConfig::SPEND_SILVER); }

}  // namespace

const char* const SignModel::REMOVE_WEB_VIEW = "REMOVE_WEB_VIEW";

SignModel* SignModel::GetInstance() {
    static SignModel* s_instance = keepForever(engine::createAutoreleased<SignModel>());
    return s_instance;
}

void SignModel::setNowTime(int32_t serverTime) {
    m_iNowTime = serverTime;
    // Widened before the multiplication: 1700000000 seconds times 1000 does not fit in 32 bits.
    const engine::LocalTime local = engine::Clock::getInstance().localTimeAt(int64_t{serverTime} * 1000);
    m_iNowYear = local.year;
    m_iNowMonth = local.month;
    m_iNowDay = local.day;
}

// 5 March 2024 is kept as (2024 * 100 + 3) * 100 + 5 = 20240305. setNowTime must have run before:
// with the date fields still 0 the key is 0, which means no signed day.
void SignModel::markTodaySigned() { m_iSignedDate = dateKey(m_iNowYear, m_iNowMonth, m_iNowDay); }

bool SignModel::isTodaySigned() const {
    // Without the test for 0, a model that has neither a server time nor a signed day would
    // compare 0 with 0 and report today as signed.
    return m_iSignedDate != 0 && m_iSignedDate == dateKey(m_iNowYear, m_iNowMonth, m_iNowDay);
}

bool SignModel::hasDay(const engine::Array* days, int day) {
    if (!days) return false;
    for (std::size_t i = 0; i < days->count(); ++i) {
        // An entry that is not an Integer casts to null and is passed over.
        const auto* value = dynamic_cast<const engine::Integer*>(days->at(i));
        if (value && value->getValue() == day) return true;
    }
    return false;
}

bool SignModel::checkSignDay(int day) const { return hasDay(m_pSignedDays.get(), day); }

bool SignModel::checkPatchSignDay(int day) const { return hasDay(m_pPatchedDays.get(), day); }

void SignModel::setView(engine::Ref* owner, SignModelView* view) {
    // m_pView is a plain pointer into the owner node, so it may be used only while the weak
    // reference still finds that node; getView makes that check. A null owner clears both.
    m_viewOwner.reset(owner);
    m_pView = owner ? view : nullptr;
}

SignModelView* SignModel::getView() const { return m_viewOwner ? m_pView : nullptr; }

ServerRequest* SignModel::sendSigned(const char* path, std::function<std::string(int time)> body,
                           std::function<void(const Json::Value& reply)> onSuccess) {
    ServerRequestSetup setup;
    setup.tag = path;
    setup.path = path;
    setup.needsServerTime = true;
    setup.body = [body = std::move(body)](int time) {
        // Runs before the body is built, so a request sent after midnight also moves the model's
        // present date to the new day.
        GetInstance()->setNowTime(time);
        return body(time);
    };
    setup.resendsWhenLost = 1;
    // Answered after the screen closed, the server has still recorded it.
    // A refusal may answer a request whose first answer was lost, and a failed one may have been
    // recorded: either way the open screen fetches the month's record again, which tells.
    auto showRecord = [] {
        if (SignModelView* view = GetInstance()->getView()) view->addContinueDay();
    };
    setup.onReply = [onSuccess = std::move(onSuccess), showRecord](const Json::Value& reply) {
        if (jsonread::Int(reply, "status") == 1) {
            onSuccess(reply);
            return;
        }
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, jsonread::Text(reply, "info"));
        showRecord();
    };
    // The failure handler needs the request that send returns only later, so it shares this
    // holder, filled after the send. The reference inside is weak, so the handler does not keep
    // its own request alive.
    auto request = std::make_shared<engine::WeakRef<ServerRequest>>();
    // `onSuccess` here is a copy of the whole reply handler, refusal branch included, so a
    // repeated request is answered just like the first. setup.onReply must therefore be set before
    // this line.
    setup.onFailure = [showRecord, request, path, onSuccess = setup.onReply](const ServerRequestFailure& failure) {
        if (failure.cause == ServerRequestFailure::Cause::Transfer)
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "服务器还没有响应,请连接网络并稍后再试");
        // The body never left, so the server has nothing recorded: there is nothing to repeat and
        // no month record to fetch.
        if (!failure.requestSent) return;
        if (const ServerRequest* lost = request->get())
            GetInstance()->m_lostRequests.push_back({path, lost->sentBody(), onSuccess});
        showRecord();
    };
    ServerRequest* sent = ServerRequest::send(std::move(setup));
    request->reset(sent);
    return sent;
}

// The list is emptied before the loop starts, so a request lost while the loop runs goes into the
// fresh list and does not disturb the iteration.
void SignModel::resendLostRequests() {
    // The server may have recorded them: the very same request gets its first answer, or is
    // applied now, so each is granted once. Lost once more, it is given up.
    for (LostRequest& lost : std::exchange(m_lostRequests, {})) {
        ServerRequestSetup setup;
        setup.tag = lost.path;
        setup.path = lost.path;
        // The time argument is ignored: the stored body already carries the time and token it was
        // signed with, and a new time would make it a different request.
        setup.body = [body = std::move(lost.body)](int) { return body; };
        setup.onReply = std::move(lost.onReply);
        ServerRequest::send(std::move(setup));
    }
}

void SignModel::requestPatchSign(int year, int month, int day) {
    // Month and day are padded, the year is not: 2024, 3, 5 gives "2024-03-05".
    const std::string date = tools::formatString("%d-%s-%s", year, twoDigits(month).c_str(), twoDigits(day).c_str());
    sendSigned(
        GameConfig::REQ_PATCH_SIGN,
        [date](int time) {
            const uint32_t uid = ConfigData::GetInstance()->getUID();
            // The token covers uid, date and time joined without separators: uid 7 at 1700000000
            // gives "72024-03-051700000000". The body must carry the same three values, or the
            // token no longer belongs to it.
            const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%s%d", uid, date.c_str(), time));
            return tools::formatString("uid=%u&date=%s&time=%d&token=%s", uid, date.c_str(), time, token.c_str());
        },
        [this, day](const Json::Value& reply) { onRequestPatchSignCallback(reply, day); });
}

void SignModel::onRequestPatchSignCallback(const Json::Value& reply, int day) {
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "补签成功");
    // The cost is taken only here, after the server has accepted; sending the request charges
    // nothing.
    ConfigData* profile = ConfigData::GetInstance();
    // AddCoin saturates at 0, so silver spent meanwhile never wraps the count.
    profile->AddCoin(-kPatchSignCost, "");
    profile->SaveConfig();
    notifySilverChanged();
    // The month record may not have arrived yet, so the list is made on demand; the check below
    // keeps a day from being listed twice.
    if (!m_pPatchedDays) m_pPatchedDays = engine::Array::create();
    if (!checkPatchSignDay(day)) m_pPatchedDays->add(engine::Integer::create(day));

    SignModelView* view = getView();
    if (!view) return;
    // A reply without a "prize" array gives an empty list here, not null.
    view->updatePrizeViews(readPrizeList(reply["prize"]));
    view->updateCalendar();
    view->addContinueDay();
}

void SignModel::requestGetPrize(PrizeItemVO* prize) {
    SignModelView* view = getView();
    if (!view || !prize) return;
    // The month is read at the tap, not when the body is built, so turning the calendar while the
    // server time is fetched does not change the claim.
    const SignModelView::YearMonth shown = view->shownMonth();
    const std::string month = tools::formatString("%d-%s", shown.year, twoDigits(shown.month).c_str());
    const int days = prize->sign;
    // The answer grants this very prize, whatever was tapped since.
    engine::RefPtr<PrizeItemVO> claimed(prize);
    sendSigned(
        GameConfig::REG_GET_PRIZE,
        [month, days](int time) {
            const uint32_t uid = ConfigData::GetInstance()->getUID();
            const std::string token =
                StringTool::MakeMD5TokenStr(tools::formatString("%u%d%s%d", uid, days, month.c_str(), time));
            return tools::formatString("uid=%u&day=%d&month=%s&time=%d&token=%s", uid, days, month.c_str(), time,
                                       token.c_str());
        },
        [this, claimed](const Json::Value&) { onRequestGetPrize(claimed.get()); });
}

void SignModel::onRequestGetPrize(PrizeItemVO* prize) {
    // Status 1 marks a record already claimed, so a second answer for the same record grants
    // nothing.
    if (!prize || prize->status == 1) return;
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "领取成功");
    prize->status = 1;
    const Grant grant = grantForDays(prize->sign);
    ConfigData* profile = ConfigData::GetInstance();
    profile->AddCoin(grant.silver, kGrantReason);
    profile->AddSupplyNum_EndLess(grant.endless);
    profile->addSupplyForLevelRush(grant.levelRush);
    profile->SaveConfig();
    notifySilverChanged();
    if (SignModelView* view = getView()) view->changeToReceived(prize);
}

// The day count picks the grant: 3 gives 5000 silver and 5 crates of each kind, while a count
// without a case, such as 4, gives zeros.
SignModel::Grant SignModel::grantForDays(int days) {
    switch (days) {
    case 1: return {1000, 1, 1};
    case 2: return {3000, 3, 3};
    case 3: return {5000, 5, 5};
    case 5: return {10000, 10, 10};
    case 7: return {20000, 20, 20};
    default: return {};
    }
}

engine::Array* SignModel::readPrizeList(const Json::Value& prizes) {
    engine::Array* list = engine::Array::create();
    if (!prizes.isArray()) return list;
    for (const Json::Value& entry : prizes) {
        // Entries that are not objects are dropped, so the list can be shorter than the reply's
        // array.
        if (!entry.isObject()) continue;
        PrizeItemVO* prize = PrizeItemVO::create();
        prize->no = jsonread::Int(entry, "no");
        prize->name = jsonread::Text(entry, "name");
        prize->amount = jsonread::Int(entry, "amount");
        prize->sign = jsonread::Int(entry, "sign");
        // A missing status becomes -1, which differs from the 1 of a claimed prize, so such a
        // record can still take its grant.
        prize->status = jsonread::IsNumber(entry, "status") ? jsonread::Int(entry, "status") : kUnknownStatus;
        list->add(prize);
    }
    return list;
}

void SignModel::backToTownScene() { engine::NotificationCenter::getInstance().postNotification(REMOVE_WEB_VIEW); }

void SignModel::backAndShowStore() {
    engine::NotificationCenter::getInstance().postNotification(REMOVE_WEB_VIEW);
    engine::NotificationCenter::getInstance().postNotification(GameConfig::BUY_SLIVER_OK);
}

// Makes the same profile changes as a claim, but touches no prize record, box or screen.
void SignModel::receivePrizeOfSign(int silver, int endlessSupplies, int levelRushSupplies) {
    ConfigData* profile = ConfigData::GetInstance();
    profile->AddCoin(silver, kGrantReason);
    profile->AddSupplyNum_EndLess(endlessSupplies);
    profile->addSupplyForLevelRush(levelRushSupplies);
    profile->SaveConfig();
    notifySilverChanged();
}

void SignModel::addSilver(int amount) {
    ConfigData* profile = ConfigData::GetInstance();
    // Only a gain carries the reason text; a zero or negative amount passes an empty one.
    profile->AddCoin(amount, amount > 0 ? kGrantReason : "");
    profile->SaveConfig();
    notifySilverChanged();
}

void SignModel::addSupplyForEndless(int count) {
    // Silver is unchanged here, so no silver notification is posted.
    ConfigData::GetInstance()->AddSupplyNum_EndLess(count);
    ConfigData::GetInstance()->SaveConfig();
}

void SignModel::addSupplyForLevelRush(int count) {
    ConfigData::GetInstance()->addSupplyForLevelRush(count);
    ConfigData::GetInstance()->SaveConfig();
}
