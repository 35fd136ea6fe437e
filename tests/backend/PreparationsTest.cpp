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
/// Far longer than a thread that has been given a place takes to see it.
constexpr auto PATIENCE = std::chrono::seconds(10);
constexpr bool SMALL = false;
constexpr bool LARGE = true;

Status StatusOf(Preparations& preparations, int accountId, bool isLarge = SMALL) {
    try {
        preparations.Await(accountId, isLarge);
        return Status::Ok;
    } catch (const Refusal& refusal) {
        return refusal.Answer().status;
    }
}

TEST(PreparationsTest, TwoRunAtOnceAndTheNextWaitsForTheFirstToEnd) {
    Preparations preparations;
    std::optional<Preparations::Turn> first(preparations.Await(1, SMALL));
    const Preparations::Turn second = preparations.Await(2, LARGE);

    std::future<void> third = std::async(std::launch::async, [&] { preparations.Await(3, SMALL); });
    EXPECT_EQ(third.wait_for(SETTLING), std::future_status::timeout);
    first.reset();
    third.get();
}

TEST(PreparationsTest, AnAccountHasOneInAtATimeAndFewWait) {
    Preparations preparations;
    // Declared first, so that the turns below end before the waiting threads are joined.
    std::vector<std::future<void>> waiting;
    const Preparations::Turn first = preparations.Await(1, SMALL);
    const Preparations::Turn second = preparations.Await(2, SMALL);
    EXPECT_EQ(StatusOf(preparations, 1), Status::TooManyRequests);

    for (int account = 3; account < 3 + static_cast<int>(Preparations::MAX_WAITING); ++account) {
        waiting.push_back(
            std::async(std::launch::async, [&preparations, account] { preparations.Await(account, SMALL); }));
    }
    for (const std::future<void>& one : waiting) {
        EXPECT_EQ(one.wait_for(SETTLING), std::future_status::timeout);
    }
    EXPECT_EQ(StatusOf(preparations, 99), Status::Unavailable);
    EXPECT_EQ(StatusOf(preparations, 3), Status::TooManyRequests);
}

// What the uploads hold in memory is bounded by the one large body being read, whatever many accounts send.
TEST(PreparationsTest, OneLargeBodyIsReadAtATimeAndSmallOnesPassThoseThatWait) {
    Preparations preparations;
    std::vector<std::future<void>> waiting;
    std::optional<Preparations::Turn> large(preparations.Await(1, LARGE));
    for (int account = 2; account < 2 + static_cast<int>(Preparations::MAX_WAITING); ++account) {
        waiting.push_back(
            std::async(std::launch::async, [&preparations, account] { preparations.Await(account, LARGE); }));
    }
    for (const std::future<void>& one : waiting) {
        EXPECT_EQ(one.wait_for(SETTLING), std::future_status::timeout);
    }
    EXPECT_EQ(StatusOf(preparations, 98, LARGE), Status::Unavailable);
    EXPECT_EQ(StatusOf(preparations, 99, SMALL), Status::Ok) << "the game's small upload goes past them";

    large.reset();
    for (std::future<void>& one : waiting) {
        one.get();
    }
}

/// A turn that a waiting thread took, kept until the test ends it; none when it was refused.
std::future<std::optional<Preparations::Turn>> Hold(Preparations& preparations, int accountId) {
    return std::async(std::launch::async, [&preparations, accountId]() -> std::optional<Preparations::Turn> {
        try {
            return preparations.Await(accountId, SMALL);
        } catch (const Refusal&) {
            return std::nullopt;
        }
    });
}

/// Accounts that upload again and again cannot keep out one that has had no turn of late: it takes the place
/// of the waiting caller that had the latest turn, and goes before the others.
TEST(PreparationsTest, AnAccountWithoutARecentTurnTakesTheWaitingPlaceOfOneThatHadIt) {
    constexpr int LOOPERS = static_cast<int>(Preparations::MAX_RUNNING + Preparations::MAX_WAITING);
    constexpr int NEWCOMER = 99;
    Preparations preparations;
    std::vector<std::future<std::optional<Preparations::Turn>>> waiting;
    for (int account = 1; account <= LOOPERS; ++account) {
        preparations.Await(account, SMALL);
    }
    std::optional<Preparations::Turn> first(preparations.Await(1, SMALL));
    const Preparations::Turn second = preparations.Await(2, SMALL);
    for (int account = 3; account <= LOOPERS; ++account) {
        waiting.push_back(Hold(preparations, account));
        EXPECT_EQ(waiting.back().wait_for(SETTLING), std::future_status::timeout);
    }

    std::future<std::optional<Preparations::Turn>> newcomer = Hold(preparations, NEWCOMER);
    ASSERT_EQ(newcomer.wait_for(SETTLING), std::future_status::timeout) << "it waits for a place";
    EXPECT_FALSE(waiting.back().get()) << "the looper with the latest turn gives way";
    waiting.pop_back();
    EXPECT_EQ(StatusOf(preparations, LOOPERS), Status::Unavailable) << "nobody waiting had a later turn";

    first.reset();
    const std::optional<Preparations::Turn> newcomersTurn = newcomer.get();
    EXPECT_TRUE(newcomersTurn) << "it goes first";
    for (const auto& one : waiting) {
        EXPECT_EQ(one.wait_for(SETTLING), std::future_status::timeout);
    }
}

TEST(PreparationsTest, ThoseWithoutATurnOfLateGoInTheOrderTheyCame) {
    Preparations preparations;
    std::optional<Preparations::Turn> first(preparations.Await(1, SMALL));
    const Preparations::Turn second = preparations.Await(2, SMALL);
    std::future<std::optional<Preparations::Turn>> earlier = Hold(preparations, 3);
    ASSERT_EQ(earlier.wait_for(SETTLING), std::future_status::timeout);
    std::future<std::optional<Preparations::Turn>> later = Hold(preparations, 4);
    ASSERT_EQ(later.wait_for(SETTLING), std::future_status::timeout);

    first.reset();
    ASSERT_EQ(earlier.wait_for(PATIENCE), std::future_status::ready);
    const std::optional<Preparations::Turn> earliersTurn = earlier.get();
    EXPECT_TRUE(earliersTurn);
    EXPECT_EQ(later.wait_for(SETTLING), std::future_status::timeout);
}

TEST(PreparationsTest, ABodyIsLargeUnlessItsDeclaredLengthIsSmall) {
    EXPECT_FALSE(Preparations::IsLarge(Preparations::LARGE_BODY));
    EXPECT_TRUE(Preparations::IsLarge(Preparations::LARGE_BODY + 1));
    EXPECT_TRUE(Preparations::IsLarge(std::nullopt));
}

}  // namespace
}  // namespace ember::backend
