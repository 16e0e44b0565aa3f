/*
 * Draws 64-bit numbers from a seeded Mersenne Twister if a seed was given, otherwise from OpenSSL.
 */
#include "server/RandomSource.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace korvath::server {

RandomSource::RandomSource(std::optional<std::uint64_t> seed) {
    if (seed) m_seeded.emplace(*seed);
}

RandomSource::result_type RandomSource::operator()() {
    if (m_seeded) return (*m_seeded)();
    result_type value = 0;
    // Throwing matters here: without it a failure would pass as the number 0.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1)
        throw std::runtime_error("the system's random generator failed");
    return value;
}

}  // namespace korvath::server
