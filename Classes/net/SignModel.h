// The daily sign-in's shared state: the server's present date in local time and the days of the
// shown month signed on the day and by make-up. It sends the make-up and the prize claim, and
// applies their replies to the profile whether or not the sign-in screen is still open (the
// server has recorded them); the screen, while open, is told to redraw.
#pragma once

#include "engine/Containers.h"
#include "engine/Ref.h"
#include "vo/PrizeItemVO.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the sign-in screen does when a make-up or claim reply arrives (its calendar and prize strip).
class SignModelView {
public:
    virtual ~SignModelView() = default;
    // New prize records for the strip's tiles.
    virtual void updatePrizeViews(engine::Array* prizes) = 0;
    virtual void updateCalendar() = 0;
    // A new run of signed days: the screen fetches the time and the month record again.
    virtual void addContinueDay() = 0;
    // Stamps the tile of this (now claimed) record.
    virtual void changeToReceived(PrizeItemVO* prize) = 0;
    // The calendar's shown month (year, 1-12).
    struct YearMonth {
        int year = 0, month = 0;
    };
    virtual YearMonth shownMonth() const = 0;
};

class ServerRequest;

class SignModel : public engine::Ref {
public:
    static constexpr int kPatchSignCost = 1000;  // silver
    static const char* const REMOVE_WEB_VIEW;     // "REMOVE_WEB_VIEW"

    static SignModel* GetInstance();
    bool init() { return true; }

    // The server time of the last sign-in time reply (seconds since 1970); the three date fields
    // follow it in the device's local time.
    void setNowTime(int32_t serverTime);
    int32_t m_iNowTime = 0;
    int32_t m_iNowYear = 0;
    int32_t m_iNowMonth = 0;
    int32_t m_iNowDay = 0;
    // The server's present date was signed (a sign-in confirmed, or the calendar drew today as
    // signed). The date itself is kept, so the next day can be signed in the same run.
    void markTodaySigned();
    bool isTodaySigned() const;
    void forgetSignedDay() { m_iSignedDate = 0; }

    // The month record's day lists (arrays of engine::Integer), replaced with every record.
    void setSignedDays(engine::Array* days) { m_pSignedDays = days; }
    void setPatchedDays(engine::Array* days) { m_pPatchedDays = days; }
    engine::Array* getSignedDays() const { return m_pSignedDays.get(); }
    engine::Array* getPatchedDays() const { return m_pPatchedDays.get(); }
    // A list not loaded yet holds no day.
    bool checkSignDay(int day) const;
    bool checkPatchSignDay(int day) const;

    // The open screen, held weakly through its node; null while closed.
    void setView(engine::Ref* owner, SignModelView* view);
    SignModelView* getView() const;

    // Sends the make-up for that date, signed with a fresh server time; its answer records this day.
    void requestPatchSign(int year, int month, int day);
    // The make-up of that day answered with status 1.
    void onRequestPatchSignCallback(const Json::Value& reply, int day);
    // Sends the claim of one prize of the calendar's shown month (nothing while the screen is
    // closed); its answer grants by this prize's days.
    void requestGetPrize(PrizeItemVO* prize);
    // The claim of this prize answered with status 1.
    void onRequestGetPrize(PrizeItemVO* prize);
    // Sends one of the sign-in's signed requests: the body is built with a fresh server time (which
    // becomes the present date), a lost answer is asked for again with the same body (the server
    // answers a repeat as it answered the first), and `onSuccess` takes an answer of status 1;
    // any other answer or a failure shows its box.
    static ServerRequest* sendSigned(const char* path, std::function<std::string(int time)> body,
                           std::function<void(const Json::Value& reply)> onSuccess);
    // Sends once more, as they were sent, the requests whose answer was lost twice; called when the
    // month record arrives, so the grants the record shows are made on the client too.
    void resendLostRequests();

    void backToTownScene();
    void backAndShowStore();

    // Direct grants (saved, and the town told of the silver).
    void receivePrizeOfSign(int silver, int endlessSupplies, int levelRushSupplies);
    void addSilver(int amount);
    void addSupplyForEndless(int count);
    void addSupplyForLevelRush(int count);

    // The grant of a claimed prize by its days: silver, endless crates, level-rush crates.
    struct Grant {
        int silver = 0, endless = 0, levelRush = 0;
    };
    static Grant grantForDays(int days);
    // A reply's "prize" array as new prize records, in order.
    static engine::Array* readPrizeList(const Json::Value& prizes);

private:
    static bool hasDay(const engine::Array* days, int day);

    engine::RefPtr<engine::Array> m_pSignedDays;
    engine::RefPtr<engine::Array> m_pPatchedDays;
    engine::WeakRef<engine::Ref> m_viewOwner;
    SignModelView* m_pView = nullptr;
    struct LostRequest {
        const char* path;
        std::string body;
        std::function<void(const Json::Value& reply)> onReply;
    };
    std::vector<LostRequest> m_lostRequests;
    static int32_t dateKey(int32_t year, int32_t month, int32_t day) { return (year * 100 + month) * 100 + day; }

    int32_t m_iSignedDate = 0;
};
