/*
 * Checks that the bar at the top of the screen mirrors the player's state. The tests change items,
 * experience or level through the user manager, run frames with Step or StepSeconds, and then read
 * the words, the gauge and the flash images from the shown nodes. A change is looked for only
 * after a frame has run, whereas what SetUI fills in is read at once.
 */
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UITopStatusBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr int64_t GEM = 101;

class UITopStatusBarTest : public UITest {
protected:
    // The table rows and the user manager come before the layout, because the bar shows what they
    // hold.
    UITopStatusBarTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "gallery_coin", .Type = ItemType::COST},
                 {.Id = GEM, .ResName = "gallery_gem", .Type = ItemType::COST}});
        // Level 1 asks for 200 experience, the divisor behind the gauge's expected fill.
        PutRows(TableManager::LevelInfoTable(),
                {{.Level = 1, .LevelUpExp = 200}, {.Level = 2, .LevelUpExp = 0}});
        user = Make<UserInfoManager>();
        Show(R"(<Column><UITopStatusBar name="bar"/></Column>)");
        bar = Shown("bar").GetComponent<UITopStatusBar>();
    }

    bool IsFlashing(std::string_view image) { return bar->GetNode().FindDescendant(image)->ActiveSelf(); }
    float ExpFill() { return Shown("ExpGaugeImage").GetComponent<Image>()->FillAmount(); }

    UserInfoManager* user = nullptr;
    UITopStatusBar* bar = nullptr;
};

TEST_F(UITopStatusBarTest, ShowsTheChosenCurrenciesAndHidesTheRest) {
    user->Items().SetItem(GOLD, 9876);
    // The list decides the slots in order: gold takes resValue1, and with no second entry the
    // second slot stays hidden.
    bar->SetUI({}, false, {GOLD});
    EXPECT_EQ(WordsOf("resValue1"), CommonUI::GetCostText(9876));
    EXPECT_FALSE(bar->GetNode().FindDescendant("resValue2")->ActiveSelf());
    EXPECT_EQ(WordsOf("LevelText"), "Lv.1");
}

TEST_F(UITopStatusBarTest, AChangeRedrawsItsCounterAndFlashesThemAllAWhile) {
    bar->SetUI({}, false, {GOLD, GEM});
    user->Items().SetItem(GOLD, 50);
    Step();
    EXPECT_EQ(WordsOf("resValue1"), "50");
    EXPECT_EQ(WordsOf("resValue2"), "0");
    EXPECT_TRUE(IsFlashing("resFlash1"));
    // The gems did not change, yet their slot flashes along with the gold's.
    EXPECT_TRUE(IsFlashing("resFlash2"));
    // Faded, the flashes go, so that the bar is what a fresh one shows.
    StepSeconds(1);
    EXPECT_FALSE(IsFlashing("resFlash1"));
    EXPECT_FALSE(IsFlashing("resFlash2"));
}

TEST_F(UITopStatusBarTest, WithoutEffectsAChangeOnlyRedraws) {
    bar->SetUI({}, false, {GOLD});
    bar->SetIsEffect(false);
    user->Items().SetItem(GOLD, 7);
    Step();
    EXPECT_EQ(WordsOf("resValue1"), "7");
    EXPECT_FALSE(IsFlashing("resFlash1"));
}

TEST_F(UITopStatusBarTest, ExperienceMovesTheGaugeAndTheLevelAndFlashesTheGauge) {
    bar->SetUI({}, false, {});
    Step();
    user->Character().AddExp(Decimal(50), false, LogSourceType::none);
    Step();
    // 50 of the 200 that level 1 needs fill 50 / 200 = 0.25 of the gauge.
    EXPECT_FLOAT_EQ(ExpFill(), 0.25f);
    EXPECT_TRUE(IsFlashing("ExpGaugeEffectTweener"));
    user->Character().SetUserLevel(2);
    Step();
    EXPECT_EQ(WordsOf("LevelText"), "Lv.2");
}

TEST_F(UITopStatusBarTest, ThePortraitCallsWhatTheScreenGave) {
    int taps = 0;
    bar->SetUI([&] { ++taps; }, false, {});
    Tap("CharacterIcon");
    EXPECT_EQ(taps, 1);
}

TEST_F(UITopStatusBarTest, TheBarEqualsItselfFilledAfreshAfterADropASpendAndALevel) {
    // Without the flashes, which the filling and a change play and which run by themselves.
    const auto show = [&]() -> UIStateFollower& {
        bar->SetUI({}, false, {GOLD, GEM});
        bar->SetIsEffect(false);
        // A flash that SetUI started before effects were turned off gets this second to run out.
        StepSeconds(1);
        return *bar;
    };
    const std::function<void()> changes[] = {
        [&] { user->Items().AddItemCount(GOLD, 30, LogSourceType::none); },
        [&] { user->Items().UseItem(GOLD, 10, LogSourceType::none); },
        [&] { user->Character().SetUserLevel(2); },
    };
    // The changes build on one another: the second spends 10 out of the 30 gold that the first one
    // added, so their order matters.
    for (const std::function<void()>& change : changes) {
        ExpectViewFollowsTheState(show, change);
    }
}

}  // namespace
}  // namespace ember
