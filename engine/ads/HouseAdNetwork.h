#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/HouseAds.h"
#include "platform/AdNetwork.h"

class Engine;
class GameObject;

// The advertising network the game ships with: house advertisements for the maker's other
// titles, drawn as the game's own UI. Interstitial, rewarded and app-open advertisements are
// full-screen overlays with a close button (a rewarded one pays out once it has played to its
// end); banners are strips at the top and bottom that the game's UI is laid out around; a
// native advertisement hands its assets to the game's own panel.
//
// Fill follows --ads: none (a load is never answered), fill (every load is answered after
// kLatency seconds of game time) or fail (every load fails after the same wait). Every event
// is queued and delivered in Update, the frame's own step on the main thread.
class HouseAdNetwork final : public AdNetwork {
  public:
    enum class Fill { None, Fill, Fail };
    static constexpr double kLatency = 0.5;
    static constexpr double kRewardedSeconds = 5.0;
    static constexpr float kBannerHeight = 52.0f;  // reference dp: 48 dp on the smallest phone

    explicit HouseAdNetwork(Fill fill);
    ~HouseAdNetwork() override;
    // "fill" and "fail"; anything else is none.
    static Fill ParseFill(const std::string& mode);

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    std::shared_ptr<AdLoader> CreateNativeLoader(const std::string& unitId) override;
    void LoadAppOpenAd(const std::string& unitId, ScreenOrientation orientation,
                       const AdRequest& request, AppOpenAdLoaded onLoaded) override;
    AppStateNotifier::Subscription SubscribeAppState(
        std::function<void(AppState)> handler) override;
    void Update() override;
    std::uint64_t Session() const override { return session_; }

    // The viewer of the full-screen advertisement on screen: Watch plays it to its end and
    // closes it, Close closes it now (a rewarded one then pays nothing). False with none on
    // screen.
    bool Watch();
    bool Close();
    // "interstitial", "rewarded" or "appopen" while one is on screen, else "".
    std::string OnScreen() const;
    // The app went to the background or came back; subscribers hear it in the next step.
    void NotifyAppState(AppState state);
    bool Initialized() const { return initialized_; }
    std::size_t BannersOnScreen() const;

    // --- for the advertisements of this network ----------------------------------------
    enum class Kind { Interstitial, Rewarded, AppOpen };
    struct Showing {
        Kind kind = Kind::Interstitial;
        const void* owner = nullptr;
        std::weak_ptr<void> alive;        // the advertisement; gone: off screen, no event
        std::function<void()> onWatched;  // played to the end (rewarded)
        std::function<void()> onClosed;   // off screen by the viewer
    };
    void Post(std::function<void()> event);
    // answer(true) once filled, answer(false, error) once failed, after kLatency; never
    // answered in none.
    void ScheduleLoad(std::function<void(const HouseAd* ad, const std::string& error)> answer);
    // Puts an advertisement on screen; false with the reason when it cannot go there.
    bool BeginShow(Showing showing, const HouseAd& ad, std::string& reason);
    // Takes the owner's advertisement off screen with no event (it was destroyed).
    void EndShowOf(const void* owner);
    void AddBanner(const void* owner, std::weak_ptr<void> alive, AdPosition position,
                   const HouseAd& ad);
    void RemoveBanner(const void* owner);
    // The store address of a house advertisement's title.
    static std::string StoreAddress(const HouseAd& ad);

  private:
    struct PendingLoad {
        double due;
        std::function<void(const HouseAd*, const std::string&)> answer;
    };
    struct OnScreenAd {
        Showing showing;
        GameObject* overlay = nullptr;
        GameObject* progress = nullptr;  // rewarded: the countdown label
        double startedAt = 0.0;
        bool watched = false;
    };
    struct Banner {
        const void* owner;
        std::weak_ptr<void> alive;
        AdPosition position;
        GameObject* strip;
    };

    const std::vector<HouseAd>& Catalogue(std::string& error);
    void Watched(OnScreenAd& ad);
    void TakeOffScreen(bool byViewer);
    void LayOutBanners(Engine& engine);

    Fill fill_;
    std::uint64_t session_;
    bool initialized_ = false;
    std::vector<std::function<void()>> queue_;
    std::vector<PendingLoad> loads_;
    std::optional<OnScreenAd> onScreen_;
    std::vector<Banner> banners_;
    AppStateNotifier appState_;
    std::optional<std::vector<HouseAd>> catalogue_;
    std::string catalogueError_;
    std::size_t nextAd_ = 0;
};
