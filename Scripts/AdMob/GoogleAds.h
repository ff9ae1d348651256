#pragma once

#include "Scripts/AdMob/BannerAdFlow.h"

template <class T>
class ClassBuilder;

// The banner at the bottom of the screen.
class GoogleAds : public BannerAdFlow {
  public:
    static const char* ClassName() { return "GoogleAds"; }
    static void Describe(ClassBuilder<GoogleAds>& c);

  protected:
    std::string UnitId() const override;
    AdPosition Position() const override { return AdPosition::Bottom; }
};
