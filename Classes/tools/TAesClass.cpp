#include "tools/TAesClass.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned kBlock = 16;
constexpr int32_t kMinPadding = 16;
constexpr int32_t kMaxPadding = 31;

}  // namespace

bool TAesClass::InitializePrivateKey(unsigned int keySize, const unsigned char* keyBytes) {
    m_aes.reset();
    if (!keyBytes || !Aes::isSupportedKeySize(static_cast<int>(keySize))) return false;
    m_aes = std::make_unique<Aes>(static_cast<int>(keySize), keyBytes);
    return true;
}

int TAesClass::OnAesEncrypt(const void* in, unsigned int n, void* out) const {
    if (!m_aes || !out || (n && !in)) return 0;
    const auto* src = static_cast<const unsigned char*>(in);
    auto* dst = static_cast<unsigned char*>(out);

    const unsigned whole = n / kBlock;
    for (unsigned i = 0; i < whole; ++i) m_aes->Cipher(src + i * kBlock, dst + i * kBlock);
    unsigned written = whole * kBlock;

    const unsigned rest = n % kBlock;
    if (rest) {
        unsigned char tail[kBlock] = {};
        std::memcpy(tail, src + written, rest);
        m_aes->Cipher(tail, dst + written);
        written += kBlock;
    }

    const int32_t padding = static_cast<int32_t>((kBlock - rest) % kBlock + kBlock);
    unsigned char trailer[kBlock] = {};
    for (int k = 0; k < 4; ++k) trailer[k] = static_cast<unsigned char>(uint32_t(padding) >> (8 * k));
    m_aes->Cipher(trailer, dst + written);
    written += kBlock;
    return static_cast<int>(written);
}

int TAesClass::OnAesUncrypt(const void* in, unsigned int n, void* out) const {
    if (!m_aes || !out || !in || n == 0 || n % kBlock != 0) return 0;
    const auto* src = static_cast<const unsigned char*>(in);
    auto* dst = static_cast<unsigned char*>(out);
    for (unsigned i = 0; i < n; i += kBlock) m_aes->InvCipher(src + i, dst + i);

    const unsigned char* trailer = dst + n - kBlock;
    const int32_t padding = static_cast<int32_t>(uint32_t(trailer[0]) | (uint32_t(trailer[1]) << 8) |
                                                 (uint32_t(trailer[2]) << 16) | (uint32_t(trailer[3]) << 24));
    if (padding < kMinPadding || padding > kMaxPadding || static_cast<uint32_t>(padding) > n) return 0;
    return static_cast<int>(n) - padding;
}
