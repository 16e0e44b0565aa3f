#include "view/ui/sign/SuperCalendar.h"

#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Touch.h"
#include "tools/FormatString.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/KRMessageBox.h"

namespace {

engine::WeakRef<SuperCalendar> s_instance;

constexpr float kTitleX = 260;
constexpr float kTodayBtnX = 460;
constexpr float kFromTop = 35;
constexpr float kGridLeft = 50, kGridTop = 249, kColumnStep = 93, kRowStep = 43;
constexpr engine::Color3B kTitleColour{255, 241, 135};

std::string dateText(int year, int month, int day) { return tools::formatString("%d-%d-%d", year, month, day); }

// The day, the third piece of "y-m-d".
int dayOf(const std::string& date) {
    const std::size_t dash = date.rfind('-');
    return dash == std::string::npos ? 0 : std::atoi(date.c_str() + dash + 1);
}

}  // namespace

SuperCalendar* SuperCalendar::CreateInstance() {
    SuperCalendar* created = engine::createAutoreleased<SuperCalendar>();
    s_instance = created;
    return created;
}

SuperCalendar* SuperCalendar::GetInstance() { return s_instance.get(); }

void SuperCalendar::DestoryInstance() {
    if (!s_instance) return;
    SuperCalendar* calendar = s_instance.get();
    s_instance.reset();
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(calendar);
    calendar->removeAllChildren();
    calendar->removeFromParent();
}

SuperCalendar::~SuperCalendar() { engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this); }

bool SuperCalendar::init() {
    if (!engine::Layer::init()) return false;
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    engine::Sprite* board = engine::Sprite::create(GameConfig::s_upBg, true);
    if (!board) board = engine::Sprite::create();
    board->setAnchorPoint({0, 0});
    board->setPosition(0, 0);
    addChild(board);
    m_pBoard = board;
    const float h = board->getContentSize().height;

    engine::Label* title = engine::Label::create(" ", GameConfig::GAME_FONT, kTitleSize);
    title->setColor(kTitleColour);
    title->setPosition(kTitleX, h - kFromTop);
    addChild(title);
    m_pTitleLabel = title;

    auto* today = engine::MenuItemImage::create(GameConfig::s_todayBtnUp, GameConfig::s_todayBtnDown,
                                                [this](engine::Ref*) { onTodayBtnClick(); }, true);
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    if (today) {
        today->setPosition(kTodayBtnX, h - kFromTop);
        menu->addChild(today);
    }
    addChild(menu);
    m_pCellDates.fill(" ");
    for (auto& day : m_pDayObjects) day = DayObject::create();
    return true;
}

engine::Size SuperCalendar::GetContentSize() const {
    const engine::Sprite* board = m_pBoard.get();
    return board ? board->getContentSize() : engine::Size{};
}

int SuperCalendar::daysInMonth(int year, int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    return month >= 1 && month <= 12 ? kLengths[month - 1] : 0;
}

