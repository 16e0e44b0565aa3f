/*
 * Runs the MD5 functions through their required order, MD5Init, any number of MD5Update calls,
 * then MD5Final, and compares the digest left in the context as hex text. The message is fed whole
 * or in pieces, which must make no difference to the result.
 */
#include "tools/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string hex(const MD5_CTX& context) {
    std::string out;
    // Two hex digits and the terminating null that snprintf writes.
    char byte[3];
    for (uint8_t b : context.digest) {
        std::snprintf(byte, sizeof byte, "%02x", b);
        out += byte;
    }
    return out;
}

// An empty message makes no update call at all. The piece size must not be 0, or the loop would
// never advance.
std::string digestInPieces(const std::string& message, std::size_t piece) {
    MD5_CTX context;
    MD5Init(&context);
    for (std::size_t at = 0; at < message.size(); at += piece) {
        const std::size_t n = std::min(piece, message.size() - at);
        MD5Update(&context, reinterpret_cast<const unsigned char*>(message.data() + at), static_cast<uint32_t>(n));
    }
    MD5Final(&context);
    return hex(context);
}

struct Vector {
    const char* message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const Vector kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

}  // namespace

TEST(MD5, Rfc1321SuiteInOneUpdate) {
    // The longest message has 80 bytes, so a piece of 1000 takes any of them in one call.
    for (const auto& v : kRfc1321) EXPECT_EQ(digestInPieces(v.message, 1000), v.digest) << '"' << v.message << '"';
}

TEST(MD5, PiecesAcrossBlockBoundariesGiveTheSameDigest) {
    std::string message;
    // 300 bytes fill four 64-byte blocks and leave 44 over, so both whole blocks and a partial
    // tail are covered.
    for (int i = 0; i < 300; ++i) message += static_cast<char>('!' + i % 90);
    const std::string whole = digestInPieces(message, message.size());
    // One below, at and above the block size: 63 leaves a block one byte short, 65 carries one
    // byte into the next.
    for (std::size_t piece : {1, 63, 64, 65}) EXPECT_EQ(digestInPieces(message, piece), whole) << piece;
    for (const auto& v : kRfc1321) {
        for (std::size_t piece : {1, 63, 64, 65}) EXPECT_EQ(digestInPieces(v.message, piece), v.digest);
    }
}

TEST(MD5, ZeroLengthUpdatesChangeNothing) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, nullptr, 0);
    MD5Update(&context, reinterpret_cast<const unsigned char*>("abc"), 3);
    MD5Update(&context, nullptr, 0);
    MD5Final(&context);
    EXPECT_EQ(hex(context), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, ContextIsReusableAfterInit) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>("a"), 1);
    MD5Final(&context);
    // Without a full reset of state and length, the earlier "a" would still count in the second
    // digest.
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const unsigned char*>("abc"), 3);
    MD5Final(&context);
    EXPECT_EQ(hex(context), "900150983cd24fb0d6963f7d28e17f72");
}
