#pragma once

#include <memory>
#include <optional>

#include "platform/Routine.h"

// The store's in-app review SDK: ask for a review flow, then launch it with what the request
// gave. Both are asynchronous; errorCode() 0 is success.
enum class ReviewErrorCode { NoError = 0, NetworkError = 1, PlayStoreNotFound = 2 };

// What a successful flow request gives, to hand to the launch.
struct PlayReviewInfo {
    int flowId = 0;
};

// A pending flow request: the operation and, once it succeeds, its result.
struct ReviewFlowRequest {
    AsyncOperation operation;
    std::shared_ptr<std::optional<PlayReviewInfo>> result =
        std::make_shared<std::optional<PlayReviewInfo>>();
    std::optional<PlayReviewInfo> GetResult() const { return *result; }
};

class ReviewManager {
  public:
    virtual ~ReviewManager() = default;
    virtual ReviewFlowRequest RequestReviewFlow() = 0;
    virtual AsyncOperation LaunchReviewFlow(const PlayReviewInfo& info) = 0;
};

// The service behind every review manager; once a frame on the main thread it moves its
// pending operations on.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    virtual std::unique_ptr<ReviewManager> CreateManager() = 0;
    virtual void Update() {}
};

namespace Review {
std::unique_ptr<ReviewManager> CreateManager();
}  // namespace Review
