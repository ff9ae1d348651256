#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdFormats.h"
#include "platform/AppStateNotifier.h"

// The advertising SDK. The game ships with a network of house advertisements for the maker's
// other titles; a mobile SDK would be another implementation of this interface. Every event
// and completion is queued and delivered on the main thread in the frame's own step, never
// inside the call that caused it.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Several behaviours start the SDK; every call's completion runs once, and a call after
    // the first starts nothing new.
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<AdLoader> CreateNativeLoader(const std::string& unitId) = 0;
    virtual void LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation,
                               const AdRequest& request, AppOpenAdLoaded onLoaded) = 0;

    // The app going to the background and coming back.
    virtual AppStateNotifier::Subscription SubscribeAppState(
        std::function<void(AppState)> handler) = 0;

    // Once a frame on the main thread: timers and the delivery of queued events.
    virtual void Update() {}

    // Tells one app's network from the next (a restarted app has a fresh one).
    virtual std::uint64_t Session() const = 0;
};

namespace Ads {
// The running app's network.
AdNetwork& Network();
}  // namespace Ads
