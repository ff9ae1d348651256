/*
 * Checks the zoom view through scripts: combining the inspected item with the selected one, and
 * opening, replacing and closing the zoom object. Tapping a slot once selects its item, and
 * tapping it again shows it in the zoom view. A combination therefore takes two taps on one slot,
 * one tap on another, then a tap on ZoomObj. Answers are read by position, and the log lines
 * between two answers show what a single command wrote and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ItemsFixture.h"

namespace {

using Answers = std::vector<std::string>;

// A recipe by names and by the numbers under which the save record flags each item. The hint is
// the checkpoint that making the item clears.
struct RecipeCase {
    const char* firstHalf;
    int firstValue;
    const char* secondHalf;
    int secondValue;
    const char* made;
    int madeValue;
    int hint;
};

// Order matters within a row: the first half is taken first and lands in slot 0.
const RecipeCase kRecipes[] = {
    {"Cutter", 2, "Knife", 11, "CutterKnife", 3, 3},
    {"BitLodge", 1, "DriverLodge", 5, "DriverBit", 4, 12},
    {"GasCan", 7, "GasBurner", 6, "GasCanBurner", 8, 29},
    {"TalismanCircleLeft", 20, "TalismanCircleRight", 21, "TalismanCircle", 19, 46},
    {"TalismanSquareLeft", 23, "TalismanSquareRight", 24, "TalismanSquare", 22, 40},
};

// Runs each recipe twice, swapping which half is inspected and which is selected; both ways must
// end in the same box and the same record.
TEST(ZoomObjCombining, EveryRecipeCombinesWithEitherHalfInspected) {
    for (const auto& c : kRecipes) {
        for (bool firstInspected : {true, false}) {
            const std::string label = std::string(c.made) + (firstInspected ? " first" : " second");
            // The first half lands in slot 0, the second in slot 1.
            const char* inspect = firstInspected ? "0" : "1";
            // The other slot from the inspected one. With Cutter inspected in slot 0, Knife is
            // selected in slot 1; in the second round the slots swap.
            const char* select = firstInspected ? "1" : "0";
            ScriptResult r = RunItemsScript(std::string("tap /Room/") + c.firstHalf + "\n" +
                                            "tap /Room/" + c.secondHalf + "\n" + "slot " + inspect +
                                            "\nslot " + inspect + "\n" + "slot " + select + "\n" +
                                            "print sounds\n"
                                            "tap ZoomObj\n"
                                            "print slots\n"
                                            "print ZoomObj\n"
                                            "print sounds\n"
                                            "print save\n");
            ASSERT_EQ(r.status, 0) << label << r.err;
            Answers a = r.LinesStarting("= ");
            // Sounds, slots, zoom object, sounds, save. The first sounds answer is not checked: it
            // is asked for only to clear the pickups' clicks, so that a[3] holds just what the
            // combining played.
            ASSERT_EQ(a.size(), 5u) << label;
            EXPECT_EQ(a[1],
                      std::string("= slots ") + c.made + " - - - - - selected none shown none")
                << label;
            EXPECT_EQ(a[2], std::string("= /Zoom/Panel/Stage/Parent/Zoom") + c.made +
                                " active 1 collider 1 renderer 1 picture " + c.made)
                << label;
            EXPECT_EQ(a[3], "= sounds /UI/ItemBox:click") << label;
            std::vector<int> used = {c.firstValue, c.secondValue};
            // The flags are compared in ascending order, which the table does not promise.
            // DriverBit gives used {1, 5} and, with the made item's 4, obtained {1, 4, 5}.
            std::sort(used.begin(), used.end());
            EXPECT_EQ(SavedTrue(a[4], "useItemFlag"), used) << label;
            std::vector<int> got = {c.firstValue, c.secondValue, c.madeValue};
            std::sort(got.begin(), got.end());
            EXPECT_EQ(SavedTrue(a[4], "getItemFlag"), got) << label;
            auto hints = SavedTrue(a[4], "hintflags");
            // Searched for rather than compared whole, since taking the halves can clear steps of
            // its own.
            EXPECT_NE(std::find(hints.begin(), hints.end(), c.hint), hints.end()) << label;
            // The inspected object's name follows the log line's text.
            const std::string inspected = firstInspected ? c.firstHalf : c.secondHalf;
            // The newline ends the name, so ZoomCutter cannot be matched by a longer name such as
            // ZoomCutterKnife.
            EXPECT_NE(r.out.find("log: 拡大中のものをクリック:Zoom" + inspected + "\n"),
                      std::string::npos)
                << label;
        }
    }
}

// Follows one combination in detail, with Ball in slot 0 so that the freed places are not the
// first ones, and checks the order of the record writes as well as the end state.
TEST(ZoomObjCombining, KnifeInspectedAndCutterSelected) {
    ScriptResult r = RunItemsScript(
        "tap /Room/Ball\n"
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 1\n"
        "slot 1\n"
        "slot 2\n"
        "print slots\n"
        "tap ZoomObj\n"
        "print slots\n"
        "print ZoomObj\n"
        "print /Zoom/Panel\n"
        "print save\n"
        "print /UI/ItemBox/Slot1/Icon\n"
        "print /UI/ItemBox/Slot2/Icon\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0], "= slots Ball Knife Cutter - - - selected 2 shown 1");
    // Both halves leave; the CutterKnife takes the lower of the two freed places.
    EXPECT_EQ(a[1], "= slots Ball CutterKnife - - - - selected none shown none");
    EXPECT_EQ(a[2],
              "= /Zoom/Panel/Stage/Parent/ZoomCutterKnife active 1 collider 1 renderer 1 picture "
              "CutterKnife");
    EXPECT_TRUE(StartsWith(a[3], "= /Zoom/Panel active 1 c"));
    // Steps 0 to 2 come from taking Ball, Cutter and Knife; step 3 is the recipe's own.
    EXPECT_EQ(SavedTrue(a[4], "hintflags"), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SavedTrue(a[4], "useItemFlag"), (std::vector<int>{2, 11}));
    // Ball 0, Cutter 2, CutterKnife 3 and Knife 11. The halves stay recorded as obtained after
    // they are used.
    EXPECT_EQ(SavedTrue(a[4], "getItemFlag"), (std::vector<int>{0, 2, 3, 11}));
    EXPECT_NE(a[5].find("picture CutterKnife"), std::string::npos) << a[5];
    // Slot 2 held Cutter, so its icon has to be cleared, while slot 1 changes from Knife to
    // CutterKnife.
    EXPECT_NE(a[6].find("picture -"), std::string::npos) << a[6];

    // Made item in the box with its hint, then the halves used, then the made item obtained.
    auto seg = SegmentsAfterAnswers(r);
    // Segment 1 is what was written between the first and second answers, that is, by the tap on
    // ZoomObj alone.
    ASSERT_GE(seg.size(), 2u);
    std::vector<std::string> records;
    // A log line that opens with a brace is a saved record, which leaves out the click message.
    for (const auto& l : seg[1])
        if (l.rfind("log: {", 0) == 0) records.push_back(l);
    ASSERT_EQ(records.size(), 4u);
    // Swaps the five characters of "log: " for "= ", the form in which SavedTrue reads a printed
    // record.
    auto answer = [](const std::string& logLine) { return "= " + logLine.substr(5); };
    EXPECT_EQ(SavedTrue(answer(records[0]), "hintflags"), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(SavedTrue(answer(records[0]), "useItemFlag"), std::vector<int>{});
    // Cutter is marked used before Knife although Knife is the inspected one: the writes follow
    // the recipe, not the way the player held the halves.
    EXPECT_EQ(SavedTrue(answer(records[1]), "useItemFlag"), std::vector<int>{2});
    EXPECT_EQ(SavedTrue(answer(records[2]), "useItemFlag"), (std::vector<int>{2, 11}));
    EXPECT_EQ(SavedTrue(answer(records[2]), "getItemFlag"), (std::vector<int>{0, 2, 11}));
    EXPECT_EQ(SavedTrue(answer(records[3]), "getItemFlag"), (std::vector<int>{0, 2, 3, 11}));
    // The click message comes first, ahead of the record writes.
    EXPECT_EQ(seg[1].front(), "log: 拡大中のものをクリック:ZoomKnife");
}

// Cutter lies in the box but is not selected, so having both halves is not enough: slot 0 is both
// shown and selected, and Knife does not combine with itself.
TEST(ZoomObjCombining, TheSameItemInspectedAndSelectedMakesNothing) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 0\n"
        "slot 0\n"
        "print sounds\n"
        "tap ZoomObj\n"
        "print slots\n"
        "print sounds\n"
        "print save\n"
        "print ZoomObj\n");
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[1], "= slots Knife Cutter - - - - selected 0 shown 0");
    // Nothing has played since the previous print sounds.
    EXPECT_EQ(a[2], "= sounds");
    EXPECT_EQ(SavedTrue(a[3], "useItemFlag"), std::vector<int>{});
    EXPECT_TRUE(StartsWith(a[4], "= /Zoom/Panel/Stage/Parent/ZoomKnife "));
}

TEST(ZoomObjCombining, ATapMatchingNoRecipeOnlyWritesTheLogLine) {
    ScriptResult r = RunItemsScript(
        "tap /Room/Knife\n"
        "tap /Room/Ball\n"
        "slot 0\n"
        "slot 0\n"
        "slot 1\n"
        "print slots\n"
        "tap ZoomObj\n"
        "print slots\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Answers a = r.LinesStarting("= ");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "= slots Knife Ball - - - - selected 1 shown 0");
    EXPECT_EQ(a[1], a[0]);
    auto seg = SegmentsAfterAnswers(r);
    // Compared whole, so a record write or other extra line caused by the failed combination would
    // show up here.
    EXPECT_EQ(seg[1], (std::vector<std::string>{"log: 拡大中のものをクリック:ZoomKnife"}));
}

TEST(ZoomPanelView, OpeningASecondItemReplacesTheZoomObject) {
    Answers a = PlayItems(
        "tap /Room/Knife\n"
        "tap /Room/Cutter\n"
        "slot 0\n"
        "slot 0\n"
        "slot 1\n"
        "slot 1\n"
        "print ZoomObj\n"
        "print slots\n");
    ASSERT_EQ(a.size(), 2u);
    // A class selector names exactly one object: the Knife's zoom object is gone.
    EXPECT_TRUE(StartsWith(a[0], "= /Zoom/Panel/Stage/Parent/ZoomCutter "));
    // Knife leaves the zoom view but keeps its place in the box.
    EXPECT_EQ(a[1], "= slots Knife Cutter - - - - selected 1 shown 1");
}

// Closing hides the panel only. The shown slot stays 0, and OnClickZoom opens the panel again
// without another tap on the slot.
TEST(ZoomPanelView, ClosingKeepsTheShownSlotAndTheZoomObject) {
    Answers a = PlayItems(
        "print /Zoom/Panel\n"
        "tap /Room/Knife\n"
        "slot 0\n"
        "slot 0\n"
        "tap /Zoom/Panel/Close\n"
        "print /Zoom/Panel\n"
        "print slots\n"
        "call ZoomPanel OnClickZoom\n"
        "print /Zoom/Panel\n");
    ASSERT_EQ(a.size(), 4u);
    EXPECT_TRUE(StartsWith(a[0], "= /Zoom/Panel active 0 c"));  // closed at scene start
    EXPECT_TRUE(StartsWith(a[1], "= /Zoom/Panel active 0 c"));
    EXPECT_EQ(a[2], "= slots Knife - - - - - selected 0 shown 0");
    EXPECT_TRUE(StartsWith(a[3], "= /Zoom/Panel active 1 c"));
}

TEST(ZoomPanelView, OpensOnlyWithSomethingSelected) {
    Answers a = PlayItems(
        "call ZoomPanel OnClickZoom\n"
        "print /Zoom/Panel\n"
        "call ZoomPanel ShowClickItem\n"
        "print slots\n");
    // Neither call writes an answer, so only the two prints count. With an empty box both leave
    // the panel closed and no slot shown.
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(StartsWith(a[0], "= /Zoom/Panel active 0 c"));
    EXPECT_EQ(a[1], "= slots - - - - - - selected none shown none");
}

}  // namespace
