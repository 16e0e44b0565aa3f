// One-block AES (FIPS-197) with this game's key schedule, which applies no round constant.
// Every save file depends on that schedule: do not "fix" it, or stored files become unreadable.
#pragma once

#include <array>
#include <cstdint>

class Aes {
public:
    // Supported key sizes are 16, 24 and 32 bytes; callers check with isSupportedKeySize first.
    Aes(int keySize, const unsigned char* keyBytes);

    static bool isSupportedKeySize(int keySize) { return keySize == 16 || keySize == 24 || keySize == 32; }

    void Cipher(const unsigned char input[16], unsigned char output[16]) const;
    void InvCipher(const unsigned char input[16], unsigned char output[16]) const;

    // Word i of the expanded key (4 bytes, key order); exposed so the schedule can be checked.
    std::array<uint8_t, 4> expandedKeyWord(int i) const;

private:
    using State = std::array<std::array<uint8_t, 4>, 4>;  // [row][column]

    void SetNbNkNr(int keySize);
    void KeyExpansion();
    void AddRoundKey(State& state, int round) const;

    int Nb = 4;
    int Nk = 4;
    int Nr = 10;
    std::array<uint8_t, 32> key{};
    std::array<uint8_t, 240> w{};  // 4 * (Nr + 1) words of 4 bytes
};
