// The daily sign-in screen: the month calendar top left, the prize strip under it and a column
// with the title, Sign and Back on the right. Every request it makes is signed with a fresh
// server time and is a request of its own; a sign-in on its way is not sent twice (so a double
// tap sends one sign-in).
#pragma once

#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "net/SignModel.h"

#include <string>

class ServerRequest;
class SuperCalendar;
class PrizeView;

class ViewContainer : public engine::Layer, public SignModelView {
public:
    static ViewContainer* CreateInstance();
    static ViewContainer* GetInstance();
    static void DestroyInstance();

    ~ViewContainer() override;
    bool init() override;
    void onEnter() override;

    // The record of the server's present month, signed with a fresh server time.
    void requestTodayRecord();
    void reqeustSignRecord(int year, int month);
    void onRequestSignRecordCallback(const Json::Value& reply);
    void requestSign();
    void onRequestSignCallback(const Json::Value& reply);
    void requestGetPrize(PrizeItemVO* prize);
    void setSignBtnEnable(bool enabled);
    void onSignBtnClick();
    void onBackBtnClick();
    void onMsgBoxOk(const std::string& tag);
    void surePatchSign();
    void onTodayBtnClick();
    void onPrevBtnClick();
    void onNextBtnClick();

    // SignModelView
    void updatePrizeViews(engine::Array* prizes) override;
    void updateCalendar() override;
    void addContinueDay() override;
    void changeToReceived(PrizeItemVO* prize) override;
    YearMonth shownMonth() const override;

    SuperCalendar* getCalendar() const { return m_pCalendar.get(); }
    PrizeView* getPrizeView() const { return m_pPrizeView.get(); }
    engine::MenuItemImage* getSignItem() const { return m_pSignItem.get(); }
    engine::MenuItemImage* getBackItem() const { return m_pBackItem.get(); }
    bool isSignOffered() const;
    float getCalendarScale() const { return m_fCalendarScale; }

private:
    // Fills the day lists from a reply's "sign" pair: [0] make-up days, [1] own-day days.
    static void addDays(const Json::Value& sign);

    engine::WeakRef<SuperCalendar> m_pCalendar;
    engine::WeakRef<PrizeView> m_pPrizeView;
    int m_iNavYear = 0;
    int m_iNavMonth = 0;
    std::string m_pNavMode = "today";
    engine::WeakRef<engine::MenuItemImage> m_pSignItem;
    engine::WeakRef<engine::MenuItemImage> m_pBackItem;
    engine::WeakRef<engine::Sprite> m_pSignDisabled;
    engine::WeakRef<engine::Menu> m_pMenu;
    float m_fCalendarScale = 1.0f;
    // The sign-in on its way: a second tap meanwhile sends nothing.
    engine::WeakRef<ServerRequest> m_pSignRequest;
};
