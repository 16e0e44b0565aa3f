#include "view/ui/sign/ViewContainer.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "tools/FormatString.h"
#include "view/ui/UiParts.h"
#include "view/ui/sign/PrizeView.h"
#include "view/ui/sign/SuperCalendar.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <algorithm>

namespace {

engine::WeakRef<ViewContainer> s_instance;

constexpr float kCalendarShare = 0.7f;
constexpr float kStripShare = 0.3f;
constexpr uint8_t kTitleOpacity = 190;
const char* const kConfirmPatch = "makeSurePatcSign";
const char* const kBuySilver = "buySilverForPatchSign";

engine::Sprite* picture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    return sprite ? sprite : engine::Sprite::create();
}

std::string twoDigits(int n) {
    const auto text = engine::RefPtr<engine::String>::adopt(StringTool::MakeDoubleNumberStr(n));
    return text->getString();
}

// The sign-in replies reach the open screen; a sign-in confirmed after it closed still counts.
void installHooks() {
    static const bool installed = [] {
        ReplyHooks& hooks = MsgReqRes::GetInstance()->Hooks();
        hooks.signRecord = [](const Json::Value& reply) {
            if (ViewContainer* screen = ViewContainer::GetInstance()) screen->onRequestSignRecordCallback(reply);
        };
        return true;
    }();
    (void)installed;
}

}  // namespace

ViewContainer* ViewContainer::CreateInstance() {
    installHooks();
    ViewContainer* screen = engine::createAutoreleased<ViewContainer>();
    s_instance = screen;
    return screen;
}

ViewContainer* ViewContainer::GetInstance() { return s_instance.get(); }

void ViewContainer::DestroyInstance() {
    ViewContainer* screen = s_instance.get();
    if (!screen) return;
    SuperCalendar::DestoryInstance();
    PrizeView::DestoryInstance();
    engine::NotificationCenter::getInstance().removeObserver(screen, KRMessageBox::ON_OK_EVENT);
    s_instance.reset();
    screen->removeAllChildren();
    screen->removeFromParent();
}

ViewContainer::~ViewContainer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool ViewContainer::init() {
    if (!engine::Layer::init()) return false;
    SignModel* model = SignModel::GetInstance();
    model->setView(this, this);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float W = win.width, H = win.height;

    engine::Sprite* bg = picture(GameConfig::s_viewBg);
    bg->setAnchorPoint({0, 1});
    bg->setPosition(0, H);
    const engine::Size bgSize = bg->getContentSize();
    if (bgSize.width > 0 && bgSize.height > 0) {
        bg->setScaleX(W / bgSize.width);
        bg->setScaleY(H / bgSize.height);
    }
    addChild(bg);

    SuperCalendar* calendar = SuperCalendar::CreateInstance();
    addChild(calendar);
    m_pCalendar = calendar;
    const engine::Size calendarSize = calendar->GetContentSize();
    const float s = calendarSize.height > 0 ? H * kCalendarShare / calendarSize.height : 1.0f;
    m_fCalendarScale = s;
    calendar->setScale(s);
    calendar->setAnchorPoint({0, 0});
    calendar->setPosition(0, H - calendarSize.height * s);

    PrizeView* strip = PrizeView::CreateInstance();
    strip->initData({static_cast<float>(static_cast<int>(calendarSize.width * s)), H * kStripShare});
    strip->setPosition(0, 0);
    addChild(strip);
    m_pPrizeView = strip;

    const float R = W - calendarSize.width * s;
    auto* sign = engine::MenuItemImage::create(GameConfig::s_singBtn_up, GameConfig::s_signBtn_down,
                                               [this](engine::Ref*) { onSignBtnClick(); }, true);
    auto* back = engine::MenuItemImage::create(GameConfig::s_backBtn_up, GameConfig::s_backBtn_down,
                                               [this](engine::Ref*) { onBackBtnClick(); }, true);
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    addChild(menu);
    m_pMenu = menu;
    if (!sign || !back) return true;
    sign->setAnchorPoint({0.5f, 0});
    const float signWidth = sign->getContentSize().width;
    // The column's buttons keep clear of the window's edges.
    const float columnWidth = R - 2 * uiparts::kEdgeMargin;
    if (signWidth > columnWidth && signWidth > 0) sign->setScale(columnWidth / signWidth);
    back->setAnchorPoint({0.5f, 0});
    const float backWidth = back->getContentSize().width;
    if (backWidth > 0) back->setScale(signWidth * sign->getScale() / backWidth);
    const float columnX = calendarSize.width * s + R / 2;
    sign->setPosition(columnX, uiparts::kEdgeMargin + back->getContentSize().height * back->getScale() + 3);
    back->setPosition(columnX, uiparts::kEdgeMargin);
    menu->addChild(sign);
    menu->addChild(back);
    m_pSignItem = sign;
    m_pBackItem = back;

    engine::Sprite* title = picture(GameConfig::s_msqd);
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(columnX, H);
    const engine::Size titleSize = title->getContentSize();
    const float above = H - sign->getPosition().y - sign->getContentSize().height * sign->getScale();
    // Filling the height, but never wider than the column: a wide picture would cover the calendar.
    if (titleSize.height > 0 && titleSize.width > 0) title->setScale(std::min(above / titleSize.height, R / titleSize.width));
    title->setOpacity(kTitleOpacity);
    addChild(title);
    return true;
}

