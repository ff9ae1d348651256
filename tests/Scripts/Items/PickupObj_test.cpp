/*
 * Plays the fixture scene through text scripts to check what taking a pickup does at once and what
 * a restart brings back. Each script's answers, the output lines starting with "= ", are compared
 * by position, so adding or removing a print shifts the indexes after it. Successful taps write no
 * answer, but a refused tap does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ItemsFixture.h"

namespace {

using Answers = std::vector<std::string>;

// One pickup with its number of child parts and how many of those, counted from Part0, vanish when
// it is taken.
struct TakeCase {
    const char* pickup;  // bound to the operation under test in the fixture
    // Used only to label failures; the script taps the pickup by its path.
    const char* operation;
    int children;
    int hidden;
};

// A first run opens on the how-to overlay: the room behind it cannot be reached until the
// player closes it, as in the window.
TEST(PickupObjTake, TheFirstRunOverlayCoversTheRoomUntilClosed) {
    // Runs the bare scene, because the overlay must still be open here. The other tests tap the
    // room straight away.
    ScriptResult r = RunScript("scene " + ItemsFixturePath() +
                               "\ntap /Room/Key\nprint slots\ntap /UI/HowTo\ntap /Room/Key\n"
                               "print slots\nprint /UI/HowTo\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.LinesStarting("= "),
              (Answers{"= not tappable: covered by /UI/HowTo",
                       "= slots - - - - - - selected none shown none",
                       "= slots Key - - - - - selected none shown none",
                       "= /UI/HowTo active 0 collider 1 renderer 1 picture -"}));
}

TEST(PickupObjTake, HidesItselfAndTheFirstKChildrenPlaysItsSoundAndCannotBeTakenTwice) {
    const TakeCase cases[] = {
        {"Knife", "OnClickObj", 1, 0},
        {"Cutter", "OnClickBook", 2, 1},
        {"Ball", "OnClickWine", 3, 2},
        {"Key", "OnClickWineKoto", 4, 3},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("/Room/") + c.pickup;
        std::string script = "tap " + path + "\nprint slots\nprint sounds\nprint " + path + "\n";
        for (int i = 0; i < c.children; ++i)
            script += "print " + path + "/Part" + std::to_string(i) + "\n";
        script += "tap " + path + "\nprint slots\nprint save\n";
        ScriptResult r = RunItemsScript(script);
        ASSERT_EQ(r.status, 0) << c.operation << r.err;
        Answers a = r.LinesStarting("= ");
        // Three answers come before the parts (slots, sounds, the pickup) and three after (the
        // refused tap, slots, save). Ball has 3 parts, so 9 answers.
        ASSERT_EQ(a.size(), static_cast<std::size_t>(c.children) + 6) << c.operation;
        EXPECT_EQ(a[0], std::string("= slots ") + c.pickup + " - - - - - selected none shown none")
            << c.operation;
        EXPECT_EQ(a[1], "= sounds " + path + ":click") << c.operation;
        // Hidden but still active, so its sound plays on.
        EXPECT_EQ(a[2], "= " + path + " active 1 collider 0 renderer 0 picture " + c.pickup)
            << c.operation;
        // Cutter has two parts and hides one: Part0 ends with renderer 0 and Part1 keeps renderer
        // 1.
        for (int i = 0; i < c.children; ++i) {
            const std::string want = "= " + path + "/Part" + std::to_string(i) +
                                     " active 1 collider - renderer " + (i < c.hidden ? "0" : "1");
            EXPECT_EQ(a[3 + i], want) << c.operation;
        }
        // Index of the second tap's answer, just past the parts: 6 for Ball.
        const std::size_t after = 3 + static_cast<std::size_t>(c.children);
        EXPECT_EQ(a[after], "= not tappable: collider disabled") << c.operation;
        EXPECT_EQ(a[after + 1], a[0]) << c.operation;
        // Exactly one item is recorded as obtained, even after the second tap.
        EXPECT_EQ(SavedTrue(a[after + 2], "getItemFlag").size(), 1u) << c.operation;
    }
}

TEST(PickupObjRestore, ATakenPickupIsGoneAfterARestartWithItsItemBackUnlessUsed) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "tap /Room/GasCan\n"
        "restart\n"
        "print /Room/Knife\n"
        "print /Room/Cutter\n"
        "print /Room/Ball\n"
        "print slots\n"
        // Combine Knife and Cutter: both are used up from then on.
        "slot 0\n"
        "slot 0\n"
        "slot 1\n"
        "tap ZoomObj\n"
        "restart\n"
        "print slots\n"
        "print /Room/Knife\n"
        "print /Room/GasCan\n");
    ASSERT_EQ(a.size(), 7u);
    EXPECT_TRUE(StartsWith(a[0], "= /Room/Knife active 0 coll"));
    EXPECT_TRUE(StartsWith(a[1], "= /Room/Cutter active 0 coll"));
    EXPECT_EQ(a[2], "= /Room/Ball active 1 collider 1 renderer 1 picture Ball");
    EXPECT_EQ(a[3], "= slots Knife Cutter GasCan - - - selected none shown none");
    // The halves are gone for good, while GasCan, never used, and the made CutterKnife both come
    // back, GasCan first.
    EXPECT_EQ(a[4], "= slots GasCan CutterKnife - - - - selected none shown none");
    EXPECT_TRUE(StartsWith(a[5], "= /Room/Knife active 0 coll"));
    // GasCan is back in the box, yet its pickup stays gone, so it cannot be taken again.
    EXPECT_TRUE(StartsWith(a[6], "= /Room/GasCan active 0 coll"));
}

TEST(FusionItemRestore, PutsAHeldItemBackBesideItsPickup) {
    Answers a = PlayItems(
        "print slots\n"
        "tap /Room/Yen100\n"
        "restart\n"
        "print slots\n");
    ASSERT_EQ(a.size(), 2u);
    // Nothing obtained yet: the restorer adds nothing at the first start.
    EXPECT_EQ(a[0], "= slots - - - - - - selected none shown none");
    // One Yen100 was taken, but the box holds two after the restart.
    EXPECT_EQ(a[1], "= slots Yen100 Yen100 - - - - selected none shown none");
}

}  // namespace
