// The MD5 message digest of RFC 1321, computed incrementally into a caller-owned context.
// The context's field order is part of the interface: callers read `digest` after MD5Final.
#pragma once

#include <cstdint>

struct MD5_CTX {
    uint32_t bitCount[2];  // message length in bits, low word first
    uint32_t state[4];     // chaining state A, B, C, D
    uint8_t buffer[64];    // partial input block
    uint8_t digest[16];    // the result, valid after MD5Final
};

void MD5Init(MD5_CTX* context);
// Any number of calls with any lengths, 0 included.
void MD5Update(MD5_CTX* context, const unsigned char* input, uint32_t length);
// Pads, runs the last block and stores the digest; MD5Init again before the next message.
void MD5Final(MD5_CTX* context);