void ViewContainer::onEnter() {
    engine::Layer::onEnter();
    m_pNavMode = "today";
    requestTodayRecord();
}

void ViewContainer::requestTodayRecord() {
    SignModel::sendSigned(
        GameConfig::REQ_SING_RECORD,
        [](int time) {
            const SignModel* model = SignModel::GetInstance();
            const uint32_t uid = ConfigData::GetInstance()->getUID();
            const std::string month = tools::formatString("%d-%s", model->m_iNowYear, twoDigits(model->m_iNowMonth).c_str());
            const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%s%d", uid, month.c_str(), time));
            return tools::formatString("uid=%u&month=%s&time=%d&token=%s", uid, month.c_str(), time, token.c_str());
        },
        [](const Json::Value& reply) {
            if (ViewContainer* screen = ViewContainer::GetInstance()) screen->onRequestSignRecordCallback(reply);
        });
}

void ViewContainer::reqeustSignRecord(int year, int month) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const int32_t now = SignModel::GetInstance()->m_iNowTime;
    const std::string monthText = tools::formatString("%d-%s", year, twoDigits(month).c_str());
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%s%d", uid, monthText.c_str(), now));
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(GameConfig::REQ_SING_RECORD, (link->GetUrlHead() + GameConfig::REQ_SING_RECORD).c_str(),
                     tools::formatString("uid=%u&month=%s&time=%d&token=%s", uid, monthText.c_str(), now, token.c_str())
                         .c_str(),
                     nullptr);
}

void ViewContainer::addDays(const Json::Value& sign) {
    SignModel* model = SignModel::GetInstance();
    if (!model->getPatchedDays()) model->setPatchedDays(engine::Array::create());
    if (!model->getSignedDays()) model->setSignedDays(engine::Array::create());
    if (!sign.isArray()) return;
    engine::Array* lists[2] = {model->getPatchedDays(), model->getSignedDays()};
    for (Json::ArrayIndex k = 0; k < 2 && k < sign.size(); ++k) {
        if (!sign[k].isArray()) continue;
        for (const Json::Value& day : sign[k])
            lists[k]->add(engine::Integer::create(day.isString() ? std::atoi(day.asCString()) : day.isInt() ? day.asInt() : 0));
    }
}

void ViewContainer::onRequestSignRecordCallback(const Json::Value& reply) {
    SignModel* model = SignModel::GetInstance();
    model->setSignedDays(engine::Array::create());
    model->setPatchedDays(engine::Array::create());
    model->resendLostRequests();
    const int max = jsonread::Int(reply, "max");
    PrizeView* strip = m_pPrizeView.get();
    SuperCalendar* calendar = m_pCalendar.get();
    if (!strip || !calendar) return;
    strip->setContinueDayInfo(tools::formatString("%d", max));
    addDays(reply["sign"]);
    if (m_pNavMode == "preDay") calendar->jumpToPrevMonth();
    else if (m_pNavMode == "nextDay") calendar->jumpToNextMonth();
    else calendar->setData(model->m_iNowYear, model->m_iNowMonth, model->m_iNowDay);
    calendar->setYearMonthInfo(calendar->getTitleText());
    updatePrizeViews(SignModel::readPrizeList(reply["prize"]));
}

void ViewContainer::requestSign() {
    SignModel* model = SignModel::GetInstance();
    if (model->isTodaySigned()) {
        setSignBtnEnable(false);
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "今日已签");
        return;
    }
    if (const ServerRequest* sent = m_pSignRequest.get(); sent && sent->isPending()) return;
    engine::WeakRef<ViewContainer> screen(this);
    m_pSignRequest = SignModel::sendSigned(
        GameConfig::REQ_SIGN,
        [](int time) {
            const uint32_t uid = ConfigData::GetInstance()->getUID();
            const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d", uid, time));
            return tools::formatString("uid=%u&time=%d&token=%s", uid, time, token.c_str());
        },
        // A sign-in confirmed after the screen closed still counts.
        [screen](const Json::Value& reply) {
            if (ViewContainer* open = screen.get()) open->onRequestSignCallback(reply);
            else SignModel::GetInstance()->markTodaySigned();
        });
}

void ViewContainer::onRequestSignCallback(const Json::Value& reply) {
    SignModel* model = SignModel::GetInstance();
    model->markTodaySigned();
    PrizeView* strip = m_pPrizeView.get();
    SuperCalendar* calendar = m_pCalendar.get();
    if (!strip || !calendar) return;
    setSignBtnEnable(false);
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "签到成功!");
    updatePrizeViews(SignModel::readPrizeList(reply["prize"]));
    strip->addContinueDay();
    addDays(reply["sign"]);
    calendar->setData(model->m_iNowYear, model->m_iNowMonth, model->m_iNowDay);
}

