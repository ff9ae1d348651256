#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

const ClassInfo& NoClass() {
    static const ClassInfo info{};
    return info;
}

TEST(Registry, EveryClassIsFoundUnderTheNameItCarries) {
    const auto all = Registry::All();
    ASSERT_GT(all.size(), 20u);  // the engine's classes and the game's
    for (const ClassInfo* info : all) {
        SCOPED_TRACE(info->name);
        EXPECT_EQ(Registry::Find(info->name), info);
    }
    const ClassInfo* box = Registry::Find("ItemBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "ItemBox");
    EXPECT_NE(box->FindField("slots"), nullptr);
}

TEST(Registry, ASecondClassUnderATakenNameIsRefusedNamingIt) {
    const ClassInfo* box = Registry::Find("ItemBox");
    ASSERT_NE(box, nullptr);
    try {
        // NoClass describes nothing, so the quoted name in the error has to come from the string
        // passed here.
        Registry::Add("ItemBox", &NoClass);
        // FAIL returns from the test; it is not caught by the handler below.
        FAIL() << "a second ItemBox was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"ItemBox\""), std::string::npos) << e.what();
    }
    // The first registration stands.
    EXPECT_EQ(Registry::Find("ItemBox"), box);
}

// An enum field holding a value no member names (an old save, a bad cast) prints as its number.
TEST(Registry, AnEnumValueOutsideItsMembersIsNamedByItsNumber) {
    const EnumInfo info{"Side", {"Left", "Right"}};
    const struct {
        int value;
        const char* name;
    } cases[] = {{0, "Left"}, {1, "Right"}, {2, "2"}, {-1, "-1"}};
    for (const auto& c : cases) EXPECT_EQ(info.NameOf(c.value), c.name) << c.value;
    EXPECT_EQ(info.ValueOf("Right"), 1);
    EXPECT_EQ(info.ValueOf("Up"), -1);
}

}  // namespace
