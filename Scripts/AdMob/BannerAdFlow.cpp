/*
 * Requests one banner at start; subclasses choose its unit and place through UnitId and Position.
 */
#include "Scripts/AdMob/BannerAdFlow.h"

#include "platform/AdNetwork.h"

void BannerAdFlow::Start() {
    Ads::Network().Initialize([] {});
    RequestBanner();
}

void BannerAdFlow::RequestBanner() {
    bannerView = Ads::Network().CreateBanner(UnitId(), AdSize::Banner(), Position());
    bannerView->LoadAd(AdRequest{});
}
