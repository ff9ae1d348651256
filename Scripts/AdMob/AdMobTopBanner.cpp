/*
 * Supplies the top banner's unit identifier; requesting and loading happen in BannerAdFlow.
 */
#include "Scripts/AdMob/AdMobTopBanner.h"

#include "Scripts/AdMob/AdUnits.h"
#include "platform/Registry.h"

void AdMobTopBanner::Describe(ClassBuilder<AdMobTopBanner>&) {}
REGISTER_CLASS(AdMobTopBanner)

std::string AdMobTopBanner::UnitId() const {
    return AdUnits::TopBanner();
}
