// The table-file reader and the shared loading procedure: headers, strings, cut files.
#include "KrdBytes.h"

#include "krDataInfo/CKrItemData.h"
#include "krDataInfo/CKrSoundData.h"
#include "krDataInfo/CSPDFileIO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// One item row: id, name, text, value, text.
KrdBytes& itemRow(KrdBytes& bytes, int id, std::string_view name) {
    // The fields go in the order the item table reads them, since the bytes carry no names. A row
    // takes 20 bytes plus the name's length. The same builder comes back, so calls can be nested.
    return bytes.integer(id).string(name).string("").integer(0).string("");
}

TEST(CSPDFileIO, ReadsIntegersStringsAndFloatsWithoutPassingTheEnd) {
    CSPDFileIO reader;
    // The integer ends at byte 4, "ab" with its count at 10 and the float at 14. The bits
    // 0x3FC00000 are 1.5 as an IEEE single. cut(1) leaves three bytes of the final integer.
    reader.openBytes(KrdBytes().integer(-7).string("ab").integer(0x3FC00000).integer(5).cut(1).bytes());
    EXPECT_EQ(reader.getInteger(), -7);
    EXPECT_EQ(reader.getString(), "ab");
    EXPECT_FLOAT_EQ(reader.getFloat(), 1.5f);
    EXPECT_EQ(reader.getFilePoint(), 14);
    EXPECT_EQ(reader.getInteger(), 0);  // three bytes left: refused
    // The flag is what tells a refused read's 0 from a stored 0, and the refusal must not move the
    // position.
    EXPECT_TRUE(reader.isOverrun());
    EXPECT_EQ(reader.getFilePoint(), 14);
}

TEST(CSPDFileIO, StringCounts) {
    struct Case {
        const char* name;
        KrdBytes bytes;
        std::string text;
        int position;  // after the string
        bool overrun;
    };
    // The position follows stored bytes, not returned characters: five bytes with a zero among
    // them move it to 4 + 5 = 9, though the text ends at "ab". That case passes a std::string of
    // length 5 because a bare literal would end at its zero byte. When the count is readable but
    // the bytes fall short, only the count is consumed.
    const Case cases[] = {
        {"count 0", KrdBytes().integer(0).integer(9), "", 4, false},
        {"negative count consumes only the count", KrdBytes().integer(-3).integer(9), "", 4, false},
        {"embedded zero byte", KrdBytes().integer(5).raw(std::string("ab\0cd", 5)).integer(9), "ab", 9, false},
        {"count past the end", KrdBytes().integer(50).raw("abc"), "", 4, true},
        {"count itself cut", KrdBytes().raw("\x02\x00"), "", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSPDFileIO reader;
        reader.openBytes(c.bytes.bytes());
        EXPECT_EQ(reader.getString(), c.text);
        EXPECT_EQ(reader.getFilePoint(), c.position);
        EXPECT_EQ(reader.isOverrun(), c.overrun);
        // The trailing 9 proves that the next read starts right behind the string; the overrun
        // cases have no such integer.
        if (!c.overrun) {
            EXPECT_EQ(reader.getInteger(), 9);
        }
    }
}

TEST(CKrTableData, HeaderAndTruncationCases) {
    struct Case {
        const char* name;
        KrdBytes bytes;
        std::vector<int> keys;  // expected keys, in order
        bool formatMessage;
    };
    KrdBytes two = KrdBytes::withHeader();
    itemRow(itemRow(two, 1, "a"), 2, "bcdef");
    const std::size_t lastRow = 4 + 4 + 5 + 4 + 4 + 4;  // id, name, text, value, text
    // cut(lastRow - k) keeps k of the last row's 25 bytes: 10 are the id, the count and two
    // letters of "bcdef", 6 are the id and half of the count. The row before it must survive.
    // KrdBytes(two) copies, so the cuts do not add up.
    const Case cases[] = {
        {"header only", KrdBytes::withHeader(), {}, false},
        {"fewer than three bytes", KrdBytes().raw("KR"), {}, true},
        {"magic present, header integer cut", KrdBytes().raw("KRD").raw("\x01\x00"), {}, false},
        {"magic present, header string cut", KrdBytes().raw("KRD").integer(1).integer(8).raw("ab"), {}, false},
        {"foreign magic", KrdBytes().raw("PNG").integer(1).string("T"), {}, true},
        {"two whole rows", two, {1, 2}, false},
        {"last row cut inside the bytes of a string", KrdBytes(two).cut(lastRow - 10), {1}, false},
        {"last row cut inside a count", KrdBytes(two).cut(lastRow - 6), {1}, false},
        {"last row cut inside its last integer", KrdBytes(two).cut(1), {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        CKrItemData table;
        // Loading reports success even for a foreign magic, so only the keys and the log tell the
        // cases apart.
        EXPECT_TRUE(table.LoadFromMemory(c.bytes.bytes()));
        std::vector<int> keys;
        if (table.getInfo()) {
            for (const auto& [key, record] : *table.getInfo()) keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(log.count("CKrItemData::Load() wrong file format!"), c.formatMessage ? 1 : 0);
    }
}

TEST(CKrTableData, EmptyFileLoadsEmptyWithoutAMessage) {
    testsupport::LogCapture log;
    CKrItemData table;
    // Zero bytes count as an empty table, unlike the two bytes "KR" above, which log the format
    // message.
    EXPECT_TRUE(table.LoadFromMemory({}));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(log.count("CKrItemData"), 0);
}

TEST(CKrTableData, OneRecordARowKeyRules) {
    KrdBytes bytes = KrdBytes::withHeader();
    itemRow(bytes, 4, "first");
    // Rows with key 0 or below are not kept, yet their fields must be consumed or the next row
    // would start at the wrong byte. With the later row 4 replacing the first, five rows give two
    // records.
    itemRow(bytes, 0, "zero row, read in full");
    itemRow(bytes, -2, "negative");
    itemRow(bytes, 4, "later");
    itemRow(bytes, 5, "after");
    CKrItemData table;
    ASSERT_TRUE(table.LoadFromMemory(bytes.bytes()));
    EXPECT_EQ(table.Count(), 2u);
    ASSERT_NE(table.GetInfo(4), nullptr);
    EXPECT_EQ(table.GetInfo(4)->m_strName, "later");
    ASSERT_NE(table.GetInfo(5), nullptr);
    EXPECT_EQ(table.GetInfo(5)->m_strName, "after");
    table.Unload();
    EXPECT_EQ(table.getInfo(), nullptr);
}

TEST(CKrTableData, ResourceNamesOutsideTheRootAreRefused) {
    struct Case {
        const char* file;
        bool kept;
    };
    // Whole path parts are judged, so "a..b" passes while a ".." part is refused.
    const Case cases[] = {{"sound/a.wav", true}, {"/etc/passwd", false}, {"sound/../../x.wav", false},
                          {"..", false}, {"a..b/c.wav", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::LogCapture log;
        CKrSoundData table;
        ASSERT_TRUE(table.LoadFromMemory(KrdBytes::withHeader().integer(7).string("s").string(c.file).bytes()));
        ASSERT_NE(table.GetInfo(7), nullptr);
        // A refusal empties only the file name; the record stays under its key.
        EXPECT_EQ(table.GetInfo(7)->m_strFile, c.kept ? c.file : "");
        EXPECT_EQ(log.count("refused resource name"), c.kept ? 0 : 1);
    }
}

}  // namespace
