/*
 * Plays the store's rating flow inside the game, on game time. A request waits in a queue until
 * Update finds it due and completes it with a result or an error, so nothing is answered unless
 * Update keeps being called. A launch builds a dialog whose buttons call Answer, which closes it
 * and completes that launch together with those that arrived while it was showing.
 */
#include "engine/services/SimulatedReviewService.h"

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/services/OverlayUi.h"
#include "platform/BackGestureTarget.h"
#include "platform/GameObject.h"

namespace {
// Forwards to the service and keeps no state, so all managers share one queue and one dialog, and
// none may outlive the service.
class SimulatedReviewManager final : public ReviewManager {
  public:
    explicit SimulatedReviewManager(SimulatedReviewService& service) : service_(service) {}
    ReviewFlowRequest RequestReviewFlow() override { return service_.Request(); }
    AsyncOperation LaunchReviewFlow(const PlayReviewInfo& info) override {
        return service_.Launch(info);
    }

  private:
    SimulatedReviewService& service_;
};

using OverlayUi::Paint;
}  // namespace

std::unique_ptr<ReviewManager> SimulatedReviewService::CreateManager() {
    return std::make_unique<SimulatedReviewManager>(*this);
}

// The queue and the caller each hold a copy of the request, and Update completes the queued one:
// this relies on the copies sharing their operation and result. Asked at 10.0, it falls due at
// 10.2.
ReviewFlowRequest SimulatedReviewService::Request() {
    ++requestsMade_;
    ReviewFlowRequest request;
    pending_.push_back({Engine::Current().Now() + kRequestSeconds, request});
    return request;
}

AsyncOperation SimulatedReviewService::Launch(const PlayReviewInfo&) {
    AsyncOperation launch;
    if (dialog_) {
        extraLaunches_.push_back(launch);
        return launch;
    }
    launch_ = launch;
    Engine& engine = Engine::Current();
    GameObject& root = OverlayUi::Root(engine, "RatingDialog", 1100);
    OverlayUi::Fill(root, "Shade", Paint("Veil"));
    GameObject& panel = OverlayUi::PictureBox(
        root, "Panel", {{0.5f, 0.5f}, {0.0f, 0.0f}, {340.0f, 260.0f}}, Picture{"Paper"}, true);
    OverlayUi::Label(panel, "Question", {{0.5f, 1.0f}, {0.0f, -20.0f}, {320.0f, 36.0f}},
                     Tr("Enjoying Hearthside?"), 24.0f, Paint("Ink"));
    OverlayUi::Label(panel, "Ask", {{0.5f, 1.0f}, {0.0f, -60.0f}, {320.0f, 28.0f}},
                     Tr("Tap a star to rate it on the store."), 16.0f, Paint("Ink"));
    for (int star = 1; star <= 5; ++star) {
        // Centres run from -128 to 128 in steps of 64; at 56 wide, the stars leave gaps of 8 and
        // span 312 of the panel's 340.
        float x = -128.0f + 64.0f * static_cast<float>(star - 1);
        OverlayUi::Button(panel, "Star" + std::to_string(star),
                          {{0.5f, 0.5f}, {x, -10.0f}, {56.0f, 56.0f}}, Picture{"ButtonQuiet"},
                          Tr("\u2605"), 34.0f, Paint("AmberLight"), [this, star] { Answer(star); });
    }
    OverlayUi::Button(panel, "NotNow", {{0.5f, 0.0f}, {0.0f, 16.0f}, {160.0f, 52.0f}},
                      Picture{"ButtonQuiet"}, Tr("Not now"), 18.0f, Paint("Cream"),
                      [this] { Answer(0); })
        .AddComponent<BackGestureTarget>();
    dialog_ = &root;
    return launch;
}

// The launch completes with 0 whatever the player chose; the star count goes only to the log.
// Without a dialog the call does nothing, so a repeated answer is ignored.
void SimulatedReviewService::Answer(int stars) {
    if (!dialog_) return;
    dialog_->Destroy();
    dialog_ = nullptr;
    Engine::Current().Log(LogLevel::Info, stars > 0 ? "review: " + std::to_string(stars) + " stars"
                                                    : std::string("review: not now"));
    launch_.Complete(0);
    for (auto& extra : extraLaunches_) extra.Complete(0);
    extraLaunches_.clear();
}

void SimulatedReviewService::Update() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    const double now = engine->Now();
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The small tolerance lets a clock summed from frame steps, and so a hair under the due
        // time, still count as due in this frame.
        if (it->due > now + 1e-9) {
            ++it;
            continue;
        }
        if (requestsFail_) {
            it->request.operation.Complete(static_cast<int>(ReviewErrorCode::NetworkError));
        } else {
            *it->request.result = PlayReviewInfo{nextFlow_++};
            // Completed only after the result is filled in, so whoever is waiting finds the info
            // there.
            it->request.operation.Complete(0);
        }
        it = pending_.erase(it);
    }
}
