/*
 * Reads the house network's advertisements out of the HouseAds data. The result is all or nothing:
 * one bad entry, or a list without entries, gives back an empty vector with the reason in error.
 * An empty result therefore tells the caller that error is filled.
 */
#include "engine/ads/HouseAds.h"

#include "engine/scene/AssetDatabase.h"
#include "engine/scene/JsonDocument.h"

namespace {
// An absent member and one that is not a string both read as empty text, so optional fields need
// no check.
std::string Member(const JsonValue& entry, const char* name) {
    const JsonValue* v = entry.Find(name);
    return v && v->IsString() ? v->AsString() : std::string();
}
}  // namespace

std::vector<HouseAd> LoadHouseAds(AssetDatabase& assets, std::string& error) {
    std::vector<HouseAd> out;
    const JsonValue* root = assets.FindData("HouseAds", error);
    if (!root) {
        if (error.empty()) error = "no " + assets.DataPath("HouseAds");
        return out;
    }
    const JsonValue* ads = root->Find("ads");
    if (!ads || !ads->IsArray() || ads->Size() == 0) {
        error = assets.DataPath("HouseAds") + ": \"ads\" must be a list of advertisements";
        return out;
    }
    for (std::size_t i = 0; i < ads->Size(); ++i) {
        const JsonValue& e = (*ads)[i];
        HouseAd ad;
        ad.title = Member(e, "title");
        ad.headline = Member(e, "headline");
        ad.advertiser = Member(e, "advertiser");
        ad.callToAction = Member(e, "callToAction");
        ad.storeLink = Member(e, "storeLink");
        ad.icon.name = Member(e, "icon");
        ad.art.name = Member(e, "art");
        ad.adChoices.name = Member(e, "adChoices");
        // Only these two are required; the index in the message counts from 0, so the second entry
        // is advertisement 1.
        if (ad.title.empty() || ad.headline.empty()) {
            error = assets.DataPath("HouseAds") + ": advertisement " + std::to_string(i) +
                    " needs a title and a headline";
            return {};
        }
        out.push_back(std::move(ad));
    }
    return out;
}
