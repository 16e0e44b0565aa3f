// The account file: its layout, its refusals and the password kept only as a salted hash.
#include "ProfileFixture.h"

#include "app/GameSettings.h"
#include "engine/MessageBox.h"
#include "vo/CurAccount.h"
#include "vo/EncipheredFile.h"

#include <gtest/gtest.h>

using profiletest::ProfileFixture;

// Tests use this fixture to look at the stored bytes themselves, past what CurAccount reports.
class AccountFile : public ProfileFixture {
protected:
    std::string path() const { return m_writable.path() + "UserAccountData"; }
    // Deciphers the file on disk with the account key. The 81 record bytes are one state byte, a
    // 40-byte name from offset 1 and a 40-byte password from offset 41 (1 + 40 + 40).
    ByteRecord fileRecord() const {
        const std::string bytes = readFile(path());
        return EncipheredFile::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 1024, 81,
                                      EncipheredFile::KeyFromText(GameSettings::get(Setting::AccountKey)));
    }
};

TEST_F(AccountFile, MissingFileIsWrittenEmptyWithState1) {
    CurAccount account;
    account.InitAccountFile();
    EXPECT_EQ(readFile(path()).size(), 1024u);
    EXPECT_EQ(fileRecord().u8(0), 1);
    EXPECT_EQ(fileRecord().text(1, 40), "");
}

TEST_F(AccountFile, NameAndPasswordSurviveAndThePasswordIsNeverStoredInTheClear) {
    CurAccount account;
    account.InitAccountFile();
    account.SetCurAccount(std::string(39, 'n'));
    // 39 characters is the longest name taken. This one of 40 is refused and leaves the n's in
    // place, which the reload below confirms.
    account.SetCurAccount(std::string(40, 'x'));
    account.SetCurPwd("hunter2-secret");
    ASSERT_TRUE(account.SaveAccountFile());
    EXPECT_EQ(readFile(path()).find("hunter2"), std::string::npos);
    // The search of the raw file would pass through the cipher alone, so the deciphered field is
    // searched too.
    EXPECT_EQ(fileRecord().text(41, 40).find("hunter2"), std::string::npos);
    EXPECT_EQ(fileRecord().text(41, 40).size(), 39u);

    CurAccount reloaded;
    reloaded.InitAccountFile();
    EXPECT_EQ(reloaded.GetCurAccount(), std::string(39, 'n'));
    EXPECT_TRUE(reloaded.IsCurPwd("hunter2-secret"));
    EXPECT_FALSE(reloaded.IsCurPwd("hunter3-secret"));
    // The stored text comes back unchanged: a load must not salt it again, or the check of the
    // typed password would fail.
    EXPECT_EQ(reloaded.GetCurPwd(), account.GetCurPwd());
}

TEST_F(AccountFile, TheSamePasswordIsSaltedDifferentlyEachTime) {
    CurAccount a, b;
    a.SetCurPwd("same");
    b.SetCurPwd("same");
    EXPECT_NE(a.GetCurPwd(), b.GetCurPwd());
    EXPECT_TRUE(a.IsCurPwd("same") && b.IsCurPwd("same"));
    const std::string before = a.GetCurPwd();
    // Passwords have the same limit as names: 40 characters are refused and the earlier hash
    // stays.
    a.SetCurPwd(std::string(40, 'p'));
    EXPECT_EQ(a.GetCurPwd(), before);
}

TEST_F(AccountFile, ASaveBeforeTheLoadShowsTheAssertBox) {
    engine::MessageBoxes::clearRecords();
    CurAccount account;
    EXPECT_FALSE(account.SaveAccountFile());
    ASSERT_EQ(engine::MessageBoxes::records().size(), 1u);
    EXPECT_EQ(engine::MessageBoxes::records()[0].text, "Classes/vo/CurAccountFile function:SaveAccountFile line:114");
}
