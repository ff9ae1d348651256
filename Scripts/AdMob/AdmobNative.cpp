/*
 * Loads a native advertisement and copies its parts into the game's own widgets. Start makes the
 * request, and the loaded handler only stores the result and raises nativeAdLoaded. The next
 * Update sees the flag, fills the widgets, registers them with the advertisement and shows the
 * panel. A failed load is only logged, so the panel keeps its state.
 */
#include "Scripts/AdMob/AdmobNative.h"

#include "Scripts/AdMob/AdUnits.h"
#include "platform/AdNetwork.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/RawImage.h"
#include "platform/Registry.h"
#include "platform/Text.h"

void AdmobNative::Describe(ClassBuilder<AdmobNative>& c) {
    c.Field("adUnitId", &AdmobNative::adUnitId);
    c.Field("adNativePanel", &AdmobNative::adNativePanel).Required();
    c.Field("adIcon", &AdmobNative::adIcon).Required();
    c.Field("adChoices", &AdmobNative::adChoices).Required();
    c.Field("adHeadline", &AdmobNative::adHeadline).Required();
    c.Field("adCallToAction", &AdmobNative::adCallToAction).Required();
    c.Field("adAdvertiser", &AdmobNative::adAdvertiser).Required();
}
REGISTER_CLASS(AdmobNative)

void AdmobNative::Awake() {
    adNativePanel->SetActive(false);
}

void AdmobNative::Start() {
    adUnitId = AdUnits::Native();
    RequestNativeAd();
}

void AdmobNative::RequestNativeAd() {
    // The loader lives no longer than this behaviour, so its handlers never outlive it.
    adLoader_ = Ads::Network().CreateNativeLoader(adUnitId);
    // Handlers are attached before LoadAd, so a result delivered during that call would still
    // reach them.
    adLoader_->OnNativeAdLoaded +=
        [this](std::shared_ptr<NativeAd> ad) { HandleNativeAdLoaded(std::move(ad)); };
    adLoader_->OnAdFailedToLoad += [this](const AdError& e) { HandleNativeAdFailedToLoad(&e); };
    adLoader_->LoadAd(AdRequest{});
}

void AdmobNative::HandleNativeAdLoaded(std::shared_ptr<NativeAd> ad) {
    Debug::Log("Native ad loaded.");
    // Stored before the flag is raised: Update dereferences nativeAd as soon as it finds the flag
    // set.
    nativeAd = std::move(ad);
    nativeAdLoaded = true;
}

// Accepts null for a failure without details, which logs an empty message; the loader's handler
// passes a real error.
void AdmobNative::HandleNativeAdFailedToLoad(const AdError* error) {
    Debug::Log("Native ad failed to load: " + (error ? error->message : std::string()));
}

void AdmobNative::Update() {
    if (!nativeAdLoaded) return;
    // Lowered at once so that one arrival fills the panel once; a later arrival raises it again
    // and overwrites the widgets.
    nativeAdLoaded = false;
    Picture icon = nativeAd->GetIconTexture();
    Picture choices = nativeAd->GetAdChoicesLogoTexture();
    std::string headline = nativeAd->GetHeadlineText();
    std::string callToAction = nativeAd->GetCallToActionText();
    std::string advertiser = nativeAd->GetAdvertiserText();

    adIcon->texture = icon;
    adChoices->texture = choices;
    adHeadline->text = headline;
    adAdvertiser->text = advertiser;
    adCallToAction->text = callToAction;

    // Registration ties each part to the object that displays it, so each call must name the same
    // widget that was filled with that part above.
    nativeAd->RegisterIconImageGameObject(adIcon->gameObject());
    nativeAd->RegisterAdChoicesLogoGameObject(adChoices->gameObject());
    nativeAd->RegisterHeadlineTextGameObject(adHeadline->gameObject());
    nativeAd->RegisterCallToActionGameObject(adCallToAction->gameObject());
    nativeAd->RegisterAdvertiserTextGameObject(adAdvertiser->gameObject());

    // Shown last, so the panel appears with all five parts in place.
    adNativePanel->SetActive(true);
}
