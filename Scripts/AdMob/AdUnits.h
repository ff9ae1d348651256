#pragma once

#include <string>

// The advertisement unit identifiers, configuration values of assets/data/AdUnits.json. One
// interstitial unit serves all three interstitial flows.
namespace AdUnits {
std::string Interstitial();
std::string Rewarded();
std::string TopBanner();
std::string BottomBanner();
std::string Native();
std::string AppOpen();
}  // namespace AdUnits
