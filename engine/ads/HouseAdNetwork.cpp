/*
 * Runs house advertisements as overlays in the game's own UI, driven by the engine's clock. Loads
 * wait in a list until due, at most one full-screen advertisement is held at a time, and banners
 * are kept by owner. Handlers are not called where something happens: they go through Post into
 * one queue, which Update empties as its last act, after it has answered due loads, advanced the
 * rewarded countdown and dropped whatever has lost its owner. Update must therefore run each frame
 * for any of this to move.
 */
#include "engine/ads/HouseAdNetwork.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/ads/HouseAdFormats.h"
#include "engine/runtime/Engine.h"
#include "engine/services/OverlayUi.h"
#include "platform/Application.h"
#include "platform/BackGestureTarget.h"
#include "platform/Config.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ScriptLanguage.h"
#include "platform/Text.h"
#include "platform/Tr.h"

namespace {
// Incremented before use, so sessions count from 1 and each network made in this process has its
// own number.
std::atomic<std::uint64_t> g_sessions{0};

const char* KindName(HouseAdNetwork::Kind kind) {
    switch (kind) {
        case HouseAdNetwork::Kind::Interstitial:
            return "interstitial";
        case HouseAdNetwork::Kind::Rewarded:
            return "rewarded";
        case HouseAdNetwork::Kind::AppOpen:
            return "appopen";
    }
    return "";
}

TrText Countdown(double seconds) {
    // Rounds up, so 4.2 seconds left reads as 5 and the label does not show 0 while time remains.
    // A negative remainder is held at 0.
    int left = static_cast<int>(std::ceil(std::max(0.0, seconds)));
    // Translators: under a rewarded advertisement, box 300x32 dp, 18 dp
    return Tr("Reward in {seconds} s").With("seconds", left);
}

using OverlayUi::Paint;
}  // namespace

HouseAdNetwork::HouseAdNetwork(Fill fill) : fill_(fill), session_(++g_sessions) {}

HouseAdNetwork::~HouseAdNetwork() = default;

HouseAdNetwork::Fill HouseAdNetwork::ParseFill(const std::string& mode) {
    if (mode == "fill") return Fill::Fill;
    if (mode == "fail") return Fill::Fail;
    return Fill::None;
}

void HouseAdNetwork::Initialize(std::function<void()> onComplete) {
    initialized_ = true;
    // Queued even though nothing has to be waited for, so the caller never hears the answer from
    // inside its own call.
    if (onComplete) Post(std::move(onComplete));
}

std::shared_ptr<InterstitialAd> HouseAdNetwork::CreateInterstitial(const std::string& unitId) {
    return HouseAdFormats::MakeInterstitial(*this, unitId);
}

std::shared_ptr<RewardedAd> HouseAdNetwork::CreateRewarded(const std::string& unitId) {
    return HouseAdFormats::MakeRewarded(*this, unitId);
}

std::shared_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string& unitId, AdSize,
                                                         AdPosition position) {
    return HouseAdFormats::MakeBanner(*this, unitId, position);
}

std::shared_ptr<AdLoader> HouseAdNetwork::CreateNativeLoader(const std::string& unitId) {
    return HouseAdFormats::MakeNativeLoader(*this, unitId);
}

void HouseAdNetwork::LoadAppOpenAd(const std::string& unitId, ScreenOrientation, const AdRequest&,
                                   AppOpenAdLoaded onLoaded) {
    HouseAdFormats::LoadAppOpen(*this, unitId, std::move(onLoaded));
}

AppStateNotifier::Subscription HouseAdNetwork::SubscribeAppState(
    std::function<void(AppState)> handler) {
    return appState_.Subscribe(std::move(handler));
}

void HouseAdNetwork::NotifyAppState(AppState state) {
    Post([this, state] { appState_.Notify(state); });
}

void HouseAdNetwork::Post(std::function<void()> event) {
    queue_.push_back(std::move(event));
}

// Keeps the answer until the engine's clock reaches its due time: asked at 10.0, it is due at
// 10.5. Without a current engine the request counts as made at time 0.
void HouseAdNetwork::ScheduleLoad(std::function<void(const HouseAd*, const std::string&)> answer) {
    if (fill_ == Fill::None) return;  // nothing ever comes back
    Engine* engine = Engine::CurrentOrNull();
    double now = engine ? engine->Now() : 0.0;
    loads_.push_back({now + kLatency, std::move(answer)});
}

