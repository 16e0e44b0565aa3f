// Seedable random numbers (PCG32). Every purpose draws from its own named stream, seeded from
// the master seed and the stream's name, so draws on one stream never shift another.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Random {
public:
    // PCG32 with the reference seeding: (seed, sequence) as in pcg32_srandom.
    explicit Random(uint64_t seed = 1, uint64_t sequence = 54);

    // The stream for a purpose ("lanes", "drops"); created on first use. The reference stays valid.
    static Random& stream(std::string_view name);
    // Reseeds every stream, existing and future. Headless default: 1.
    static void setMasterSeed(uint64_t seed);
    static uint64_t masterSeed();

    uint32_t nextU32();
    // 0 .. 2^31 − 1.
    int32_t nextInt31();
    // lo .. hi inclusive, unbiased; hi < lo gives lo and a log line.
    int32_t uniformInt(int32_t lo, int32_t hi);
    // 0 .. n − 1, unbiased; n = 0 gives 0 and a log line.
    uint32_t below(uint32_t n);
    // [0, 1).
    float uniform01();

    // Tests: the next draws return these values (clamped into the asked range) before the generator resumes.
    void script(std::vector<int64_t> values);

private:
    void seed(uint64_t seed, uint64_t sequence);
    bool takeScripted(int64_t lo, int64_t hi, int64_t& out);

    uint64_t m_state = 0;
    uint64_t m_increment = 0;
    std::deque<int64_t> m_scripted;
    std::string m_name;
};

}  // namespace engine
