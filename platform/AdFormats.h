#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AdEvent.h"
#include "platform/Assets.h"

class GameObject;

// The advertisement formats of the advertising SDK as the game sees them. Every event is
// raised on the main thread, in a later frame step than the call that caused it.

// A request with no targeting and no extras: the only kind the game makes.
struct AdRequest {};

struct AdError {
    std::string message;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// What an impression earned, for the paid event.
struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode;
};

enum class AdPosition { Top, Bottom };
enum class ScreenOrientation { Portrait, Landscape };
enum class AppState { Background, Foreground };

struct AdSize {
    int width = 320, height = 50;  // dp
    // The standard banner.
    static AdSize Banner() { return {320, 50}; }
};

// A full-screen advertisement shown between two moments of play.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Takes the advertisement off screen if it shows and drops its pending events.
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    // Show was asked of an advertisement that could not go on screen.
    AdEvent<const AdError&> OnAdFailedToShow;
};

// A full-screen advertisement that pays out when watched to its end.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    // Raised before OnAdClosed when the viewer watched to the end.
    AdEvent<const Reward&> OnUserEarnedReward;
    AdEvent<> OnAdClosed;
    AdEvent<const AdError&> OnAdFailedToShow;
};

// A strip at the top or bottom of the screen, shown once loaded while the view is held.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
};

// The assets of a native advertisement, which the game puts into its own panel, and the
// registration of the objects that show them (taps on those open the advertiser's page).
class NativeAd {
  public:
    virtual ~NativeAd() = default;
    virtual Picture GetIconTexture() const = 0;
    virtual Picture GetAdChoicesLogoTexture() const = 0;
    virtual std::string GetHeadlineText() const = 0;
    virtual std::string GetCallToActionText() const = 0;
    virtual std::string GetAdvertiserText() const = 0;

    virtual bool RegisterIconImageGameObject(GameObject& object) = 0;
    virtual bool RegisterAdChoicesLogoGameObject(GameObject& object) = 0;
    virtual bool RegisterHeadlineTextGameObject(GameObject& object) = 0;
    virtual bool RegisterCallToActionGameObject(GameObject& object) = 0;
    virtual bool RegisterAdvertiserTextGameObject(GameObject& object) = 0;
};

// Loads native advertisements for one unit.
class AdLoader {
  public:
    virtual ~AdLoader() = default;
    virtual void LoadAd(const AdRequest& request) = 0;

    AdEvent<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
};

// A full-screen advertisement for the return to the app.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    AdEvent<> OnAdDidPresentFullScreenContent;
    AdEvent<> OnAdDidDismissFullScreenContent;
    AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent;
    AdEvent<> OnAdDidRecordImpression;
    AdEvent<const AdValue&> OnPaidEvent;
};

// The answer to an app-open load: the advertisement, or null with the error.
using AppOpenAdLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
