/*
 * Checks how a free name for a file put aside is found: a callback says whether a name is taken,
 * and the search ends at the first free one or after a set number of tries.
 */
#include "engine/store/AsideName.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

TEST(AsideName, TheStampedNameThenNumberedOnesWhileTaken) {
    std::vector<std::string> asked;
    const std::string name = AsideName("preferences.store", "bad", [&](const std::string& n) {
        asked.push_back(n);
        // The name is already in the list here, so sizes 1 to 3 say taken and the fourth says
        // free.
        return asked.size() < 4;  // the plain name, -2 and -3 are taken
    });
    ASSERT_EQ(asked.size(), 4u);
    const std::string& base = asked[0];
    EXPECT_TRUE(std::regex_match(base, std::regex(R"(preferences\.store\.bad-\d{8}T\d{6}Z)")))
        << base;
    EXPECT_EQ(asked, (std::vector<std::string>{base, base + "-2", base + "-3", base + "-4"}));
    EXPECT_EQ(name, base + "-4");
}

TEST(AsideName, GivesUpWithNoNameWhenEveryNameIsTaken) {
    int asked = 0;
    const std::string name = AsideName("preferences.store", "bad",
                                       [&](const std::string&) { return ++asked < 10000000; });
    EXPECT_EQ(name, "");
    EXPECT_EQ(asked, kAsideNameTries);
}

}  // namespace
