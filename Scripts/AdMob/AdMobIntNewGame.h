#pragma once

#include "Scripts/AdMob/InterstitialAdFlow.h"

// An interstitial advertisement before a new game; its continuation is newGame.
class AdMobIntNewGame : public InterstitialAdFlow {
  public:
    static const char* ClassName() { return "AdMobIntNewGame"; }
    static void Describe(ClassBuilder<AdMobIntNewGame>& c);

    EventList newGame;

  protected:
    void Continuation() override { newGame.Invoke(); }
};
