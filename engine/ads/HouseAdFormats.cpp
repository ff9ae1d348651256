/*
 * Implements the advertisement formats as small objects that ask the network for a house
 * advertisement and report back through their own events. LoadAd gives ScheduleLoad a callback
 * that runs in a later network step; Show puts the result on screen at once through BeginShow,
 * while the events it causes wait in the network's queue. Callbacks into these objects hold them
 * weakly, so the caller must keep the shared_ptr it was given. They must be created by
 * make_shared, or weak_from_this has nothing to point to.
 */
#include "engine/ads/HouseAdFormats.h"

#include <set>
#include <type_traits>

#include "engine/ads/HouseAdNetwork.h"
#include "engine/services/OverlayUi.h"
#include "platform/Application.h"
#include "platform/GameObject.h"

namespace {

// What every house advertisement does with its events: queued for the network's step, and
// dropped there if the advertisement is gone or destroyed by then.
template <class Self>
class Queued : public std::enable_shared_from_this<Self> {
  protected:
    explicit Queued(HouseAdNetwork& network) : network_(network) {}

    // The lock keeps the object alive while f runs, and destroyed_ is read at delivery, so a
    // Destroy made after Emit still silences the event.
    template <class F>
    void Emit(F f) {
        std::weak_ptr<Self> weak = this->weak_from_this();
        network_.Post([weak, f]() {
            if (auto self = weak.lock(); self && !self->destroyed_) f(*self);
        });
    }
    // Wraps f in the same checks as Emit but queues nothing: the network keeps the function in a
    // Showing and posts it when its moment comes.
    template <class F>
    std::function<void()> Later(F f) {
        std::weak_ptr<Self> weak = this->weak_from_this();
        return [weak, f]() {
            if (auto self = weak.lock(); self && !self->destroyed_) f(*self);
        };
    }

  public:
    HouseAdNetwork& network_;
    bool destroyed_ = false;
};

// Interstitial and rewarded advertisements: loaded once, shown once.
template <class Base, class Self, HouseAdNetwork::Kind kKind>
class FullScreen : public Base, public Queued<Self> {
  public:
    FullScreen(HouseAdNetwork& network, std::string unitId)
        : Queued<Self>(network), unitId_(std::move(unitId)) {}

    // A load may be repeated until the advertisement has been shown; after that the call does
    // nothing and raises no event. Reloading a Loaded one puts it back to Loading, so IsLoaded is
    // false until the new answer comes.
    void LoadAd(const AdRequest&) override {
        if (this->destroyed_ || state_ == State::Shown) return;
        state_ = State::Loading;
        std::weak_ptr<Self> weak = this->weak_from_this();
        this->network_.ScheduleLoad([weak](const HouseAd* ad, const std::string& error) {
            auto self = weak.lock();
            // If LoadAd is called twice before an answer, the first answer moves the state on and
            // the second is ignored, so one event is raised, not two.
            if (!self || self->destroyed_ || self->state_ != State::Loading) return;
            if (ad) {
                self->state_ = State::Loaded;
                self->ad_ = *ad;
                self->OnAdLoaded.Raise();
            } else {
                self->state_ = State::Failed;
                self->OnAdFailedToLoad.Raise(AdError{error});
            }
        });
    }

    bool IsLoaded() const override { return !this->destroyed_ && state_ == State::Loaded; }

    void Show() override {
        if (this->destroyed_) return;
        if (state_ != State::Loaded) {
            FailToShow(state_ == State::Shown ? "the advertisement was already shown"
                                              : "the advertisement is not loaded");
            return;
        }
        HouseAdNetwork::Showing showing;
        showing.kind = kKind;
        // The network compares owner as a bare address, so it must be the same FullScreen pointer
        // that DestroyAd passes to EndShowOf; a pointer to another base of the object could
        // differ.
        showing.owner = this;
        showing.alive = this->weak_from_this();
        if constexpr (std::is_same_v<Base, RewardedAd>)
            showing.onWatched = this->Later([](Self& self) {
                self.OnUserEarnedReward.Raise(Reward{"hint", 1.0});
            });
        showing.onClosed = this->Later([](Self& self) { self.OnAdClosed.Raise(); });
        std::string reason;
        // A refusal leaves the state at Loaded, so Show can be tried again once the other
        // advertisement is off screen.
        if (!this->network_.BeginShow(std::move(showing), ad_, reason)) {
            FailToShow(reason);
            return;
        }
        state_ = State::Shown;
        this->Emit([](Self& self) { self.OnAdOpening.Raise(); });
    }