int SuperCalendar::firstWeekday(int year, int month) {
    // Days since 1970-01-01 of the 1st (proleptic Gregorian calendar), which was a Thursday.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int m = month > 2 ? month - 3 : month + 9;
    const int dayOfYear = (153 * m + 2) / 5;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long days = long{era} * 146097 + dayOfEra - 719468;
    return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

engine::Vec2 SuperCalendar::cellPosition(int index) {
    return {(index % 7) * kColumnStep + kGridLeft, kGridTop - (index / 7) * kRowStep};
}

void SuperCalendar::setData(int year, int month, int day) {
    m_iYear = year;
    m_iMonth = month;
    m_iDay = day;
    m_pTodayText = dateText(year, month, day);
    updateCalendar();
}

void SuperCalendar::select(DateShape* shape) {
    if (DateShape* previous = m_pSelected.get()) previous->setSelect(false);
    shape->setSelect(true);
    m_pSelected = shape;
}

void SuperCalendar::updateCalendar() {
    m_pSelected.reset();
    ViewContainer* screen = ViewContainer::GetInstance();
    if (screen) screen->setSignBtnEnable(false);
    for (const auto& shape : m_pShapes) shape->removeFromParent();
    m_pShapes.clear();

    if (m_iYear > 9999 || m_iYear < 1000 || m_iMonth < 1 || m_iMonth > 12 || m_iDay < 1) {
        m_iYear = 2013;
        m_iMonth = 7;
        m_iDay = 10;
    }
    m_pTitleText = tools::formatString("%d年%d月", m_iYear, m_iMonth);
    m_pMonthDays[1] = daysInMonth(m_iYear, 2);
    const int w = firstWeekday(m_iYear, m_iMonth);
    const int p = m_iMonth == 1 ? 31 : m_pMonthDays[static_cast<std::size_t>(m_iMonth - 2)];
    const int n = m_pMonthDays[static_cast<std::size_t>(m_iMonth - 1)];
    const int prevYear = m_iMonth == 1 ? m_iYear - 1 : m_iYear, prevMonth = m_iMonth == 1 ? 12 : m_iMonth - 1;
    const int nextYear = m_iMonth == 12 ? m_iYear + 1 : m_iYear, nextMonth = m_iMonth == 12 ? 1 : m_iMonth + 1;
    for (int i = 0; i < kCells; ++i) {
        std::string& text = m_pCellDates[static_cast<std::size_t>(i)];
        if (i < w) text = dateText(prevYear, prevMonth, p - (w - 1 - i));
        else if (i < w + n) text = dateText(m_iYear, m_iMonth, i - w + 1);
        else text = dateText(nextYear, nextMonth, i - w - n + 1);
    }

    SignModel* model = SignModel::GetInstance();
    const bool pastMonth = m_iYear < model->m_iNowYear || (m_iYear == model->m_iNowYear && m_iMonth < model->m_iNowMonth);
    bool picked = false;
    for (int i = 0; i < kCells; ++i) {
        const std::string& text = m_pCellDates[static_cast<std::size_t>(i)];
        const int d = dayOf(text);
        DayObject* day = m_pDayObjects[static_cast<std::size_t>(i)].get();
        day->setInnerText(d);
        day->m_bToday = false;
        day->m_bFuture = m_iYear > model->m_iNowYear || (m_iYear == model->m_iNowYear && m_iMonth > model->m_iNowMonth) ||
                         (m_iYear == model->m_iNowYear && m_iMonth == model->m_iNowMonth && d > model->m_iNowDay);
        if (i < w || i >= w + n) continue;
        const bool isToday = text == m_pTodayText;
        if (isToday) {
            day->m_bToday = true;
            if (day->m_iSignState == 1) model->markTodaySigned();
        }
        DateShape* shape = DateShape::create();
        shape->initData(day);
        shape->setPosition(cellPosition(i));
        if (isToday) {
            select(shape);
            if (screen) screen->setSignBtnEnable(!model->isTodaySigned());
        }
        addChild(shape);
        m_pShapes.emplace_back(shape);
        if (!picked && !shape->wasSigned() && pastMonth) {
            select(shape);
            if (screen) screen->setSignBtnEnable(true);
            picked = true;
        }
    }
}

void SuperCalendar::jumpToPrevMonth() {
    m_iDay = 1;
    if (m_iMonth == 1) {
        m_iMonth = 12;
        --m_iYear;
    } else {
        --m_iMonth;
    }
    updateCalendar();
}

void SuperCalendar::jumpToNextMonth() {
    m_iDay = 1;
    if (m_iMonth == 12) {
        m_iMonth = 1;
        ++m_iYear;
    } else {
        ++m_iMonth;
    }
    updateCalendar();
}

void SuperCalendar::jumpToToday() {
    const SignModel* model = SignModel::GetInstance();
    setData(model->m_iNowYear, model->m_iNowMonth, model->m_iNowDay);
}

void SuperCalendar::setYearMonthInfo(const std::string& text) {
    if (engine::Label* title = m_pTitleLabel.get()) title->setString(text);
}

void SuperCalendar::onTodayBtnClick() {
    if (ViewContainer* screen = ViewContainer::GetInstance()) screen->onTodayBtnClick();
}

void SuperCalendar::onPrevBtnClick() {
    if (ViewContainer* screen = ViewContainer::GetInstance()) screen->onPrevBtnClick();
}

void SuperCalendar::onNextBtnClick() {
    if (ViewContainer* screen = ViewContainer::GetInstance()) screen->onNextBtnClick();
}

bool SuperCalendar::ccTouchBegan(engine::Touch*) { return true; }

void SuperCalendar::ccTouchEnded(engine::Touch* touch) { onFingerEnded(touch->getLocation()); }

void SuperCalendar::onFingerEnded(const engine::Vec2& point) {
    const engine::Sprite* board = m_pBoard.get();
    if (!board) return;
    const engine::Vec2 local = board->convertToNodeSpace(point);
    // A copy: a box shown during the walk leaves the cells as they are, but the walk must not care.
    const std::vector<engine::RefPtr<DateShape>> cells = m_pShapes;
    for (const auto& shape : cells) {
        if (shape->isFuture() || !shape->hitTestPoint(local)) continue;
        if (shape->wasSigned()) {
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, "此天已经签过到！");
            continue;
        }
        if (ViewContainer* screen = ViewContainer::GetInstance()) screen->setSignBtnEnable(true);
        select(shape.get());
        return;
    }
}
