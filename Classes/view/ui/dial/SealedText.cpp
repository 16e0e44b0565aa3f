/*
 * Turns a short text into hex digits of AES blocks and back. seal prefixes the length, pads to
 * whole blocks, enciphers block by block and writes hex; unseal undoes these steps in reverse and
 * gives "" when a check fails. Both read ProfileKey on each call, so a text can be read back only
 * under the key it was sealed with.
 */
#include "view/ui/dial/SealedText.h"

#include "app/GameSettings.h"
#include "tools/Aes.h"
#include "vo/EncipheredFile.h"

#include <cstdint>
#include <vector>

namespace sealedtext {

namespace {

constexpr std::size_t kBlock = 16;
constexpr char kHex[] = "0123456789abcdef";

Aes cipher() {
    const SaveKey key = EncipheredFile::KeyFromText(GameSettings::get(Setting::ProfileKey));
    return Aes(static_cast<int>(key.size()), key.data());
}

// Accepts just the lower-case digits that seal writes; -1 makes unseal refuse the text.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string seal(const std::string& plain) {
    // A 4-byte length, the text, zeros to a whole block.
    std::vector<uint8_t> bytes(4 + plain.size());
    const auto size = static_cast<uint32_t>(plain.size());
    // The lowest byte goes first: a length of 300 is stored as 44, 1, 0, 0.
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
    std::copy(plain.begin(), plain.end(), bytes.begin() + 4);
    // Rounds up to a multiple of 16. A text of 5 bytes takes 4 + 5 = 9, padded to 16, or 32 hex
    // digits; one of 13 takes 17, padded to 32.
    bytes.resize((bytes.size() + kBlock - 1) / kBlock * kBlock, 0);
    const Aes aes = cipher();
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
        unsigned char block[kBlock];
        aes.Cipher(bytes.data() + at, block);
        for (unsigned char b : block) {
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

std::string unseal(const std::string& sealed) {
    // A block is 32 hex digits. Passing this test means at least 16 bytes, so the four length
    // bytes exist and the subtraction below cannot wrap.
    if (sealed.empty() || sealed.size() % (2 * kBlock) != 0) return {};
    std::vector<uint8_t> bytes(sealed.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(sealed[2 * i]), low = hexValue(sealed[2 * i + 1]);
        if (high < 0 || low < 0) return {};
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    const Aes aes = cipher();
    std::vector<uint8_t> plain(bytes.size());
    for (std::size_t at = 0; at < bytes.size(); at += kBlock) aes.InvCipher(bytes.data() + at, plain.data() + at);
    const uint32_t size = uint32_t(plain[0]) | uint32_t(plain[1]) << 8 | uint32_t(plain[2]) << 16 | uint32_t(plain[3]) << 24;
    // A length beyond the deciphered bytes would carry the copy past the buffer's end.
    if (size > plain.size() - 4) return {};
    return std::string(plain.begin() + 4, plain.begin() + 4 + size);
}

}  // namespace sealedtext
