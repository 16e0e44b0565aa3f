// The save-file cipher: AES (Aes) in ECB mode over whole 16-byte blocks, a zero-filled tail
// block, and a trailer block whose first four bytes (int32, little-endian) hold the padding
// count p = 16 + (16 - n mod 16) mod 16.
#pragma once

#include "tools/Aes.h"

#include <memory>

class TAesClass {
public:
    // Replaces the key. A key of a size other than 16, 24 or 32 bytes is refused and leaves
    // no key set; returns whether the key was taken.
    bool InitializePrivateKey(unsigned int keySize, const unsigned char* keyBytes);

    // Writes 16 * ceil(n / 16) + 16 bytes to out and returns that count; 0 without a key or output.
    int OnAesEncrypt(const void* in, unsigned int n, void* out) const;

    // Deciphers all n bytes into out (room for n) and returns the plain length n - p.
    // Returns 0 without a key or output, when n is 0 or not a multiple of 16 (nothing written),
    // and when the trailer's count is not 16..31 or exceeds n (a wrong key or a damaged file);
    // in that last case the deciphered blocks are still in out, for readers of fixed offsets.
    int OnAesUncrypt(const void* in, unsigned int n, void* out) const;

private:
    std::unique_ptr<Aes> m_aes;
};