const std::vector<HouseAd>& HouseAdNetwork::Catalogue(std::string& error) {
    // The optional is filled even when loading fails, so the file is read and its error logged
    // only once; later calls hand back the same list and error. The list is not replaced
    // afterwards, which lets Update keep a pointer to it in a queued event.
    if (!catalogue_) {
        catalogue_ = LoadHouseAds(Engine::Current().Assets(), catalogueError_);
        if (!catalogueError_.empty()) Engine::Current().Log(LogLevel::Error, catalogueError_);
    }
    error = catalogueError_;
    return *catalogue_;
}

std::string HouseAdNetwork::StoreAddress(const HouseAd& ad) {
    return Config::Get("StoreLinks", ad.storeLink);
}

// Builds the overlay piece by piece and records it in onScreen_ only at the end. A refusal comes
// before anything is built, so the advertisement already showing is left untouched.
bool HouseAdNetwork::BeginShow(Showing showing, const HouseAd& ad, std::string& reason) {
    if (onScreen_) {
        reason = std::string("another full-screen advertisement (") +
                 KindName(onScreen_->showing.kind) + ") is on screen";
        return false;
    }
    Engine& engine = Engine::Current();
    OnScreenAd shown;
    shown.startedAt = engine.Now();
    GameObject& root = OverlayUi::Root(engine, "HouseAd", 1000);
    OverlayUi::Fill(root, "Backdrop", Paint("WalnutDeep"));
    // The advertisement stands on one wooden card, as the game's own panels do: upright, the
    // art above its words; sideways, the art at the left and the words at the right.
    OverlayUi::PictureBox(root, "Card", {}, Picture{"Panel"})
        .GetComponent<RectTransform>()
        ->stretch = true;
    using Compact = OverlayUi::Place::Compact;
    const glm::vec2 top{0.5f, 1.0f}, bottom{0.5f, 0.0f}, middle{0.5f, 0.5f};
    OverlayUi::PictureBox(root, "Badge", {{0.0f, 1.0f}, {16.0f, -20.0f}, {48.0f, 24.0f}},
                          Picture{"AdBadge"});
    OverlayUi::PictureBox(
        root, "Art",
        {top, {0.0f, -72.0f}, {240.0f, 240.0f}, Compact{middle, {-160, 0}, {260, 260}}}, ad.art);
    OverlayUi::Label(root, "Title",
                     {top, {0.0f, -324.0f}, {340.0f, 40.0f}, Compact{middle, {150, 80}, {300, 40}}},
                     Tr(ad.title), 28.0f, Paint("Cream"));
    OverlayUi::Label(root, "Headline",
                     {top, {0.0f, -368.0f}, {340.0f, 44.0f}, Compact{middle, {150, 34}, {300, 44}}},
                     Tr(ad.headline), 18.0f, Paint("Cream"));
    // The button's handler holds its own copy of the address, so it does not depend on the
    // caller's advertisement staying alive while the overlay is up.
    std::string address = StoreAddress(ad);
    OverlayUi::Button(
        root, "Install",
        {bottom, {0.0f, 24.0f}, {240.0f, 56.0f}, Compact{middle, {150, -74}, {240, 56}}},
        Picture{"Button"}, Tr(ad.callToAction), 22.0f, Paint("Ink"),
        [address] { Application::OpenURL(address); });
    // Only a rewarded advertisement gets this label; for the other kinds progress stays null, so
    // code that uses it must check the kind or the pointer first.
    if (showing.kind == Kind::Rewarded)
        shown.progress = &OverlayUi::Label(
            root, "Progress",
            {bottom, {0.0f, 92.0f}, {300.0f, 32.0f}, Compact{middle, {150, -14}, {300, 32}}},
            Countdown(kRewardedSeconds), 18.0f, Paint("AmberLight"));
    OverlayUi::PictureButton(root, "Close", {{1.0f, 1.0f}, {-8.0f, -8.0f}, {56.0f, 56.0f}},
                             Picture{"Close"}, [this] { Close(); })
        .AddComponent<BackGestureTarget>();
    shown.overlay = &root;
    // Moved last, because the kind is still read above to decide on the countdown label.
    shown.showing = std::move(showing);
    onScreen_ = std::move(shown);
    return true;
}

// Reached both from the countdown in Update and from Watch. The flag makes the reward event go out
// once per showing, whichever comes first. The advertisement stays up afterwards until it is
// closed.
void HouseAdNetwork::Watched(OnScreenAd& ad) {
    if (ad.watched) return;
    ad.watched = true;
    // Translators: under a rewarded advertisement watched to the end, box 300x32 dp, 18 dp
    if (ad.progress) ad.progress->GetComponent<Text>()->Set(Tr("Reward earned"));
    if (ad.showing.onWatched) Post(ad.showing.onWatched);
}

