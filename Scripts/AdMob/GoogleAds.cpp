/*
 * Supplies the bottom banner's unit identifier; BannerAdFlow does the requesting and loading.
 */
#include "Scripts/AdMob/GoogleAds.h"

#include "Scripts/AdMob/AdUnits.h"
#include "platform/Registry.h"

void GoogleAds::Describe(ClassBuilder<GoogleAds>&) {}
REGISTER_CLASS(GoogleAds)

std::string GoogleAds::UnitId() const {
    return AdUnits::BottomBanner();
}
