#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace ember {

/// The platform's answer to a request for a review flow.
struct ReviewFlow {
    /// 0 when the flow can be launched; 1 to 3 for the service's failures.
    int resultCode = 0;
    /// What the launch needs, as the platform gave it.
    std::string reviewInfo;
};

/// The platform's in-app review: the store's rating sheet, shown inside the game.
class ReviewService {
public:
    static constexpr int SUCCESS = 0;

    virtual ~ReviewService() = default;

    /// The one that is installed; the local stand-in until another is.
    static ReviewService& Current();

    template <class T>
    static T& Install() {
        return static_cast<T&>(Install(std::make_unique<T>()));
    }

    virtual Task<ReviewFlow> RequestReviewFlow() = 0;
    virtual Task<> LaunchReviewFlow(ReviewFlow flow) = 0;

private:
    static ReviewService& Install(std::unique_ptr<ReviewService> service);
};

/// A desktop has no store to rate the game in: each flow is granted, and its launches are only counted.
class LocalReviewService : public ReviewService {
public:
    Task<ReviewFlow> RequestReviewFlow() override;
    Task<> LaunchReviewFlow(ReviewFlow flow) override;

    int requests = 0;
    int launches = 0;
};

}  // namespace ember
