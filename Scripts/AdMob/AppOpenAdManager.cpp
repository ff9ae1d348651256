/*
 * Loads, keeps and shows one app-open advertisement at a time. Instance first aligns the state
 * with the current network session; LoadAd then fetches an advertisement unless a usable one is
 * held, and ShowAdIfAvailable presents it. A dismissal or a failed show drops it and loads the
 * next.
 */
#include "Scripts/AdMob/AppOpenAdManager.h"

#include "Scripts/AdMob/AdUnits.h"
#include "platform/AdNetwork.h"
#include "platform/Debug.h"
#include "platform/WallClock.h"

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager manager;
    // Runs on each access, not only at creation, because the static object can outlast a network
    // session.
    manager.FollowSession();
    return manager;
}

void AppOpenAdManager::FollowSession() {
    std::uint64_t session = Ads::Network().Session();
    if (session == session_) return;
    session_ = session;
    AD_UNIT_ID = AdUnits::AppOpen();
    ad.reset();
    isShowingAd = false;
    loadTime = {};
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (!ad) return false;
    // Age in fractional hours: an advertisement loaded at 10:00 is available at 13:59 (about 3.98)
    // but not at 14:00, since 4.0 < 4.0 is false.
    std::chrono::duration<double, std::ratio<3600>> age = WallClock::UtcNow() - loadTime;
    return age.count() < kAvailableHours;
}

void AppOpenAdManager::LoadAd() {
    // An expired advertisement does not block the request; it stays held until its replacement
    // arrives.
    if (IsAdAvailable()) return;
    const std::uint64_t session = session_;
    Ads::Network().LoadAppOpenAd(
        AD_UNIT_ID, ScreenOrientation::Portrait, AdRequest{},
        [this, session](std::shared_ptr<AppOpenAd> loaded, const AdError* error) {
            // The session was captured when the request was made, so a result arriving after
            // FollowSession has moved on is dropped instead of entering the new session's state.
            if (session != session_) return;
            if (!loaded) {
                Debug::Log("App open ad failed to load: " + (error ? error->message : ""));
                return;
            }
            Debug::Log("App open ad loaded.");
            ad = std::move(loaded);
            loadTime = WallClock::UtcNow();
        });
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // The advertisement stays held while it is on screen, so availability alone would not refuse a
    // second show.
    if (!IsAdAvailable() || isShowingAd) return;
    AppOpenAd& shown = *ad;
    shown.OnAdDidPresentFullScreenContent += [this] { HandleAdDidPresentFullScreenContent(); };
    shown.OnAdDidDismissFullScreenContent += [this] { HandleAdDidDismissFullScreenContent(); };
    shown.OnAdFailedToPresentFullScreenContent +=
        [this](const AdError& e) { HandleAdFailedToPresentFullScreenContent(e); };
    shown.OnAdDidRecordImpression += [this] { HandleAdDidRecordImpression(); };
    shown.OnPaidEvent += [this](const AdValue& v) { HandlePaidEvent(v); };
    shown.Show();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Debug::Log("App open ad presented.");
    isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Debug::Log("App open ad dismissed.");
    // Must precede LoadAd: a shown advertisement younger than four hours still counts as
    // available, and LoadAd would return without a request.
    ad.reset();
    isShowingAd = false;
    LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const AdError& error) {
    Debug::Log("App open ad failed to present: " + error.message);
    ad.reset();
    LoadAd();
}

void AppOpenAdManager::HandleAdDidRecordImpression() {
    Debug::Log("App open ad recorded an impression.");
}

void AppOpenAdManager::HandlePaidEvent(const AdValue& value) {
    // Micros are millionths of the currency unit, so 1500000 means 1.5 units.
    Debug::Log("App open ad paid " + std::to_string(value.valueMicros) + " micros " +
               value.currencyCode + ".");
}
