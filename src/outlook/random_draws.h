#pragma once

#include <array>
#include <cstdint>

namespace tv::outlook {

// The simulation's random numbers: xoshiro256** seeded through splitmix64, and standard normal
// draws by the ziggurat method (Marsaglia and Tsang, 128 layers, the layer and the value from
// separate bits). Written out rather than taken from <random>, whose distributions differ
// between standard libraries: the same seed gives the same draws everywhere.
class RandomDraws {
public:
    explicit RandomDraws(std::uint64_t seed);

    std::uint64_t next()
    {
        const std::uint64_t result = rotate(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotate(m_state[3], 45);
        return result;
    }

    // Uniform on (0, 1].
    double uniform() { return static_cast<double>((next() >> 11) + 1) * 0x1.0p-53; }

    double normal()
    {
        const std::uint64_t bits = next();
        const std::size_t layer = bits & 127;
        const auto value = static_cast<std::int32_t>(bits >> 32);
        // Inside the layer's rectangle: most draws end here.
        if (static_cast<std::uint32_t>(value < 0 ? -static_cast<std::int64_t>(value) : value) < kTables.inner[layer])
            return value * kTables.width[layer];
        return edge(layer, value);
    }

    std::uint32_t lot() { return static_cast<std::uint32_t>(next() >> 32); }

private:
    struct Tables {
        std::array<std::uint32_t, 128> inner{};
        std::array<double, 128> width{};
        std::array<double, 128> height{};
    };
    static const Tables kTables;
    static Tables makeTables();
    double edge(std::size_t layer, std::int32_t value);
    static std::uint64_t rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t m_state[4] = {};
};

} // namespace tv::outlook