  protected:
    // Setting the flag drops events already queued; EndShowOf then clears the screen without
    // posting onClosed.
    void DestroyAd() {
        if (this->destroyed_) return;
        this->destroyed_ = true;
        this->network_.EndShowOf(this);
    }

  private:
    enum class State { New, Loading, Loaded, Failed, Shown };
    void FailToShow(std::string reason) {
        this->Emit([reason](Self& self) { self.OnAdFailedToShow.Raise(AdError{reason}); });
    }

    std::string unitId_;
    State state_ = State::New;
    HouseAd ad_;
};

class HouseInterstitial final
    : public FullScreen<InterstitialAd, HouseInterstitial, HouseAdNetwork::Kind::Interstitial> {
  public:
    using FullScreen::FullScreen;
    void Destroy() override { DestroyAd(); }
};

// Nothing here calls DestroyAd, so a rewarded advertisement that is let go while showing is taken
// down by the network's next Update, which sees the weak pointer expire.
class HouseRewarded final
    : public FullScreen<RewardedAd, HouseRewarded, HouseAdNetwork::Kind::Rewarded> {
  public:
    using FullScreen::FullScreen;
};

// Keeps no load state: each successful answer puts up a fresh strip in place of the banner's
// earlier one, and a failed reload leaves the earlier one standing.
class HouseBanner final : public BannerView, public Queued<HouseBanner> {
  public:
    HouseBanner(HouseAdNetwork& network, std::string unitId, AdPosition position)
        : Queued(network), unitId_(std::move(unitId)), position_(position) {}

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        std::weak_ptr<HouseBanner> weak = weak_from_this();
        network_.ScheduleLoad([weak](const HouseAd* ad, const std::string& error) {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            if (ad) {
                // The strip goes up before OnAdLoaded, so a handler already finds the UI insets
                // set. Through weak the network notices when the view is let go.
                self->network_.AddBanner(self.get(), weak, self->position_, *ad);
                self->OnAdLoaded.Raise();
            } else {
                self->OnAdFailedToLoad.Raise(AdError{error});
            }
        });
    }
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        network_.RemoveBanner(this);
    }

  private:
    std::string unitId_;
    AdPosition position_;
};

class HouseNativeAd final : public NativeAd {
  public:
    explicit HouseNativeAd(HouseAd ad) : ad_(std::move(ad)) {}

    Picture GetIconTexture() const override { return ad_.icon; }
    Picture GetAdChoicesLogoTexture() const override { return ad_.adChoices; }
    std::string GetHeadlineText() const override { return ad_.headline; }
    std::string GetCallToActionText() const override { return ad_.callToAction; }
    std::string GetAdvertiserText() const override { return ad_.advertiser; }

    // A tap on a registered asset opens the advertised title's store page, as a tap on a
    // native advertisement does.
    bool RegisterIconImageGameObject(GameObject& o) override { return Register(o); }
    // The house network has no page behind its ad-choices mark: the mark only informs.
    bool RegisterAdChoicesLogoGameObject(GameObject&) override { return true; }
    bool RegisterHeadlineTextGameObject(GameObject& o) override { return Register(o); }
    bool RegisterCallToActionGameObject(GameObject& o) override { return Register(o); }
    bool RegisterAdvertiserTextGameObject(GameObject& o) override { return Register(o); }

  private:
    // Adds one tap per object however often it is registered, so a single tap does not open the
    // store page twice. The address is captured by value and does not depend on this object's
    // lifetime.
    bool Register(GameObject& object) {
        if (!registered_.insert(&object).second) return true;
        std::string address = HouseAdNetwork::StoreAddress(ad_);
        OverlayUi::AddTap(object, [address] { Application::OpenURL(address); });
        return true;
    }

    HouseAd ad_;
    std::set<const GameObject*> registered_;
};