bool HouseAdNetwork::Watch() {
    if (!onScreen_) return false;
    // Must come before TakeOffScreen, which empties onScreen_. It also queues the reward ahead of
    // the closed event, so handlers hear them in that order.
    Watched(*onScreen_);
    TakeOffScreen(true);
    return true;
}

bool HouseAdNetwork::Close() {
    if (!onScreen_) return false;
    TakeOffScreen(true);
    return true;
}

// Needs an advertisement in onScreen_. The record is moved out and the slot cleared first, so by
// the time the closed handler runs from the queue a new advertisement can be shown. With byViewer
// false the overlay goes without any event.
void HouseAdNetwork::TakeOffScreen(bool byViewer) {
    OnScreenAd ad = std::move(*onScreen_);
    onScreen_.reset();
    if (ad.overlay) ad.overlay->Destroy();
    if (byViewer && ad.showing.onClosed) Post(ad.showing.onClosed);
}

void HouseAdNetwork::EndShowOf(const void* owner) {
    // The owner is compared by address, so destroying one advertisement does not take down
    // another's overlay.
    if (onScreen_ && onScreen_->showing.owner == owner) TakeOffScreen(false);
}

std::string HouseAdNetwork::OnScreen() const {
    return onScreen_ ? KindName(onScreen_->showing.kind) : "";
}

void HouseAdNetwork::AddBanner(const void* owner, std::weak_ptr<void> alive, AdPosition position,
                               const HouseAd& ad) {
    // Keeps one banner per owner: adding again replaces the earlier strip instead of stacking a
    // second one.
    RemoveBanner(owner);
    Engine& engine = Engine::Current();
    const bool top = position == AdPosition::Top;
    // Sideways both stand side by side in the bottom strip (the layout leaves only that one
    // free): the bottom banner's strip holds them, and the top banner is drawn over it.
    GameObject& root = OverlayUi::Root(engine, top ? "TopBanner" : "BottomBanner", top ? 901 : 900);
    using Compact = OverlayUi::Place::Compact;
    const glm::vec2 edge{0.5f, top ? 1.0f : 0.0f}, low{0.5f, 0.0f};
    OverlayUi::Place strip{edge,
                           {0.0f, 0.0f},
                           {0.0f, kBannerHeight},
                           Compact{low, {0.0f, 0.0f}, {0.0f, top ? 0.0f : kBannerHeight}}};
    strip.stretchWidth = true;
    OverlayUi::PictureBox(root, "Strip", strip, Picture{"BannerStrip"}, true);
    std::string address = StoreAddress(ad);
    // Sideways, the two 320 dp banners are centred 163 dp either side of the middle, which leaves
    // 6 dp between them.
    GameObject& banner =
        OverlayUi::PictureBox(root, "Banner",
                              {edge,
                               {0.0f, 0.0f},
                               {320.0f, kBannerHeight},
                               Compact{low, {top ? -163.0f : 163.0f, 0.0f}, {320, kBannerHeight}}},
                              Picture{"Panel"}, true);
    OverlayUi::AddTap(banner, [address] { Application::OpenURL(address); });
    OverlayUi::PictureBox(banner, "Icon", {{0.0f, 0.5f}, {5.0f, 0.0f}, {40.0f, 40.0f}}, ad.icon);
    // The title and the call to action share the top line; the headline has the whole width
    // below them, so the longest of the house's headlines stays on one line.
    OverlayUi::Label(banner, "Title", {{0.0f, 1.0f}, {52.0f, -3.0f}, {200.0f, 22.0f}}, Tr(ad.title),
                     16.0f, Paint("Cream"));
    // On the 320 dp banner the title runs from 52 to 252 and this label from 258 to 314, so they
    // do not touch. Widening either needs the other narrowed.
    OverlayUi::Label(banner, "Action", {{1.0f, 1.0f}, {-6.0f, -3.0f}, {56.0f, 22.0f}},
                     Tr(ad.callToAction), 14.0f, Paint("AmberLight"));
    OverlayUi::Label(banner, "Headline", {{0.0f, 0.0f}, {52.0f, 3.0f}, {262.0f, 20.0f}},
                     Tr(ad.headline), 12.0f, Paint("Cream"));
    banners_.push_back({owner, std::move(alive), position, &root});
    LayOutBanners(engine);
}

void HouseAdNetwork::RemoveBanner(const void* owner) {
    for (auto it = banners_.begin(); it != banners_.end();) {
        if (it->owner == owner) {
            it->strip->Destroy();
            it = banners_.erase(it);
        } else {
            ++it;
        }
    }
    // The insets are worked out again from the banners that remain. With no current engine there
    // is no layout to adjust, so that step is skipped.
    if (Engine* engine = Engine::CurrentOrNull()) LayOutBanners(*engine);
}

