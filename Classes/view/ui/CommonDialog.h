// Stand-in until the town's list dialog is built: the open dialog's money displays and the
// refresh of an upgraded item's card, which is all the profile asks of it.
#pragma once

#include <string>

class CKrLevels;

// Money kinds of the dialog's displays and of the upgrade operations.
enum UPDATE_MONEY_TYPE { UPDATE_GOLD = 1, UPDATE_SILVER = 2 };

class CommonDialog {
public:
    // The open dialog, or null when none is open.
    static CommonDialog* GetInstance();
    // Opening and closing belong to the town; the stand-in lets the host and tests do it.
    static void Open();
    static void Close();

    // Writes the value ("%d") into the gold (kind 1) or silver (kind 2) display.
    void UpdatePlayerMoney(int kind, int value);
    // Refreshes the upgraded item's card and the money displays.
    void UpdateUpgrade(int id, int gold, int silver, int level, const CKrLevels* row, int topLevel);

    const std::string& goldText() const { return m_goldText; }
    const std::string& silverText() const { return m_silverText; }
    int lastUpgradedId() const { return m_lastUpgradedId; }
    int lastUpgradedLevel() const { return m_lastUpgradedLevel; }

private:
    std::string m_goldText;
    std::string m_silverText;
    int m_lastUpgradedId = 0;
    int m_lastUpgradedLevel = 0;
};
