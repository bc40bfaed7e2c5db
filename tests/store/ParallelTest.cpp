#include "Parallel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orbisk;

TEST(ForEachInParallel, DoesEachIndexOnceAndReportsTheLowestFailure)
{
    for (const std::size_t count : {0u, 1u, 2u, 7u, 1000u}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> done(count);
        ForEachInParallel(count, [&](std::size_t i) { ++done[i]; });
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(done[i], 1) << i;
    }

    // Failing calls at 700, 300 and 900: every other index is still done, and 300's exception
    // is the one reported, as a plain loop would report it.
    std::vector<std::atomic<int>> done(1000);
    try {
        ForEachInParallel(done.size(), [&](std::size_t i) {
            if (i == 300 || i == 700 || i == 900)
                throw std::runtime_error(std::to_string(i));
            ++done[i];
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()), "300");
    }
    for (std::size_t i = 0; i < done.size(); ++i)
        EXPECT_EQ(done[i], i == 300 || i == 700 || i == 900 ? 0 : 1) << i;
}
