/*
 * Checks what becomes of a red gem spend that the backend has paid while the game never handled
 * the answer. The lost spend is kept as pending and sent directly, and a later spend through
 * RequestItemConsume has to get it given back, once. The cases compare the backend's own count
 * with plain sums, so each call is followed by a Settle before the count is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/LocalBackend.h"
#include "backend/common/Currencies.h"
#include "engine/platform/Encoding.h"
#include "player/UserInfoManager.h"
#include "player/ports/ItemSpending.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/items/PendingCurrencyCalls.h"
#include "session/QXVantelManager.h"
#include "session/currency/CurrencyCalls.h"
#include "tables/GameVariables.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

constexpr int64_t RED_GEMS = 100;
constexpr int LOST_PRICE = 10;
constexpr int NEXT_PRICE = 5;

/// The server pays the spend, and its answer never reaches the game, which goes on.
Task<> SpendLosingTheAnswer(vantel::PendingSpend spend) {
    // Kept before it is sent, so that a record of the spend exists whatever becomes of the call.
    // Nothing here takes the record out again, which is what leaves it for the next call to find.
    // The Sending guard lives until this coroutine ends, and so covers the whole wait for the
    // answer.
    PendingCurrencyCalls::Keep(spend);
    const PendingCurrencyCalls::Sending sending(spend.spendId);
    (void)co_await QXVantelManager::Instance().Of<CurrencyCalls>().SpendAsync(spend);
}

/// A spend whose answer was lost while the game went on is given back as soon as the server answers
/// again, without waiting for the next start, and a spend still on the wire is left to its sender.
class PendingCurrencyCallsTest : public testing::Test {
protected:
    double ServerRedGems() {
        const int character = QXVantelManager::Instance().CharacterId();
        // Stays 0 when the character has no row for the gems.
        double held = 0;
        world->GetDriver().Backend()->Operate([&](backend::Context& context) {
            for (const vantel::CurrencyKeyValue& currency :
                 backend::Currencies::Of(context, character).list) {
                if (currency.key == GameVariables::GemItemId) {
                    held = currency.value;
                }
            }
        });
        return held;
    }

    std::unique_ptr<RefusalWorld> world = std::make_unique<RefusalWorld>();
};

TEST_F(PendingCurrencyCallsTest, ALostSpendIsGivenBackOnceTheServerAnswersAgain) {
    RefusalWorld::GiveCounted(GameVariables::GemItemId, RED_GEMS);
    const vantel::PendingSpend lost{.spendId = Encoding::NewUuid(),
                                    .characterId = QXVantelManager::Instance().CharacterId(),
                                    .key = GameVariables::GemItemId,
                                    .amount = LOST_PRICE,
                                    .tag = "test"};
    (void)SpendLosingTheAnswer(lost);
    world->Settle();
    // 100 - 10 = 90: the payment has to be seen here, or the later sums would also hold if the
    // lost spend had never arrived.
    ASSERT_EQ(ServerRedGems(), RED_GEMS - LOST_PRICE) << "the server paid it";

    const Task<vantel::ResponseBase> second =
        RequestItemConsume(GameVariables::GemItemId, NEXT_PRICE, 0, false, "test");
    world->Settle();
    // 100 - 10 + 10 - 5 = 95. Without the giving back it would be 85.
    EXPECT_EQ(ServerRedGems(), RED_GEMS - NEXT_PRICE) << "only the lost spend is given back";
    EXPECT_TRUE(PendingCurrencyCalls::Spends().empty());

    const Task<vantel::ResponseBase> third =
        RequestItemConsume(GameVariables::GemItemId, NEXT_PRICE, 0, false, "test");
    world->Settle();
    EXPECT_EQ(third.Result().successCode, 0);
    // 95 - 5 = 90. A second giving back of the lost 10 would show as 100.
    EXPECT_EQ(ServerRedGems(), RED_GEMS - 2 * NEXT_PRICE) << "given back once";
}

TEST_F(PendingCurrencyCallsTest, ATaggedSpendPastWhatTheServersCountHoldsIsRefusedAndTakesNothing) {
    // Above 2'147'483'647, the most that a signed 32-bit number holds. The player is given just as
    // much, so the refusal cannot come from holding too little.
    constexpr int64_t HUGE_PRICE = int64_t{3'000'000'000};
    RefusalWorld::GiveCounted(GameVariables::GemItemId, HUGE_PRICE);
    const Decimal before = RefusalWorld::Held(GameVariables::GemItemId);
    EXPECT_FALSE(UserInfoManager::Instance().Items().UseItem(GameVariables::GemItemId, Decimal(HUGE_PRICE),
                                                             LogSourceType::none, {.tag = "test"}));
    world->Settle();
    EXPECT_EQ(RefusalWorld::Held(GameVariables::GemItemId), before);
    EXPECT_EQ(ServerRedGems(), static_cast<double>(HUGE_PRICE));
}

}  // namespace
}  // namespace ember
