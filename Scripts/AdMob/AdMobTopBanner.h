#pragma once

#include "Scripts/AdMob/BannerAdFlow.h"

template <class T>
class ClassBuilder;

// The banner at the top of the screen.
class AdMobTopBanner : public BannerAdFlow {
  public:
    static const char* ClassName() { return "AdMobTopBanner"; }
    static void Describe(ClassBuilder<AdMobTopBanner>& c);

  protected:
    std::string UnitId() const override;
    AdPosition Position() const override { return AdPosition::Top; }
};
