/*
 * Checks the readability and touch size of the fixture screens: one test walks through screens and
 * advertisement overlays looking for small tap targets, the other measures the text of the
 * how-to-play overlay directly on its objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Picking.h"
#include "platform/Text.h"
#include "support/FlowSession.h"

namespace {

// Every button a finger must find, the overlays' close buttons among them, is 48 dp or more.
TEST(FlowFixtures, EveryTapTargetOnEveryScreenIsAtLeast48Dp) {
    const char* screens[] = {
        "scene Title\nwait 0.6\n",                    // banners
        "scene Title\nwait 0.6\ntap /UI/NewGame\n",   // confirmation
        "scene Title\nwait 0.6\ntap /UI/Continue\n",  // interstitial
        "scene Main\nwait 0.6\n",                     // how to play
        "scene Main\ntap /UI/HowTo/Close\nwait 0.6\ncall IntRandom ShowInterstitialAd\n",
        "scene Main\ntap /UI/HowTo/Close\ncall Menu OnClickHintMenu\n",  // hint panel
        "scene Main\ntap /UI/HowTo/Close\ncall Menu OnClickSetting\n",   // settings
        "scene Main\nwait 0.6\napp background\napp foreground\n",        // app-open
        "scene Clear\nwait 0.3\n",                                       // rating dialog
    };
    for (const char* screen : screens) {
        SCOPED_TRACE(screen);
        // Filled advertisements are needed, or the banner, interstitial and app-open screens would
        // have no overlay to measure.
        FlowSession s("fill", 1);
        s.Play(screen);
        for (const auto& warning : SmallTapTargets(s.engine(), {390.0f, 844.0f}))
            ADD_FAILURE() << warning;
    }
}

TEST(FlowFixtures, TheHowToPlayOverlayReadsInLargeLightTextOnDark) {
    FlowSession s;
    s.Play("scene Main\n");
    GameObject* overlay = s.engine().FindObject("/UI/HowTo");
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->ActiveSelf());
    int lines = 0;
    for (const auto& child : overlay->Children()) {
        const Text* t = child->GetComponent<Text>();
        // Children without text and the close button's label are not part of the instructions.
        if (!t || child->name == "Close") continue;
        ++lines;
        EXPECT_GE(t->fontSize, 18.0f) << child->name;
        // The channels must average at least 0.9: 1, 1, 0.8 passes with 2.8, while 1, 1, 0.5 fails
        // with 2.5.
        EXPECT_GE(t->color.r + t->color.g + t->color.b, 2.7f) << child->name;
    }
    // Without this, an overlay with no text would pass unmeasured.
    EXPECT_GE(lines, 3);
}

}  // namespace