std::size_t HouseAdNetwork::BannersOnScreen() const {
    return banners_.size();
}

void HouseAdNetwork::LayOutBanners(Engine& engine) {
    float top = 0.0f, bottom = 0.0f;
    // Each edge is either reserved or not, so two banners at the same edge still take one height.
    // With only a bottom banner the insets are 0 and 52.
    for (const Banner& b : banners_) (b.position == AdPosition::Top ? top : bottom) = kBannerHeight;
    engine.SetUiInsets(top, bottom);
}

void HouseAdNetwork::Update() {
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine nothing is delivered, but queued events and loads are kept for a later
    // step.
    if (!engine) return;
    const double now = engine->Now();

    // Loads whose answer is due join the queue; the catalogue decides what fills them.
    for (auto it = loads_.begin(); it != loads_.end();) {
        // The small slack absorbs rounding in the clock, so a load due at 10.5 is not held back a
        // frame because the sum came out a hair under it.
        if (it->due <= now + 1e-9) {
            // Moved out before the erase, which destroys the entry that holds it.
            auto answer = std::move(it->answer);
            it = loads_.erase(it);
            std::string error;
            const std::vector<HouseAd>* ads = nullptr;
            // Left null when the mode is to fail, which is how the event below tells a simulated
            // network failure from an empty or broken catalogue.
            if (fill_ == Fill::Fill) ads = &Catalogue(error);
            Post([this, answer, ads, error] {
                if (ads && !ads->empty()) {
                    // The turn is taken on delivery, not on request, so advertisements rotate in
                    // the order answers go out: with three in the catalogue, 0, 1, 2, then 0
                    // again.
                    const HouseAd& ad = (*ads)[nextAd_++ % ads->size()];
                    answer(&ad, "");
                } else {
                    answer(nullptr, ads ? "No house advertisements: " + error
                                        : std::string("Network error: the request failed"));
                }
            });
        } else {
            ++it;
        }
    }

    // What the viewer's advertisement does with time, and one whose owner is gone.
    if (onScreen_) {
        // The advertisement object is gone, so nobody is left to hear an event and the overlay is
        // removed silently.
        if (onScreen_->showing.alive.expired()) {
            TakeOffScreen(false);
        } else if (onScreen_->showing.kind == Kind::Rewarded && !onScreen_->watched) {
            // Measured from the start time rather than counted down by frame, so uneven frames do
            // not add up to an error. Started at 20.0 and now at 22.3, 2.7 seconds are left and
            // the label reads 3.
            double left = kRewardedSeconds - (now - onScreen_->startedAt);
            if (left <= 1e-9)
                Watched(*onScreen_);
            else
                onScreen_->progress->GetComponent<Text>()->Set(Countdown(left));
        }
    }

    // A banner lives as long as its view is held (the behaviour that asked for it).
    const std::size_t before = banners_.size();
    // The test also destroys the strip; erase_if asks it once per banner, so no strip is destroyed
    // twice.
    std::erase_if(banners_, [](const Banner& b) {
        if (!b.alive.expired()) return false;
        b.strip->Destroy();
        return true;
    });
    if (banners_.size() != before) LayOutBanners(*engine);

    // Only what was queued before this step: an event that queues another delivers it in
    // the next frame, never inside the handler.
    std::vector<std::function<void()>> due;
    // Handlers may call Post while this loop runs. Their events land in the emptied queue_, so the
    // list being walked does not change under it.
    due.swap(queue_);
    for (auto& event : due) event();
}

// `print ad` and the viewer's `ad watch` / `ad close` in scripts.
namespace {
HouseAdNetwork* HouseNetwork() {
    Engine* engine = Engine::CurrentOrNull();
    // Gives null when there is no engine or when the running app uses a different network.
    return engine ? dynamic_cast<HouseAdNetwork*>(&engine->Ads()) : nullptr;
}

// The constant exists for its initializer, which registers the view before any script can ask for
// it.
[[maybe_unused]] const bool printRegistered = ScriptLanguage::AddPrintView(
    {"ad",
     "= ad none, or = ad KIND for the full-screen advertisement on screen (interstitial, "
     "rewarded, appopen)",
     [](ScriptContext&) -> std::optional<std::string> {
         HouseAdNetwork* network = HouseNetwork();
         std::string kind = network ? network->OnScreen() : "";
         return "ad " + (kind.empty() ? std::string("none") : kind);
     }});
}  // namespace
