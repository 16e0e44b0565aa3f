// An account name and password kept in an enciphered file of their own ("UserAccountData").
// The password is never kept in recoverable form: setting it stores a salted hash, which is
// what the file holds and what GetCurPwd gives back.
#pragma once

#include "vo/ByteRecord.h"

#include <cstdint>
#include <string>

class CurAccount {
public:
    static CurAccount* GetInstance();
    CurAccount() = default;

    const std::string& GetCurAccount() const { return m_strAccount; }
    // Texts longer than 39 bytes are refused (the field stays as it was).
    void SetCurAccount(const std::string& name);
    // The stored password hash ("salt$digest", 39 bytes), or empty when none is set.
    const std::string& GetCurPwd() const { return m_strPwdHash; }
    void SetCurPwd(const std::string& password);
    // True when `password` is the one that was set.
    bool IsCurPwd(const std::string& password) const;

    void InitAccountFile();
    // False (with the "Assert error" box) when the file cannot be written.
    bool SaveAccountFile();

    ByteRecord BuildRecord() const;
    void ApplyRecord(const ByteRecord& record);

private:
    std::string m_strAccount;
    std::string m_strPwdHash;
    uint8_t m_ucState = 1;
    std::string m_strPath;
    bool m_bUnreadable = false;
};
