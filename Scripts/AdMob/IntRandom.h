#pragma once

#include "Scripts/AdMob/InterstitialAdFlow.h"

class GameObject;

// An interstitial advertisement in front of the in-game menu on the menu's one-in-six roll;
// afterwards (or at once when none is loaded) it opens the menu itself.
class IntRandom : public InterstitialAdFlow {
  public:
    static const char* ClassName() { return "IntRandom"; }
    static void Describe(ClassBuilder<IntRandom>& c);

    GameObject* menuBGPanel = nullptr;
    GameObject* menuPanel = nullptr;

  protected:
    void Continuation() override;
};
