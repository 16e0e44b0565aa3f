#include "view/ui/CommonDialog.h"

#include <memory>

namespace {
std::unique_ptr<CommonDialog>& openDialog() {
    static std::unique_ptr<CommonDialog> s_dialog;
    return s_dialog;
}
}  // namespace

CommonDialog* CommonDialog::GetInstance() { return openDialog().get(); }

void CommonDialog::Open() {
    if (!openDialog()) openDialog() = std::make_unique<CommonDialog>();
}

void CommonDialog::Close() { openDialog().reset(); }

void CommonDialog::UpdatePlayerMoney(int kind, int value) {
    if (kind == UPDATE_GOLD)
        m_goldText = std::to_string(value);
    else if (kind == UPDATE_SILVER)
        m_silverText = std::to_string(value);
}

void CommonDialog::UpdateUpgrade(int id, int gold, int silver, int level, const CKrLevels* /*row*/, int /*topLevel*/) {
    m_lastUpgradedId = id;
    m_lastUpgradedLevel = level;
    UpdatePlayerMoney(UPDATE_GOLD, gold);
    UpdatePlayerMoney(UPDATE_SILVER, silver);
}
