/*
 * Checks the hint track through scripts: Checkpoint marks a step cleared and saves it, and
 * Hintshow walks the messages from 0 and shows the first whose step is not cleared. Taking items
 * clears steps too. The later tests restart the scene to see the saved steps replayed, and count
 * the record lines between answers to see how often the save was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ItemsFixture.h"

namespace {

using Answers = std::vector<std::string>;

// Script lines that clear the steps from one number to another, both ends included, in rising
// order.
std::string Checkpoints(int from, int to) {
    std::string s;
    for (int k = from; k <= to; ++k) s += "call Hint Checkpoint " + std::to_string(k) + "\n";
    return s;
}

std::string Message(int k) {
    return "/UI/HintPanel/Message" + std::to_string(k);
}

// Start of the answer to printing a message, up to its active state. Tests match only this much,
// because the collider, renderer and text that follow do not matter to them.
std::string ActivePrefix(int k, bool active) {
    return "= " + Message(k) + " active " + (active ? "1" : "0") + " ";
}

TEST(HintShow, ANewGameShowsTheFirstMessageWithItsSceneText) {
    Answers a = PlayItems("print hint\ncall Hint Hintshow\nprint hint\nprint " + Message(0) + "\n");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0], "= hint none");  // messages start hidden
    EXPECT_EQ(a[1], "= hint 0");
    EXPECT_EQ(a[2],
              ActivePrefix(0, true) + "collider - renderer 1 text \"Hint 0 (HintClogBoxLodge)\"");
}

// What print hint answers is what the player sees: a message in a closed panel is none.
TEST(HintShow, AMessageInAClosedPanelIsNoHintOnScreen) {
    Answers a = PlayItems(
        "call Hint Hintshow\ncall /UI/HintPanel SetActive 0\nprint hint\n"
        "call /UI/HintPanel SetActive 1\nprint hint\n");
    // Message 0 comes back with its panel, without a second Hintshow: closing the panel did not
    // reset the message.
    EXPECT_EQ(a, (Answers{"= hint none", "= hint 0"}));
}

TEST(HintShow, StopsAtTheFirstStepNotClearedAndLeavesLaterMessagesAlone) {
    std::string script = "call Hint Hintshow\n";  // message 0 shown first, to be hidden later
    script += "call " + Message(6) + " SetActive 1\n";
    // Step 5 is left open while 6 is cleared, so the walk has to stop at 5 rather than go on to
    // the highest cleared step.
    script += Checkpoints(0, 4) + "call Hint Checkpoint 6\n";
    script += "call Hint Hintshow\nprint hint\n";
    for (int k = 0; k <= 7; ++k) script += "print " + Message(k) + "\n";
    Answers a = PlayItems(script);
    // The hint first, then messages 0 to 7, so message k is answer 1 + k.
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0], "= hint 5");
    for (int k = 0; k <= 4; ++k) EXPECT_TRUE(StartsWith(a[1 + k], ActivePrefix(k, false)));
    EXPECT_TRUE(StartsWith(a[6], ActivePrefix(5, true)));
    // Message 6 was switched on by hand and lies past the stop, so the walk neither hides it nor
    // lets it replace 5 as the hint.
    EXPECT_TRUE(StartsWith(a[7], ActivePrefix(6, true)));  // as it was
    EXPECT_TRUE(StartsWith(a[8], ActivePrefix(7, false)));
}

// Step 49 alone is open, so messages 0 to 48 are passed over and 49 is shown.
TEST(HintShow, WithEveryStepBeforeTheLastClearedShowsTheLast) {
    std::string script = Checkpoints(0, 48) + "call Hint Hintshow\nprint hint\n";
    for (int k = 0; k <= 49; ++k) script += "print " + Message(k) + "\n";
    Answers a = PlayItems(script);
    ASSERT_EQ(a.size(), 51u);
    EXPECT_EQ(a[0], "= hint 49");
    for (int k = 0; k <= 48; ++k) EXPECT_TRUE(StartsWith(a[1 + k], ActivePrefix(k, false)));
    EXPECT_TRUE(StartsWith(a[50], ActivePrefix(49, true)));
}

TEST(HintCheckpoint, WritesTheRecordOnEveryCall) {
    ScriptResult r = RunItemsScript(
        "call Hint Checkpoint 3\n"
        "print save\n"
        "call Hint Checkpoint 3\n"
        "print save\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto seg = SegmentsAfterAnswers(r);
    ASSERT_EQ(seg.size(), 3u);
    // Segment 0 holds the first call's output and segment 1 the second's. The repeat changes no
    // flag, as the equal answers show, yet it still writes one record.
    EXPECT_EQ(SavedRecordLines(seg[0]), 1);
    EXPECT_EQ(SavedRecordLines(seg[1]), 1);
    Answers a = r.LinesStarting("= ");
    EXPECT_EQ(a[0], a[1]);
    EXPECT_EQ(SavedTrue(a[1], "hintflags"), std::vector<int>{3});
}

TEST(HintCheckpoint, ANumberOutsideTheTrackIsRefusedAndStoresNothing) {
    // 50 is just past the last step, 49, and -1 is just below the first.
    for (const char* n : {"50", "53", "-1"}) {
        ScriptResult r = RunItemsScript(std::string("call Hint Checkpoint ") + n +
                                        "\ncall Hint Hintshow\nprint save\nprint hint\n");
        ASSERT_EQ(r.status, 0) << n << r.err;
        Answers a = r.LinesStarting("= ");
        // No record exists at all: the refused call saved nothing, and neither did Hintshow.
        EXPECT_EQ(a[0], "= none") << n;
        EXPECT_EQ(a[1], "= hint 0") << n;
        // The refusal is reported once, and the script carries on to its end with status 0.
        EXPECT_EQ(r.LinesStarting("error: ").size(), 1u) << n << r.out;
    }
}

TEST(HintReplay, AReloadShowsTheSameMessage) {
    Answers a = PlayItems(
        "tap /Room/Ball\n"
        "tap /Room/Cutter\n"
        "tap /Room/Knife\n"
        "call Hint Checkpoint 4\n"
        "call Hint Checkpoint 6\n"
        "call Hint Hintshow\n"
        "print hint\n"
        "restart\n"
        "print hint\n"
        "call Hint Hintshow\n"
        "print hint\n"
        "print " +
        Message(6) + "\n");
    ASSERT_EQ(a.size(), 4u);
    // Ball, Cutter and Knife clear steps 0 to 2, so 3 is the first open one; clearing 4 and 6 does
    // not move it.
    EXPECT_EQ(a[0], "= hint 3");
    EXPECT_EQ(a[1], "= hint none");  // a fresh scene shows nothing until asked
    EXPECT_EQ(a[2], "= hint 3");
    // Replaying checkpoint 6 marks its step but does not light its message.
    EXPECT_TRUE(StartsWith(a[3], ActivePrefix(6, false)));
}

TEST(HintReplay, CoversEveryCheckpointUpToTheLast) {
    // The scene answer closes the segment holding the first run's fifty writes, so segment 1
    // begins at the restart.
    ScriptResult r = RunItemsScript(Checkpoints(0, 49) +
                                    "print scene\n"
                                    "restart\n"
                                    "call Hint Hintshow\n"
                                    "print hint\n"
                                    "print " +
                                    Message(49) + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto seg = SegmentsAfterAnswers(r);
    ASSERT_EQ(seg.size(), 4u);
    // The stored record read back, then one write per replayed checkpoint, 0 to 49.
    EXPECT_EQ(SavedRecordLines(seg[1]), 51);
    Answers a = r.LinesStarting("= ");
    // Every message's step is cleared, so the walk runs off the list and shows none.
    EXPECT_EQ(a[1], "= hint none");
    EXPECT_TRUE(StartsWith(a[2], ActivePrefix(49, false)));
}

}  // namespace
