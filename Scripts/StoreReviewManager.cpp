#include "Scripts/StoreReviewManager.h"

#include <memory>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ReviewService.h"
#include "platform/SceneManager.h"

StoreReviewManager* StoreReviewManager::instance = nullptr;

void StoreReviewManager::Describe(ClassBuilder<StoreReviewManager>& c) {
    c.Operation("RequestReview", &StoreReviewManager::RequestReview);
    c.Routine("RequestReviewAndroid", &StoreReviewManager::RequestReviewAndroid);
}
REGISTER_CLASS(StoreReviewManager)

StoreReviewManager* StoreReviewManager::Instance() {
    if (!instance || instance->gameObject().IsDestroyed())
        instance = SceneManager::FindBehaviour<StoreReviewManager>();
    if (!instance)
        instance = &SceneManager::CreateWithBehaviour<StoreReviewManager>("StoreReviewManager");
    if (!instance) Debug::LogError("Not Found StoreReviewManager.");
    return instance;
}

StoreReviewManager::~StoreReviewManager() {
    // A duplicate's destructor must not clear the pointer to the survivor.
    if (instance == this) instance = nullptr;
}

void StoreReviewManager::Awake() {
    // Every load of a scene that holds one adds one more, which stays too and asks again.
    SceneManager::KeepOnLoad(gameObject());
}

void StoreReviewManager::Start() {
    RequestReview();
}

void StoreReviewManager::RequestReview() {
    StartRoutine("RequestReviewAndroid");
}

Routine StoreReviewManager::RequestReviewAndroid() {
    // Step 0: ask for a review flow.
    std::unique_ptr<ReviewManager> manager = Review::CreateManager();
    ReviewFlowRequest request = manager->RequestReviewFlow();
    // The manager and the request are coroutine locals, so they stay alive while the routine is
    // suspended.
    co_await WaitUntil{request.operation};
    // Step 1: a failed request ends here, silently; otherwise launch the flow.
    if (request.operation.errorCode() != static_cast<int>(ReviewErrorCode::NoError)) co_return;
    AsyncOperation launch = manager->LaunchReviewFlow(*request.GetResult());
    co_await WaitUntil{launch};
    // Step 2: done; how the launch went is not examined.
}
