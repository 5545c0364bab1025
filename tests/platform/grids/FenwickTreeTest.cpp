/*
 * Checks FenwickTree against a plain vector and its prefix sums through 400 seeded random steps of
 * appends, truncations and point changes, comparing every prefix and every prefix search after
 * each step.
 */
#include "platform/grids/FenwickTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace plat;

// Values appended one by one, dropped from the end and changed in between, against the sums of
// a plain list: every prefix and every search after each step.
TEST(FenwickTree, GrowsAndShrinksAtTheEndLikeAList)
{
    FenwickTree tree;
    std::vector<std::int64_t> values = {4, 0, 9};
    tree.Build(3, [&](int i) { return values[static_cast<std::size_t>(i)]; });
    std::mt19937 random(17);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 400; ++step) {
        const int count = static_cast<int>(values.size());
        // An empty list can only grow, so case 0 is forced.
        switch (count == 0 ? 0 : pick(4)) {
        case 0:
        case 1:
            values.push_back(pick(3) == 0 ? 0 : pick(50));
            tree.Append(values.back());
            break;
        case 2: {
            // Drops one to six values, never more than there are: with 3 values, kept is 2, 1 or
            // 0.
            const int kept = count - 1 - pick(std::min(count, 6));
            values.resize(static_cast<std::size_t>(kept));
            tree.Truncate(kept);
            break;
        }
        case 3: {
            const int i = pick(count);
            // The new value is v - v/2 + pick(20), never negative, so the prefixes stay
            // non-decreasing as upper_bound needs.
            const std::int64_t delta = pick(20) - values[static_cast<std::size_t>(i)] / 2;
            values[static_cast<std::size_t>(i)] += delta;
            tree.Add(i, delta);
            break;
        }
        }
        SCOPED_TRACE("step " + std::to_string(step));
        ASSERT_EQ(tree.Count(), static_cast<int>(values.size()));
        std::vector<std::int64_t> prefixes(values.size() + 1, 0);
        std::partial_sum(values.begin(), values.end(), prefixes.begin() + 1);
        for (int k = 0; k <= tree.Count(); ++k)
            ASSERT_EQ(tree.Prefix(k), prefixes[static_cast<std::size_t>(k)]) << "prefix " << k;
        // LastPrefixWithin(limit) must be the largest k with Prefix(k) <= limit: with values {4,
        // 0, 9} the prefixes are 0, 4, 4, 13, and limit 4 gives 2, the last of the equal ones.
        for (std::int64_t limit = 0; limit <= prefixes.back() + 1; ++limit) {
            const auto after = std::upper_bound(prefixes.begin(), prefixes.end(), limit);
            ASSERT_EQ(tree.LastPrefixWithin(limit), static_cast<int>(after - prefixes.begin()) - 1) << "limit " << limit;
        }
    }
}