// Each filled answer makes a new HouseNativeAd; answers still pending are dropped once the loader
// is let go.
class HouseNativeLoader final : public AdLoader, public Queued<HouseNativeLoader> {
  public:
    HouseNativeLoader(HouseAdNetwork& network, std::string unitId)
        : Queued(network), unitId_(std::move(unitId)) {}

    void LoadAd(const AdRequest&) override {
        std::weak_ptr<HouseNativeLoader> weak = weak_from_this();
        network_.ScheduleLoad([weak](const HouseAd* ad, const std::string& error) {
            auto self = weak.lock();
            if (!self) return;
            if (ad)
                self->OnNativeAdLoaded.Raise(std::make_shared<HouseNativeAd>(*ad));
            else
                self->OnAdFailedToLoad.Raise(AdError{error});
        });
    }

  private:
    std::string unitId_;
};

class HouseAppOpen final : public AppOpenAd, public Queued<HouseAppOpen> {
  public:
    HouseAppOpen(HouseAdNetwork& network, HouseAd ad) : Queued(network), ad_(std::move(ad)) {}

    void Show() override {
        if (destroyed_) return;
        if (shown_) {
            FailToPresent("the advertisement was already shown");
            return;
        }
        HouseAdNetwork::Showing showing;
        showing.kind = HouseAdNetwork::Kind::AppOpen;
        showing.owner = this;
        showing.alive = weak_from_this();
        showing.onClosed =
            Later([](HouseAppOpen& self) { self.OnAdDidDismissFullScreenContent.Raise(); });
        std::string reason;
        if (!network_.BeginShow(std::move(showing), ad_, reason)) {
            FailToPresent(reason);
            return;
        }
        shown_ = true;
        // One queued event raises all three in this order. destroyed_ is tested once, before the
        // first, so a handler that destroys the advertisement does not stop the other two.
        Emit([](HouseAppOpen& self) {
            self.OnAdDidPresentFullScreenContent.Raise();
            self.OnAdDidRecordImpression.Raise();
            // House advertisements earn nothing.
            self.OnPaidEvent.Raise(AdValue{0, "USD"});
        });
    }
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        network_.EndShowOf(this);
    }

  private:
    void FailToPresent(std::string reason) {
        Emit([reason](HouseAppOpen& self) {
            self.OnAdFailedToPresentFullScreenContent.Raise(AdError{reason});
        });
    }

    HouseAd ad_;
    bool shown_ = false;
};

}  // namespace

namespace HouseAdFormats {
std::shared_ptr<InterstitialAd> MakeInterstitial(HouseAdNetwork& network, std::string unitId) {
    return std::make_shared<HouseInterstitial>(network, std::move(unitId));
}
std::shared_ptr<RewardedAd> MakeRewarded(HouseAdNetwork& network, std::string unitId) {
    return std::make_shared<HouseRewarded>(network, std::move(unitId));
}
std::shared_ptr<BannerView> MakeBanner(HouseAdNetwork& network, std::string unitId,
                                       AdPosition position) {
    return std::make_shared<HouseBanner>(network, std::move(unitId), position);
}
std::shared_ptr<AdLoader> MakeNativeLoader(HouseAdNetwork& network, std::string unitId) {
    return std::make_shared<HouseNativeLoader>(network, std::move(unitId));
}
void LoadAppOpen(HouseAdNetwork& network, std::string unitId, AppOpenAdLoaded onLoaded) {
    (void)unitId;
    // There is no advertisement object yet, so onLoaded is held by copy and called even if whoever
    // asked is gone. The network reference holds because the network itself owns the pending
    // callback.
    network.ScheduleLoad([&network, onLoaded](const HouseAd* ad, const std::string& error) {
        if (ad) {
            // The callback receives the only owner: unless it keeps the shared_ptr, the
            // advertisement is gone when it returns.
            onLoaded(std::make_shared<HouseAppOpen>(network, *ad), nullptr);
        } else {
            // Lives only for this call, so onLoaded must copy the error to keep it.
            AdError e{error};
            onLoaded(nullptr, &e);
        }
    });
}
}  // namespace HouseAdFormats
