#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "backend/framework/Preparations.h"
#include "backend/framework/Refusal.h"

namespace ember::backend {
namespace {

/// Long enough for a waiting thread to have taken a place had it been given one.
constexpr auto SETTLING = std::chrono::milliseconds(100);

Status StatusOf(Preparations& preparations, int accountId) {
    try {
        preparations.Await(accountId);
        return Status::Ok;
    } catch (const Refusal& refusal) {
        return refusal.Answer().status;
    }
}

TEST(PreparationsTest, TwoRunAtOnceAndTheNextWaitsForTheFirstToEnd) {
    Preparations preparations;
    std::optional<Preparations::Turn> first(preparations.Await(1));
    const Preparations::Turn second = preparations.Await(2);

    std::future<void> third = std::async(std::launch::async, [&] { preparations.Await(3); });
    EXPECT_EQ(third.wait_for(SETTLING), std::future_status::timeout);
    first.reset();
    third.get();
}

TEST(PreparationsTest, AnAccountHasOneInAtATimeAndFewWait) {
    Preparations preparations;
    // Declared first, so that the turns below end before the waiting threads are joined.
    std::vector<std::future<void>> waiting;
    const Preparations::Turn first = preparations.Await(1);
    const Preparations::Turn second = preparations.Await(2);
    EXPECT_EQ(StatusOf(preparations, 1), Status::TooManyRequests);

    for (int account = 3; account < 3 + static_cast<int>(Preparations::MAX_WAITING); ++account) {
        waiting.push_back(
            std::async(std::launch::async, [&preparations, account] { preparations.Await(account); }));
    }
    for (const std::future<void>& one : waiting) {
        EXPECT_EQ(one.wait_for(SETTLING), std::future_status::timeout);
    }
    EXPECT_EQ(StatusOf(preparations, 99), Status::Unavailable);
    EXPECT_EQ(StatusOf(preparations, 3), Status::TooManyRequests);
}

}  // namespace
}  // namespace ember::backend
