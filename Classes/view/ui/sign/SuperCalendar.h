// The sign-in screen's month calendar: a 6 x 7 grid, Sunday first, with a cell drawn for each day
// of the shown month. Today is highlighted and selected; a touch selects another unsigned day.
#pragma once

#include "engine/Containers.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "view/ui/sign/DateShape.h"
#include "view/ui/sign/DayObject.h"

#include <array>
#include <string>
#include <vector>

class SuperCalendar : public engine::Layer {
public:
    static constexpr int kCells = 42;
    static constexpr float kTitleSize = 32;

    static SuperCalendar* CreateInstance();
    static SuperCalendar* GetInstance();
    static void DestoryInstance();

    ~SuperCalendar() override;
    bool init() override;
    engine::Size GetContentSize() const;

    void setData(int year, int month, int day);
    void updateCalendar();
    void jumpToPrevMonth();
    void jumpToNextMonth();
    void jumpToToday();
    void setYearMonthInfo(const std::string& text);

    void onTodayBtnClick();
    void onPrevBtnClick();
    void onNextBtnClick();

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void onFingerEnded(const engine::Vec2& point);

    // Days of the month; February by the leap-year rule.
    static int daysInMonth(int year, int month);
    // 0 for Sunday to 6 for Saturday, of the 1st of the month.
    static int firstWeekday(int year, int month);
    // The centre of grid cell i in the calendar's space.
    static engine::Vec2 cellPosition(int index);

    int m_iYear = 0;
    int m_iMonth = 0;
    int m_iDay = 0;
    const std::string& getTodayText() const { return m_pTodayText; }
    const std::string& getTitleText() const { return m_pTitleText; }
    const std::string& cellDate(int index) const { return m_pCellDates.at(static_cast<std::size_t>(index)); }
    const std::vector<engine::RefPtr<DateShape>>& shapes() const { return m_pShapes; }
    DateShape* getSelected() const { return m_pSelected.get(); }
    engine::Label* getTitleLabel() const { return m_pTitleLabel.get(); }

private:
    void select(DateShape* shape);

    std::array<int, 12> m_pMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::array<std::string, kCells> m_pCellDates;
    std::array<engine::RefPtr<DayObject>, kCells> m_pDayObjects;
    std::string m_pTodayText;
    std::string m_pTitleText;
    engine::WeakRef<engine::Sprite> m_pBoard;
    engine::WeakRef<engine::Label> m_pTitleLabel;
    std::vector<engine::RefPtr<DateShape>> m_pShapes;
    engine::WeakRef<DateShape> m_pSelected;
};
