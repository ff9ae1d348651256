/*
 * Draws numbers through the engine's seeded generator and checks their range, their repeatability
 * and what an empty range gives.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "support/EngineFixture.h"

namespace {

// Each call makes its own engine, so the sequence starts afresh from the seed.
std::vector<int> Rolls(std::uint32_t seed, int count) {
    EngineFixture f(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 6));
    return out;
}

TEST(Random, StaysInItsHalfOpenRangeAndRepeatsForTheSameSeed) {
    std::vector<int> a = Rolls(7, 600);
    EXPECT_EQ(a, Rolls(7, 600));
    EXPECT_NE(a, Rolls(8, 600));
    std::set<int> seen(a.begin(), a.end());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every value of [0, 6) and never 6";
}

TEST(Random, AnEmptyRangeGivesItsLowerBound) {
    EngineFixture f;
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 1), 5);
}

}  // namespace
