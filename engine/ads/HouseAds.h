#pragma once

#include <string>
#include <vector>

#include "platform/Assets.h"

class AssetDatabase;

// One of the maker's other titles as the house network advertises it.
struct HouseAd {
    std::string title;
    std::string headline;
    std::string advertiser;
    std::string callToAction;
    std::string storeLink;  // the title's member of StoreLinks
    Picture icon;
    Picture art;  // the full-screen and banner picture
    Picture adChoices;
};

// The house advertisements of assets/data/HouseAds.json, in their file order. Empty, with the
// error, when the file is missing or broken.
std::vector<HouseAd> LoadHouseAds(AssetDatabase& assets, std::string& error);
