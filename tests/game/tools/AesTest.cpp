/*
 * Exercises two layers of a cipher: the raw Aes block transform, checked against fixed cipher
 * texts and schedule words, and TAesClass, which frames buffers of varying length on top of it. A
 * TAesClass needs a key first; it then encrypts the data, a zero fill up to a 16-byte boundary and
 * one trailer block, and returns the bytes written. Decryption reads the trailer to recover the
 * data length and returns 0 on refusal. The layers meet in the forged-trailer test, where Aes
 * encrypts trailers under the key that TAesClass then decrypts with.
 */
#include "tools/Aes.h"
#include "tools/TAesClass.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string hex(const unsigned char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Byte i is i * step modulo 256. Step 17 over 16 bytes ends at 15 * 17 = 255 = ff; step 7 over 100
// bytes wraps and ends at 693 - 512 = 181.
std::vector<unsigned char> counting(std::size_t n, int step = 1) {
    std::vector<unsigned char> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * step);
    return bytes;
}

// The key check is an EXPECT because a fatal ASSERT returns without a value, which does not
// compile in a function that returns a cipher.
TAesClass keyed(std::size_t keySize = 16) {
    TAesClass cipher;
    const auto key = counting(keySize);
    EXPECT_TRUE(cipher.InitializePrivateKey(static_cast<unsigned>(keySize), key.data()));
    return cipher;
}

}  // namespace

// Known answers for the key schedule without round constants. They were computed once by a
// separate Python implementation of FIPS-197 (S-box derived from the field inverse and the
// affine map, not from a table) that first reproduced the FIPS-197 Appendix C.1-C.3 cipher
// texts with the standard schedule and was then run with the Rcon XOR removed.
// Key 00 01 .. (16/24/32 bytes), plain text 00 11 22 .. ff.
TEST(Aes, KnownAnswersOfTheScheduleWithoutRoundConstants) {
    struct Case {
        int keySize;
        const char* cipher;
    };
    const Case cases[] = {
        {16, "d249ed04d7cc5163e7b5b4c8a50aff6e"},
        {24, "0394684b8f871dd8f32b0fd8a9a62223"},
        {32, "72763687643eeeb23ca95b17138e1113"},
    };
    const auto plain = counting(16, 17);
    for (const Case& c : cases) {
        const auto key = counting(static_cast<std::size_t>(c.keySize));
        Aes aes(c.keySize, key.data());
        unsigned char out[16], back[16];
        aes.Cipher(plain.data(), out);
        EXPECT_EQ(hex(out, 16), c.cipher) << c.keySize;
        aes.InvCipher(out, back);
        EXPECT_EQ(hex(back, 16), hex(plain.data(), 16)) << c.keySize;
    }
}

