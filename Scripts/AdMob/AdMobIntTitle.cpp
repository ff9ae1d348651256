/*
 * Registers the interstitial flow whose continuation fires the loadGame event list.
 */
#include "Scripts/AdMob/AdMobIntTitle.h"

void AdMobIntTitle::Describe(ClassBuilder<AdMobIntTitle>& c) {
    DescribeFlow(c, "loadGame", &AdMobIntTitle::loadGame);
}
REGISTER_CLASS(AdMobIntTitle)
