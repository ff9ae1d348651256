#pragma once

#include <memory>
#include <string>

#include "platform/AdFormats.h"

class HouseAdNetwork;

// The advertisement objects of the house network, one maker per format.
namespace HouseAdFormats {
std::shared_ptr<InterstitialAd> MakeInterstitial(HouseAdNetwork& network, std::string unitId);
std::shared_ptr<RewardedAd> MakeRewarded(HouseAdNetwork& network, std::string unitId);
std::shared_ptr<BannerView> MakeBanner(HouseAdNetwork& network, std::string unitId,
                                       AdPosition position);
std::shared_ptr<AdLoader> MakeNativeLoader(HouseAdNetwork& network, std::string unitId);
// Asks for an app-open advertisement; onLoaded hears the answer in the network's step.
void LoadAppOpen(HouseAdNetwork& network, std::string unitId, AppOpenAdLoaded onLoaded);
}  // namespace HouseAdFormats
