/*
 * Holds one process-wide network flag, up until SetNetOK changes it.
 */
#include "view/widget/ShowTip.h"

namespace {
bool& netUp() {
    static bool s_up = true;
    return s_up;
}
}  // namespace

bool ShowTip::CheckNetOK() { return netUp(); }

void ShowTip::SetNetOK(bool up) { netUp() = up; }
