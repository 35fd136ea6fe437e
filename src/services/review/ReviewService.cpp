/*
 * Holds the installed review service and creates the local one at first use when there is none;
 * the local flows finish without waiting and count their calls.
 */
#include "services/review/ReviewService.h"

#include "engine/base/Resettable.h"

namespace ember {
namespace {

constexpr const char* LOCAL_REVIEW_INFO = "local";

Resettable<std::unique_ptr<ReviewService>> installed;

}  // namespace

ReviewService& ReviewService::Current() {
    if (!*installed) {
        *installed = std::make_unique<LocalReviewService>();
    }
    return **installed;
}

// Destroys the service held before, so references to it must no longer be used.
ReviewService& ReviewService::Install(std::unique_ptr<ReviewService> service) {
    *installed = std::move(service);
    return **installed;
}

Task<ReviewFlow> LocalReviewService::RequestReviewFlow() {
    ++requests;
    co_return ReviewFlow{.resultCode = SUCCESS, .reviewInfo = LOCAL_REVIEW_INFO};
}

Task<> LocalReviewService::LaunchReviewFlow(ReviewFlow /*flow*/) {
    ++launches;
    co_return;
}

}  // namespace ember
