// Numbers nobody can guess: the system's generator, or (for tests) a fixed sequence from a seed.
// Meets the standard's uniform random bit generator rules, so distributions can draw from it.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace korvath::server {

class RandomSource {
public:
    using result_type = std::uint64_t;
    explicit RandomSource(std::optional<std::uint64_t> seed);

    result_type operator()();
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

private:
    std::optional<std::mt19937_64> m_seeded;
};

}  // namespace korvath::server
