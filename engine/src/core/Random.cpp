/*
 * Provides named random streams, each a small PCG generator with its own state. A stream's seed
 * depends on the master seed and its name, not on creation order, so draws from one do not disturb
 * another. Scripted values, when queued, are used up before generated ones.
 */
#include "engine/Random.h"

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

namespace {
uint64_t g_masterSeed = 1;

std::map<std::string, std::unique_ptr<Random>, std::less<>>& streams() {
    // Never destroyed, so streams stay usable while static objects are torn down. The pointers
    // keep each generator at a fixed address.
    static auto* all = new std::map<std::string, std::unique_ptr<Random>, std::less<>>();
    return *all;
}

uint64_t fnv1a(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

uint64_t splitMix64(uint64_t& x) {
    // Advances the caller's x, so two calls in a row give a different seed and sequence.
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// A stream's (seed, sequence) from the master seed and its name.
void streamSeed(std::string_view name, uint64_t& seed, uint64_t& sequence) {
    uint64_t x = g_masterSeed ^ fnv1a(name);
    seed = splitMix64(x);
    sequence = splitMix64(x);
}
}  // namespace

Random::Random(uint64_t seedValue, uint64_t sequence) { seed(seedValue, sequence); }

void Random::seed(uint64_t seedValue, uint64_t sequence) {
    m_state = 0;
    // The increment must be odd for the generator to reach its full period; the shift drops the
    // top bit of sequence.
    m_increment = (sequence << 1u) | 1u;
    nextU32();
    m_state += seedValue;
    nextU32();
}

Random& Random::stream(std::string_view name) {
    auto& all = streams();
    auto it = all.find(name);
    if (it == all.end()) {
        uint64_t s, q;
        streamSeed(name, s, q);
        auto random = std::make_unique<Random>(s, q);
        random->m_name = std::string(name);
        it = all.emplace(std::string(name), std::move(random)).first;
    }
    return *it->second;
}

void Random::setMasterSeed(uint64_t seedValue) {
    g_masterSeed = seedValue;
    // Existing streams are reseeded in place, so references from stream() stay valid.
    for (auto& [name, random] : streams()) {
        uint64_t s, q;
        streamSeed(name, s, q);
        random->seed(s, q);
        random->m_scripted.clear();
    }
}

uint64_t Random::masterSeed() { return g_masterSeed; }

uint32_t Random::nextU32() {
    int64_t scripted;
    if (takeScripted(0, UINT32_MAX, scripted)) return static_cast<uint32_t>(scripted);
    const uint64_t old = m_state;
    m_state = old * 6364136223846793005ull + m_increment;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot. The mask turns a left shift of 32, undefined when rot is 0, into 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int32_t Random::nextInt31() {
    int64_t scripted;
    if (takeScripted(0, INT32_MAX, scripted)) return static_cast<int32_t>(scripted);
    return static_cast<int32_t>(nextU32() >> 1);
}

uint32_t Random::below(uint32_t n) {
    if (n == 0) {
        Log::warn("Random::below(0) on stream \"%s\": empty range, 0 returned", m_name.c_str());
        return 0;
    }
    int64_t scripted;
    // Scripted values are clamped to the range: 12 in below(10) gives 9.
    if (takeScripted(0, static_cast<int64_t>(n) - 1, scripted)) return static_cast<uint32_t>(scripted);
    // Rejection below 2^32 mod n keeps every result equally likely.
    const uint32_t threshold = (0u - n) % n;
    for (;;) {
        const uint32_t r = nextU32();
        if (r >= threshold) return r % n;
    }
}

int32_t Random::uniformInt(int32_t lo, int32_t hi) {
    if (hi < lo) {
        Log::warn("Random::uniformInt(%d, %d) on stream \"%s\": empty range, %d returned", lo, hi, m_name.c_str(), lo);
        return lo;
    }
    int64_t scripted;
    if (takeScripted(lo, hi, scripted)) return static_cast<int32_t>(scripted);
    // Computed in 64 bits because the full int32 range spans 2^32, which no uint32 holds; a raw
    // draw then serves as the offset.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    const uint32_t offset = span > UINT32_MAX ? nextU32() : below(static_cast<uint32_t>(span));
    return static_cast<int32_t>(static_cast<int64_t>(lo) + offset);
}

float Random::uniform01() {
    // 24 bits: every value is exact in a float and below 1.
    return static_cast<float>(nextU32() >> 8) / static_cast<float>(1u << 24);
}

void Random::script(std::vector<int64_t> values) {
    // Appends, so values queued earlier are used first.
    m_scripted.insert(m_scripted.end(), values.begin(), values.end());
}

bool Random::takeScripted(int64_t lo, int64_t hi, int64_t& out) {
    if (m_scripted.empty()) return false;
    out = std::clamp(m_scripted.front(), lo, hi);
    m_scripted.pop_front();
    return true;
}

}  // namespace engine
