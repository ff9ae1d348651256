#pragma once

#include <vector>

#include "platform/ReviewService.h"

class GameObject;

// The store's review service as the desktop, web and headless builds have it: a flow request
// is answered after kRequestSeconds of game time, and launching the flow puts an in-game
// rating dialog on screen (five stars and "Not now") that completes the launch when a tap
// closes it. With requestsFail every flow request ends in an error instead.
class SimulatedReviewService final : public ReviewService {
  public:
    static constexpr double kRequestSeconds = 0.2;

    explicit SimulatedReviewService(bool requestsFail = false) : requestsFail_(requestsFail) {}

    std::unique_ptr<ReviewManager> CreateManager() override;
    void Update() override;

    void SetRequestsFail(bool fail) { requestsFail_ = fail; }
    bool DialogOnScreen() const { return dialog_ != nullptr; }
    int RequestsMade() const { return requestsMade_; }
    // The player's answer: 1 to 5 stars, or 0 for "Not now". Closes the dialog.
    void Answer(int stars);

    // For the managers.
    ReviewFlowRequest Request();
    AsyncOperation Launch(const PlayReviewInfo& info);

  private:
    struct Pending {
        double due;
        ReviewFlowRequest request;
    };
    bool requestsFail_;
    int requestsMade_ = 0;
    int nextFlow_ = 1;
    std::vector<Pending> pending_;
    GameObject* dialog_ = nullptr;
    AsyncOperation launch_;
    // Launches asked for while the dialog already shows: the store shows one at a time.
    std::vector<AsyncOperation> extraLaunches_;
};
