/*
 * Holds the table set-up, the seeding and the slow path of the normal draws. normal() settles a
 * draw with one comparison against kTables where it can and otherwise calls edge(). The tables are
 * filled during static initialisation, so no static object in another file should draw normals
 * while it is being built.
 */
#include "outlook/random_draws.h"

#include <cmath>

namespace tv::outlook {
namespace {

constexpr double kTail = 3.442619855899; // where the base layer's tail begins
constexpr double kLayerArea = 9.91256303526217e-3;
constexpr double kScale = 2147483648.0; // 2^31: the value's range

} // namespace

const RandomDraws::Tables RandomDraws::kTables = RandomDraws::makeTables();

RandomDraws::Tables RandomDraws::makeTables()
{
    Tables t;
    double edge = kTail;
    double previous = kTail;
    const double q = kLayerArea / std::exp(-0.5 * edge * edge);
    t.inner[0] = static_cast<std::uint32_t>((edge / q) * kScale);
    // No magnitude is below 0, so layer 1 goes to edge() for each draw.
    t.inner[1] = 0;
    t.width[0] = q / kScale;
    t.width[127] = edge / kScale;
    t.height[0] = 1;
    t.height[127] = std::exp(-0.5 * edge * edge);
    for (std::size_t i = 126; i >= 1; --i) {
        edge = std::sqrt(-2 * std::log(kLayerArea / edge + std::exp(-0.5 * edge * edge)));
        t.inner[i + 1] = static_cast<std::uint32_t>((edge / previous) * kScale);
        previous = edge;
        t.height[i] = std::exp(-0.5 * edge * edge);
        t.width[i] = edge / kScale;
    }
    return t;
}

RandomDraws::RandomDraws(std::uint64_t seed)
{
    // Each word comes from a different step of the seed, so the four cannot all be zero, a state
    // the generator would never leave.
    for (std::uint64_t& word : m_state) {
        seed += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        word = z ^ (z >> 31);
    }
}

// Outside the layer's rectangle: the wedge under the curve by rejection, or for the base layer
// the tail beyond kTail.
double RandomDraws::edge(std::size_t layer, std::int32_t value)
{
    for (;;) {
        const double x = value * kTables.width[layer];
        if (layer == 0) {
            double tail = 0;
            double y = 0;
            do {
                // uniform() leaves out 0, so the logarithm stays finite.
                tail = -std::log(uniform()) / kTail;
                y = -std::log(uniform());
            } while (y + y < tail * tail);
            return value > 0 ? kTail + tail : -kTail - tail;
        }
        const double curve = kTables.height[layer] + uniform() * (kTables.height[layer - 1] - kTables.height[layer]);
        if (curve < std::exp(-0.5 * x * x))
            return x;
        // A rejected point is dropped whole: reusing its layer or value would bend the
        // distribution.
        const std::uint64_t bits = next();
        layer = bits & 127;
        value = static_cast<std::int32_t>(bits >> 32);
        // Widening comes before the negation because -2^31 has no positive counterpart in 32 bits.
        if (static_cast<std::uint32_t>(value < 0 ? -static_cast<std::int64_t>(value) : value) < kTables.inner[layer])
            return value * kTables.width[layer];
    }
}

} // namespace tv::outlook
