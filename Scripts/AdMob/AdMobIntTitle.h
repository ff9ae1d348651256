#pragma once

#include "Scripts/AdMob/InterstitialAdFlow.h"

// An interstitial advertisement before continuing the stored game; its continuation is loadGame.
class AdMobIntTitle : public InterstitialAdFlow {
  public:
    static const char* ClassName() { return "AdMobIntTitle"; }
    static void Describe(ClassBuilder<AdMobIntTitle>& c);

    EventList loadGame;

  protected:
    void Continuation() override { loadGame.Invoke(); }
};
