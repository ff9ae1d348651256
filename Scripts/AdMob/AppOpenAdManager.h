#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AdFormats.h"

// Holds the app-open advertisement shown when the app comes back to the foreground: one
// shared object, created on first use. An advertisement counts as available for four hours
// after it arrived, on the calendar clock.
class AppOpenAdManager {
  public:
    static constexpr double kAvailableHours = 4.0;

    static AppOpenAdManager& Instance();

    std::string AD_UNIT_ID;
    std::shared_ptr<AppOpenAd> ad;
    bool isShowingAd = false;
    std::chrono::system_clock::time_point loadTime;

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();

    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const AdError& error);
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const AdValue& value);

  private:
    // A restarted app has a fresh network: what the last one held means nothing to it.
    void FollowSession();
    std::uint64_t session_ = 0;
};
