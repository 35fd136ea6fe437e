/*
 * Checks the timed gold and experience buff against a model of the services that the rules ask.
 * The fixture fills the model with a running buff of thirty minutes, and each test either reads
 * the rules at once or changes the model first and updates them. Events gather in services.events,
 * while calls for the icon are counted in the model, so the two can be checked apart.
 */
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/hot_time/HotTimeServices.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Model : HotTimeServices {
    bool isOnline = true;
    std::optional<HotTimeStatus> status;
    int iconShows = 0;

    bool IsNetworkReachable() const override { return isOnline; }
    std::optional<HotTimeStatus> GetHotTimeStatus() const override { return status; }
    void ShowHotTimeIcon() override { ++iconShows; }
};

class HotTimeRulesTest : public PlayerTest {
protected:
    HotTimeRulesTest() {
        model.status = HotTimeStatus{.ActiveHotTime = true,
                                     .ActiveEndTime = services.ServerTimeKstNow().AddMinutes(30),
                                     .GoldBuffValue = 50,
                                     .ExpBuffValue = 20,
                                     .BuffTitle = "Ash",
                                     .AppearanceType = 3};
    }

    // Both references are bound before the constructor body runs, though they stand below it, so
    // the body can already write to model.
    Model& model = services.Install<HotTimeServices, Model>();
    HotTimeRules& hotTime = state.HotTime();
};

TEST_F(HotTimeRulesTest, OnlyGoldAndExperienceAreRaised) {
    EXPECT_EQ(hotTime.GetHottimeBuffStatValue(StatType::GOLD_AMOUNT_UP), 50);
    EXPECT_EQ(hotTime.GetHottimeBuffStatValue(StatType::MOD_EXP_UP), 20);
    EXPECT_EQ(hotTime.GetHottimeBuffStatValue(StatType::ADD_POWER), 0);
    EXPECT_EQ(hotTime.GetRemainHottimeTick(), 30 * TimeSpan::TICKS_PER_MINUTE);
    EXPECT_EQ(hotTime.GetHotTimeRankerName(), "Ash");
    EXPECT_EQ(hotTime.GetHotTimeRankerAppearance(), 3);
}

TEST_F(HotTimeRulesTest, EachChangeOfStateIsToldOnce) {
    hotTime.UpdateHottimeState();
    hotTime.UpdateHottimeState();
    EXPECT_THAT(services.events, ElementsAre(UIEventType::UPDATE_HOTTIME_STATE));
    // The icon is asked for at each update while the buff runs, unlike the event, which marks the
    // change alone.
    EXPECT_EQ(model.iconShows, 2);

    services.Forget();
    // The status stays set and unexpired, so being offline is enough to end the buff and bring its
    // values to 0.
    model.isOnline = false;
    hotTime.UpdateHottimeState();
    EXPECT_THAT(services.events, ElementsAre(UIEventType::UPDATE_HOTTIME_STATE));
    EXPECT_FALSE(hotTime.IsHottimeState());
    EXPECT_EQ(hotTime.GetHottimeBuffStatValue(StatType::GOLD_AMOUNT_UP), 0);
    EXPECT_EQ(hotTime.GetRemainHottimeTick(), 0);
}

TEST_F(HotTimeRulesTest, WithoutAStatusThereIsNoHotTime) {
    model.status.reset();
    hotTime.UpdateHottimeState();
    // The state begins as not running, so an update that finds no status is no change and sends
    // nothing.
    EXPECT_THAT(services.events, IsEmpty());
    EXPECT_EQ(hotTime.GetHottimeBuffStatValue(StatType::MOD_EXP_UP), 0);
    EXPECT_EQ(hotTime.GetHotTimeRankerName(), "");
    EXPECT_EQ(hotTime.GetHotTimeRankerAppearance(), 0);
}

}  // namespace
}  // namespace ember