// Pins the departure from the standard: with the round constants put back, this key and plain text
// would give exactly this cipher text and the test would fail.
TEST(Aes, Fips197VectorDoesNotComeOut) {
    const auto key = counting(16);
    const auto plain = counting(16, 17);
    Aes aes(16, key.data());
    unsigned char out[16];
    aes.Cipher(plain.data(), out);
    EXPECT_NE(hex(out, 16), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(Aes, WordFourIsWordZeroXorSubRotOfWordThree) {
    const auto key = counting(16);
    Aes aes(16, key.data());
    // w3 = 0c 0d 0e 0f; RotWord -> 0d 0e 0f 0c; SubWord -> d7 ab 76 fe; XOR w0 (00 01 02 03).
    EXPECT_EQ(aes.expandedKeyWord(4), (std::array<uint8_t, 4>{0xd7, 0xaa, 0x74, 0xfd}));
    // The last word of the schedule, from the same Python computation.
    EXPECT_EQ(aes.expandedKeyWord(43), (std::array<uint8_t, 4>{0x09, 0x67, 0x3a, 0x03}));
}

TEST(TAesClass, FramingOfKnownLengths) {
    struct Case {
        unsigned n;
        int out;
        int32_t padding;
    };
    // Output is the data rounded up to 16 bytes plus 16 for the trailer; the count is output minus
    // data. For 17 bytes that is 32 + 16 = 48 and 48 - 17 = 31. An exact multiple gets no fill, so
    // its count is 16.
    const Case cases[] = {{0, 16, 16}, {1, 32, 31}, {15, 32, 17}, {16, 32, 16}, {17, 48, 31}, {96, 112, 16}, {100, 128, 28}};
    const TAesClass cipher = keyed();
    for (const Case& c : cases) {
        const auto plain = counting(c.n, 7);
        // Output exceeds the data by at most 31 bytes, so 32 spare bytes leave at least one 0xEE
        // marker behind it to reveal an overrun.
        std::vector<unsigned char> enciphered(c.n + 32, 0xEE);
        ASSERT_EQ(cipher.OnAesEncrypt(plain.data(), c.n, enciphered.data()), c.out) << c.n;
        EXPECT_EQ(enciphered[static_cast<std::size_t>(c.out)], 0xEE) << "wrote past the output length " << c.n;

        // Decryption writes the trailer block out as well, so the buffer needs the full cipher
        // length, not just the data length.
        std::vector<unsigned char> back(static_cast<std::size_t>(c.out));
        ASSERT_EQ(cipher.OnAesUncrypt(enciphered.data(), static_cast<unsigned>(c.out), back.data()), static_cast<int>(c.n));
        EXPECT_EQ(std::vector<unsigned char>(back.begin(), back.begin() + c.n), plain) << c.n;
        const unsigned char* trailer = back.data() + c.out - 16;
        // The count sits in the first four trailer bytes, lowest byte first: 28 is 1c 00 00 00.
        EXPECT_EQ(int32_t(trailer[0] | trailer[1] << 8 | trailer[2] << 16 | trailer[3] << 24), c.padding) << c.n;
        // The tail block is zero-filled after the data.
        for (int i = static_cast<int>(c.n); i < c.out - 16; ++i) EXPECT_EQ(back[static_cast<std::size_t>(i)], 0) << c.n;
    }
}

TEST(TAesClass, EmptyInputIsTheTrailerAlone) {
    // Trailer block (16, 0, 0, ..) under key 00 01 .. 0f, from the Python computation above.
    const TAesClass cipher = keyed();
    unsigned char out[16];
    // A null source is accepted when the length is 0.
    ASSERT_EQ(cipher.OnAesEncrypt(nullptr, 0, out), 16);
    EXPECT_EQ(hex(out, 16), "85face6d6bb4b991cfdfdec291b933f8");
}

TEST(TAesClass, ElectronicCodebookHasNoChaining) {
    const TAesClass cipher = keyed();
    std::vector<unsigned char> plain(48, 0x5A);
    std::vector<unsigned char> out(64);
    ASSERT_EQ(cipher.OnAesEncrypt(plain.data(), 48, out.data()), 64);
    // Equal plain blocks must give equal cipher blocks; any chaining or per-block counter would
    // make them differ.
    EXPECT_EQ(hex(out.data(), 16), hex(out.data() + 16, 16));
    EXPECT_EQ(hex(out.data() + 16, 16), hex(out.data() + 32, 16));
}

TEST(TAesClass, RefusedInputsWriteNothing) {
    const auto plain = counting(100);
    std::vector<unsigned char> out(128, 0xEE);

    TAesClass noKey;
    EXPECT_EQ(noKey.OnAesEncrypt(plain.data(), 100, out.data()), 0);
    EXPECT_EQ(noKey.OnAesUncrypt(plain.data(), 96, out.data()), 0);

    const TAesClass cipher = keyed();
    EXPECT_EQ(cipher.OnAesEncrypt(plain.data(), 100, nullptr), 0);
    EXPECT_EQ(cipher.OnAesUncrypt(plain.data(), 96, nullptr), 0);
    // 100 is not a multiple of 16, and the 0 below is too short even for a lone trailer.
    EXPECT_EQ(cipher.OnAesUncrypt(plain.data(), 100, out.data()), 0);
    EXPECT_EQ(cipher.OnAesUncrypt(plain.data(), 0, out.data()), 0);
    EXPECT_EQ(out, std::vector<unsigned char>(128, 0xEE));
}

TEST(TAesClass, KeysOfOtherSizesAreRefusedAndClearTheKey) {
    TAesClass cipher = keyed();
    // The buffer holds 32 bytes, so size 33 has to be refused before a byte past its end is read.
    const auto key = counting(32);
    for (unsigned size : {0u, 8u, 15u, 17u, 20u, 31u, 33u}) {
        EXPECT_FALSE(cipher.InitializePrivateKey(size, key.data())) << size;
        unsigned char out[16];
        EXPECT_EQ(cipher.OnAesEncrypt(nullptr, 0, out), 0) << "a refused key leaves no key set";
    }
    // A refusal is not final: the same object takes a valid key afterwards.
    for (unsigned size : {16u, 24u, 32u}) EXPECT_TRUE(cipher.InitializePrivateKey(size, key.data())) << size;
}

TEST(TAesClass, TrailerOutsideItsRangeGivesZeroButKeepsTheBlocks) {
    const TAesClass cipher = keyed();
    const auto plain = counting(32, 3);
    std::vector<unsigned char> enciphered(64);
    ASSERT_EQ(cipher.OnAesEncrypt(plain.data(), 32, enciphered.data()), 48);

    // Forge trailers whose count is out of range (or larger than the whole input).
    struct Case {
        int32_t padding;
        unsigned n;
    };
    // Accepted counts run from 16 to 31, so 15 and 32 sit just outside. The last case, 20, is in
    // range but exceeds its 16-byte input, which would make the length -4.
    const Case cases[] = {{0, 48}, {15, 48}, {32, 48}, {-1, 48}, {1000000, 48}, {20, 16}};
    Aes aes(16, counting(16).data());
    for (const Case& c : cases) {
        unsigned char trailer[16] = {};
        // Converting to unsigned first makes -1 come out as four ff bytes without shifting a
        // negative number.
        for (int k = 0; k < 4; ++k) trailer[k] = static_cast<unsigned char>(uint32_t(c.padding) >> (8 * k));
        // Keeps the two enciphered data blocks and drops the real trailer; the resize below makes
        // room for the forged one. The 16-byte case keeps no data at all.
        std::vector<unsigned char> input(enciphered.begin(), enciphered.begin() + 32);
        if (c.n == 16) input.clear();
        input.resize(c.n);
        aes.Cipher(trailer, input.data() + c.n - 16);
        std::vector<unsigned char> out(c.n);
        EXPECT_EQ(cipher.OnAesUncrypt(input.data(), c.n, out.data()), 0) << c.padding;
        // A return of 0 does not mean untouched output here: the data blocks have already been
        // deciphered into it.
        if (c.n == 48) {
            EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 32), plain);
        }
    }
}

TEST(TAesClass, WrongKeyNeverReportsALengthOutsideTheInput) {
    const TAesClass writer = keyed();
    TAesClass reader;
    const auto otherKey = counting(16, 3);
    ASSERT_TRUE(reader.InitializePrivateKey(16, otherKey.data()));
    const auto plain = counting(100);
    std::vector<unsigned char> enciphered(128), out(128);
    ASSERT_EQ(writer.OnAesEncrypt(plain.data(), 100, enciphered.data()), 128);
    // The wrong key yields an arbitrary trailer that may happen to hold a count in range, so the
    // test checks bounds and not an exact 0.
    const int length = reader.OnAesUncrypt(enciphered.data(), 128, out.data());
    EXPECT_GE(length, 0);
    EXPECT_LE(length, 128);
}
