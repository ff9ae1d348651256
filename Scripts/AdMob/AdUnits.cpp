/*
 * Looks up advertisement unit identifiers by key in the AdUnits configuration. Nothing is cached
 * here, so a call returns what Config holds at that moment.
 */
#include "Scripts/AdMob/AdUnits.h"

#include "platform/Config.h"

namespace AdUnits {
std::string Interstitial() {
    return Config::Get("AdUnits", "interstitial");
}
std::string Rewarded() {
    return Config::Get("AdUnits", "rewarded");
}
std::string TopBanner() {
    return Config::Get("AdUnits", "topBanner");
}
std::string BottomBanner() {
    return Config::Get("AdUnits", "bottomBanner");
}
std::string Native() {
    return Config::Get("AdUnits", "native");
}
std::string AppOpen() {
    return Config::Get("AdUnits", "appOpen");
}
}  // namespace AdUnits
