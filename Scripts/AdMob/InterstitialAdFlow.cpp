/*
 * Runs the request, show and continue cycle that the interstitial flows share. Start requests the
 * first advertisement and must precede ShowInterstitialAd, which dereferences it. A close and a
 * failed show both end in AfterAd, which replaces the used advertisement and then continues.
 */
#include "Scripts/AdMob/InterstitialAdFlow.h"

#include "Scripts/AdMob/AdUnits.h"
#include "platform/AdNetwork.h"
#include "platform/Debug.h"

void InterstitialAdFlow::Start() {
    Ads::Network().Initialize([] {});
    RequestInterstitial();
}

void InterstitialAdFlow::RequestInterstitial() {
    adUnitId = AdUnits::Interstitial();
    // The advertisement lives no longer than this behaviour, so its handlers never outlive it.
    interstitialAd = Ads::Network().CreateInterstitial(adUnitId);
    interstitialAd->OnAdLoaded += [this] { HandleOnAdLoaded(); };
    interstitialAd->OnAdFailedToLoad += [this](const AdError& e) { HandleOnAdFailedToLoad(e); };
    interstitialAd->OnAdOpening += [this] { HandleOnAdOpened(); };
    interstitialAd->OnAdClosed += [this] { HandleOnAdClosed(); };
    interstitialAd->OnAdFailedToShow += [this](const AdError& e) { HandleOnAdFailedToShow(e); };
    interstitialAd->LoadAd(AdRequest{});
}

void InterstitialAdFlow::ShowInterstitialAd() {
    // Only one branch runs: after Show the continuation is left to the close or failed-show
    // handler, and calling it here too would carry the action out twice.
    if (interstitialAd->IsLoaded())
        interstitialAd->Show();
    else
        Continuation();
}

void InterstitialAdFlow::HandleOnAdLoaded() {
    Debug::Log("HandleAdLoaded event received");
}

void InterstitialAdFlow::HandleOnAdFailedToLoad(const AdError& error) {
    Debug::Log("HandleFailedToReceiveAd event received with message: " + error.message);
}

void InterstitialAdFlow::HandleOnAdOpened() {
    Debug::Log("HandleAdOpened event received");
    // Fires only when an advertisement opens; the direct path to Continuation skips it, so the
    // action must not depend on this list.
    OnOpeningAd.Invoke();
}

void InterstitialAdFlow::HandleOnAdClosed() {
    Debug::Log("HandleAdClosed event received");
    AfterAd();
}

void InterstitialAdFlow::HandleOnAdFailedToShow(const AdError& error) {
    // Otherwise the new game or the continue behind it would never start.
    Debug::Log("HandleAdFailedToShow event received with message: " + error.message);
    AfterAd();
}

void InterstitialAdFlow::AfterAd() {
    interstitialAd->Destroy();
    RequestInterstitial();
    // Comes last, so an action that asks for another show already finds the new advertisement in
    // interstitialAd.
    Continuation();
}
