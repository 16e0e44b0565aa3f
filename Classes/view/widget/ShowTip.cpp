#include "view/widget/ShowTip.h"

namespace {
bool& netUp() {
    static bool s_up = true;
    return s_up;
}
}  // namespace

ShowTip* ShowTip::GetInstance() {
    static ShowTip* m_Instance = new ShowTip();
    return m_Instance;
}

bool ShowTip::CheckNetOK() { return netUp(); }

void ShowTip::SetNetOK(bool up) { netUp() = up; }