void ViewContainer::requestGetPrize(PrizeItemVO* prize) { SignModel::GetInstance()->requestGetPrize(prize); }

void ViewContainer::updatePrizeViews(engine::Array* prizes) {
    if (PrizeView* strip = m_pPrizeView.get()) strip->updatePrizeViews(prizes);
}

void ViewContainer::updateCalendar() {
    if (SuperCalendar* calendar = m_pCalendar.get()) calendar->updateCalendar();
}

void ViewContainer::addContinueDay() {
    if (PrizeView* strip = m_pPrizeView.get()) strip->addContinueDay();
}

void ViewContainer::changeToReceived(PrizeItemVO* prize) {
    PrizeView* strip = m_pPrizeView.get();
    if (PrizeItemView* tile = strip ? strip->tileOf(prize) : nullptr) tile->changeToReceived();
}

SignModelView::YearMonth ViewContainer::shownMonth() const {
    const SuperCalendar* calendar = m_pCalendar.get();
    return calendar ? YearMonth{calendar->m_iYear, calendar->m_iMonth} : YearMonth{};
}

bool ViewContainer::isSignOffered() const {
    const engine::MenuItemImage* sign = m_pSignItem.get();
    return sign && sign->isVisible();
}

void ViewContainer::setSignBtnEnable(bool enabled) {
    engine::MenuItemImage* sign = m_pSignItem.get();
    if (!sign) return;
    if (enabled) {
        if (engine::Sprite* grey = m_pSignDisabled.get()) grey->setVisible(false);
        sign->setVisible(true);
        return;
    }
    if (!m_pSignDisabled) {
        engine::Sprite* grey = picture(GameConfig::s_signDisable);
        grey->setScaleX(sign->getScaleX());
        grey->setScaleY(sign->getScaleY());
        grey->setPosition(sign->getPosition());
        grey->setAnchorPoint({0.5f, 0});
        addChild(grey);
        m_pSignDisabled = grey;
    }
    m_pSignDisabled->setVisible(true);
    sign->setVisible(false);
}

void ViewContainer::onSignBtnClick() {
    const SuperCalendar* calendar = m_pCalendar.get();
    const DateShape* selected = calendar ? calendar->getSelected() : nullptr;
    if (!selected) return;
    const SignModel* model = SignModel::GetInstance();
    if (calendar->m_iYear == model->m_iNowYear && calendar->m_iMonth == model->m_iNowMonth &&
        selected->getDay() == model->m_iNowDay) {
        requestSign();
        return;
    }
    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](engine::Ref* object) {
            auto* tag = dynamic_cast<engine::String*>(object);
            onMsgBoxOk(tag ? tag->getString() : std::string());
        },
        KRMessageBox::ON_OK_EVENT);
    if (ConfigData::GetInstance()->getSilver() >= static_cast<uint32_t>(SignModel::kPatchSignCost))
        KRMessageBox::showMsgBox(MSG_TYPE_CONFIRM, "补签需要花费1000银元,是否补签？", kConfirmPatch);
    else
        KRMessageBox::showMsgBox(MSG_TYPE_CONFIRM, "补签需要花费1000银元,您的银元不够，\n是否到商城中购买？", kBuySilver);
}

void ViewContainer::onBackBtnClick() { SignModel::GetInstance()->backToTownScene(); }

void ViewContainer::onMsgBoxOk(const std::string& tag) {
    engine::NotificationCenter::getInstance().removeObserver(this, KRMessageBox::ON_OK_EVENT);
    if (tag == kConfirmPatch) surePatchSign();
    else if (tag == kBuySilver) SignModel::GetInstance()->backAndShowStore();
}

void ViewContainer::surePatchSign() {
    const SuperCalendar* calendar = m_pCalendar.get();
    if (const DateShape* selected = calendar ? calendar->getSelected() : nullptr)
        SignModel::GetInstance()->requestPatchSign(calendar->m_iYear, calendar->m_iMonth, selected->getDay());
}

void ViewContainer::onTodayBtnClick() {
    m_pNavMode = "today";
    requestTodayRecord();
}

void ViewContainer::onPrevBtnClick() {
    const SuperCalendar* calendar = m_pCalendar.get();
    if (!calendar) return;
    m_pNavMode = "preDay";
    m_iNavYear = calendar->m_iMonth == 1 ? calendar->m_iYear - 1 : calendar->m_iYear;
    m_iNavMonth = calendar->m_iMonth == 1 ? 12 : calendar->m_iMonth - 1;
    reqeustSignRecord(m_iNavYear, m_iNavMonth);
}

void ViewContainer::onNextBtnClick() {
    const SuperCalendar* calendar = m_pCalendar.get();
    if (!calendar) return;
    m_pNavMode = "nextDay";
    m_iNavYear = calendar->m_iMonth == 12 ? calendar->m_iYear + 1 : calendar->m_iYear;
    m_iNavMonth = calendar->m_iMonth == 12 ? 1 : calendar->m_iMonth + 1;
    reqeustSignRecord(m_iNavYear, m_iNavMonth);
}
