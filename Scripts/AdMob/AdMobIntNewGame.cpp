/*
 * Registers the interstitial flow whose continuation fires the newGame event list.
 */
#include "Scripts/AdMob/AdMobIntNewGame.h"

void AdMobIntNewGame::Describe(ClassBuilder<AdMobIntNewGame>& c) {
    DescribeFlow(c, "newGame", &AdMobIntNewGame::newGame);
}
REGISTER_CLASS(AdMobIntNewGame)
