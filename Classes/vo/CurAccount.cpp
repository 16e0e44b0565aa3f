#include "vo/CurAccount.h"

#include "app/GameSettings.h"
#include "engine/Log.h"
#include "net/CMyUtils.h"
#include "vo/AssertBox.h"
#include "vo/EncipheredFile.h"

#include <cstdio>
#include <random>

namespace {

constexpr std::size_t kFileSize = 1024;
constexpr std::size_t kRecordSize = 81;
constexpr std::size_t kState = 0;
constexpr std::size_t kAccount = 1;
constexpr std::size_t kPassword = 41;
constexpr std::size_t kFieldWidth = 40;
constexpr std::size_t kMaxText = 39;
constexpr std::size_t kSaltDigits = 6;
constexpr int kHashRounds = 1000;  // slows guessing of a copied file

SaveKey accountKey() { return EncipheredFile::KeyFromText(GameSettings::get(Setting::AccountKey)); }

// "salt$digest": six hex digits of salt and the stretched MD5 of salt and password.
std::string hashPassword(const std::string& salt, const std::string& password) {
    std::string digest = CMyUtils::md5hashfile(salt + password);
    for (int round = 1; round < kHashRounds; ++round) digest = CMyUtils::md5hashfile(digest + salt + password);
    return salt + "$" + digest;
}

std::string newSalt() {
    std::random_device device;
    char salt[kSaltDigits + 1];
    std::snprintf(salt, sizeof salt, "%06x", static_cast<unsigned>(device()) & 0xFFFFFFu);
    return salt;
}

}  // namespace

CurAccount* CurAccount::GetInstance() {
    static CurAccount s_instance;
    return &s_instance;
}

void CurAccount::SetCurAccount(const std::string& name) {
    if (name.size() <= kMaxText) m_strAccount = name;
}

void CurAccount::SetCurPwd(const std::string& password) {
    if (password.size() > kMaxText) return;
    m_strPwdHash = password.empty() ? std::string() : hashPassword(newSalt(), password);
}

bool CurAccount::IsCurPwd(const std::string& password) const {
    if (m_strPwdHash.empty()) return password.empty();
    const std::size_t mark = m_strPwdHash.find('$');
    if (mark != kSaltDigits) return false;
    return hashPassword(m_strPwdHash.substr(0, kSaltDigits), password) == m_strPwdHash;
}

ByteRecord CurAccount::BuildRecord() const {
    ByteRecord r(kRecordSize);
    r.setU8(kState, m_ucState);
    r.setText(kAccount, kMaxText, m_strAccount);
    r.setText(kPassword, kMaxText, m_strPwdHash);
    return r;
}

void CurAccount::ApplyRecord(const ByteRecord& r) {
    m_strAccount = r.text(kAccount, kMaxText);
    m_strPwdHash = r.text(kPassword, kMaxText);
    m_ucState = r.u8(kState);
    static_assert(kPassword == kAccount + kFieldWidth);
}

void CurAccount::InitAccountFile() {
    engine::Log::info("InitAccountFile---");
    engine::Log::info("InitAccountFile");
    m_strPath = CMyUtils::Instance()->getFullPathFromWritablePathForGame("UserAccountData");
    ByteRecord plain(kRecordSize);
    switch (EncipheredFile::Read(m_strPath, kFileSize, accountKey(), plain)) {
    case EncipheredFile::Status::SetAside:
        ShowAssertBox("Classes/vo/CurAccountFile", "InitAccountFile", __LINE__);
        [[fallthrough]];
    case EncipheredFile::Status::Missing: SaveAccountFile(); return;
    case EncipheredFile::Status::Unreadable:
        engine::Log::error("account file exists but cannot be read: not saving over it");
        ShowAssertBox("Classes/vo/CurAccountFile", "InitAccountFile", __LINE__);
        m_bUnreadable = true;
        return;
    case EncipheredFile::Status::Loaded: break;
    }
    ApplyRecord(plain);
    engine::Log::info("InitAccountFile---end");
}

bool CurAccount::SaveAccountFile() {
    engine::Log::info("SaveAccountFile---");
    engine::Log::info("SaveAccountFile");
    if (m_bUnreadable) return false;
    if (m_strPath.empty() || !EncipheredFile::Write(m_strPath, BuildRecord(), kFileSize, accountKey())) {
        ShowAssertBox("Classes/vo/CurAccountFile", "SaveAccountFile", 114);
        return false;
    }
    engine::Log::info("SaveAccountFile---end");
    return true;
}
