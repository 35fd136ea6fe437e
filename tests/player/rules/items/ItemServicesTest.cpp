#include <gmock/gmock.h>

#include "core/input/InputManager.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "player/rules/items/ItemServices.h"
#include "tests/support/LeftPlay.h"
#include "tests/support/SessionTest.h"

namespace ember {
namespace {

constexpr const char* SPEND = "/consume/redgem";
constexpr int64_t PAID_GEMS = 100;

/// Paid gems spent through a session in play.
class ItemServicesTest : public SessionTest {
protected:
    ItemServicesTest() {
        MakePopupManagers();
        session.SetIsLoaded(true);
    }

    /// Spends, and answers whether the price was paid and whether the refusal was heard.
    std::pair<bool, bool> Spend() {
        bool isPaid = false;
        bool isRefused = false;
        Await(services->ItemConsumeAsync(
            PAID_GEMS, Decimal(10),
            {.tag = "test", .callback = [&] { isPaid = true; }, .onRefused = [&] { isRefused = true; }}));
        return {isPaid, isRefused};
    }

    std::unique_ptr<ItemServices> services = ItemServices::MakeLive();
};

TEST_F(ItemServicesTest, AnAgreedSpendPaysAndPlayGoesOn) {
    network->Answer(SPEND, R"({"successCode":0})");
    EXPECT_EQ(Spend(), std::pair(true, false));
    EXPECT_TRUE(session.IsLoaded());
    EXPECT_FALSE(InputManager::IsLocked());
}

// The game spent what the server did not take, so play ends; the player reads why before the game closes.
TEST_F(ItemServicesTest, ARefusedSpendEndsPlayWithItsReasonBeforeTheGameCloses) {
    network->Answer(SPEND, R"({"successCode":5})");
    EXPECT_EQ(Spend(), std::pair(false, true));
    EXPECT_TRUE(StepUntil([] { return HasLeftPlayWith(PURCHASE_NOT_CONFIRMED_TEXT); }));
    EXPECT_FALSE(session.IsLoaded());
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_FALSE(Engine::IsQuitRequested()) << "the exit scene's button quits";
}

TEST_F(ItemServicesTest, ABalanceCountedShortIsToldAndPlayGoesOn) {
    network->Answer(SPEND, R"({"successCode":5,"customErrorCode":1000,"currencyKey":100})");
    EXPECT_EQ(Spend(), std::pair(false, true));
    Step();
    EXPECT_NE(Scenes::ActiveName(), "GetOutScene");
    EXPECT_TRUE(session.IsLoaded());
    EXPECT_FALSE(Engine::IsQuitRequested());
}

}  // namespace
}  // namespace ember
