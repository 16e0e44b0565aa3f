// The sign-in state of one calendar cell: its day, whether it is today or still to come, and how
// it was signed (1 on its own day, 2 by make-up, 3 not signed), looked up in the sign-in model.
#pragma once

#include "engine/Ref.h"
#include "net/SignModel.h"

class DayObject : public engine::Ref {
public:
    static DayObject* create() { return engine::createAutoreleased<DayObject>(); }
    bool init() { return true; }

    void setInnerText(int day) {
        m_iDay = day;
        const SignModel* model = SignModel::GetInstance();
        m_iSignState = model->checkSignDay(day) ? 1 : model->checkPatchSignDay(day) ? 2 : 3;
    }

    int m_iDay = 0;
    bool m_bToday = false;
    int m_iSignState = 3;
    bool m_bFuture = false;
};
