// One drawn day of the sign-in calendar: its number, its stamp or make-up badge, and the
// highlight that marks both today and the selection.
#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "view/ui/sign/DayObject.h"

class DateShape : public engine::Sprite {
public:
    static DateShape* create() { return engine::createAutoreleased<DateShape>(); }
    bool init() override { return engine::Sprite::init(); }

    void initData(DayObject* day);
    void setSelect(bool selected);
    // The highlight's rectangle centred on the cell, its edges cut toward zero; `point` in the
    // calendar's space.
    bool hitTestPoint(const engine::Vec2& point) const;
    bool wasSigned() const { return m_pDayObject && (m_pDayObject->m_iSignState == 1 || m_pDayObject->m_iSignState == 2); }
    bool isFuture() const { return m_pDayObject && m_pDayObject->m_bFuture; }
    int getDay() const { return m_pDayObject ? m_pDayObject->m_iDay : 0; }
    bool isSelected() const { return m_pHighlight && m_pHighlight->isVisible(); }
    // The stamp or badge drawn, for tests: "signed", "bu" or "".
    const char* mark() const { return m_mark; }
    void remove() { removeAllChildren(); }

private:
    engine::WeakRef<engine::Label> m_pDayLabel;
    // The day objects are kept by the calendar for its whole life.
    engine::RefPtr<DayObject> m_pDayObject;
    engine::WeakRef<engine::Sprite> m_pHighlight;
    const char* m_mark = "";
};
