/*
 * Checks the raid boss's stacked health gauge and the warning banner that slows the fight. The
 * fixture loads the shipped data, adds one monster row and shows a gauge; tests give it a health
 * with Init, which also fixes the HP per bar, then move it with SetUI, FillGauge or Shake and read
 * back sprites, fills and words. The banner test watches the global time scale instead.
 */
#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "engine/async/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "player/UserInfoManager.h"
#include "screens/hud/UIBossRaidGaugeBar.h"
#include "screens/hud/UIBossStart.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

constexpr int64_t BOSS_ID = 990201;
// Splits evenly into bars of 1,000 HP, so a full boss stands at bar 5,000,000 with nothing left
// over.
constexpr double RAID_HP = 5'000'000'000;

struct BossGaugeTest : UITest {
    BossGaugeTest() {
        LoadShippedTables();
        LoadShippedTexts();
        Make<UserInfoManager>();
        PutRows(TableManager::MonsterInfoTable(), {{.Id = BOSS_ID}});
        gauge = Templates::RootComponent<UIBossRaidGaugeBar>(Show("<UIBossRaidGaugeBar/>"));
    }

    static std::string SpriteOf(const Ref<Image>& image) { return image->GetSprite().Name(); }

    UIBossRaidGaugeBar* gauge = nullptr;
};

// At full health the front bar has a fill of 0, so the back bar behind it is what makes the gauge
// look full.
TEST_F(BossGaugeTest, AFullRaidBossFillsTheWholeStackAndShowsTheNextColourThrough) {
    gauge->Init(BOSS_ID, RAID_HP, RAID_HP);

    EXPECT_EQ(gauge->FrontHpBarIndex(), 5'000'000);
    EXPECT_EQ(WordsOf("HpBarCountText"), "x5,000,000") << "grouped, as the count runs up";
    EXPECT_FLOAT_EQ(gauge->FrontImage->FillAmount(), 0) << "an exact multiple leaves no remainder";
    EXPECT_TRUE(gauge->BackImage->ActiveSelf());
}

TEST_F(BossGaugeTest, AnEmptyRaidBossShowsTheFirstColourEmptyAndNoBackBar) {
    gauge->Init(BOSS_ID, RAID_HP, RAID_HP);
    // Taken at full health, while there is still a bar behind the front one, to compare with once
    // health is 0.
    const std::string back = SpriteOf(gauge->BackImage);
    gauge->SetUI(0, RAID_HP);

    EXPECT_EQ(SpriteOf(gauge->FrontImage), "ui_gauge_bar_continuous_1");
    EXPECT_FLOAT_EQ(gauge->FrontImage->FillAmount(), 0);
    EXPECT_EQ(SpriteOf(gauge->BackImage), back) << "bar -1 keeps its sprite";
    EXPECT_FALSE(gauge->BackImage->ActiveSelf());
    EXPECT_EQ(WordsOf("HpBarCountText"), "x0");
}

TEST_F(BossGaugeTest, TheBarCountRunsUpInTheSameFormAsItThenStands) {
    gauge->Init(BOSS_ID, RAID_HP, RAID_HP);
    gauge->FillGauge(0, 2, 1);
    // One second in, the count is near half of 5,000,000; the pattern pins only the leading 2 and
    // the grouping, not the exact digits.
    StepSeconds(1);
    const std::string halfway = WordsOf("HpBarCountText");
    EXPECT_THAT(halfway, testing::MatchesRegex("x2,[0-9]{3},[0-9]{3}"));
}

TEST_F(BossGaugeTest, TenColoursGoRoundTheStack) {
    gauge->Init(BOSS_ID, RAID_HP, RAID_HP);
    const double unit = gauge->UnitHpValuePerGaugeBar();
    for (const int bar : {10, 20, 30}) {
        // A started bar counts as a whole one: 9.5 units is bar 10, half full, which wraps round
        // to colour 1, while bar 9 behind it has colour 10.
        gauge->SetUI(unit * (bar - 0.5), RAID_HP);
        EXPECT_EQ(SpriteOf(gauge->FrontImage), "ui_gauge_bar_continuous_1") << bar;
        EXPECT_EQ(SpriteOf(gauge->BackImage), "ui_gauge_bar_continuous_10") << bar;
        EXPECT_NEAR(gauge->FrontImage->FillAmount(), 0.5f, 1e-3f);
    }
}

TEST_F(BossGaugeTest, EmptyingABarRefillsTheTrailingAndBackBars) {
    gauge->Init(BOSS_ID, RAID_HP, RAID_HP);
    const double unit = gauge->UnitHpValuePerGaugeBar();
    gauge->SetUI(unit * 3.5, RAID_HP);
    StepSeconds(1);
    gauge->SetUI(unit * 3.2, RAID_HP);
    EXPECT_LT(gauge->FrontFollowImage->FillAmount(), 1) << "the same bar: it trails on";

    // From 3.2 to 2.5 units the front goes from bar 4 to bar 3. The full fills are read before a
    // frame is stepped, since the next one already eases the trailing bar.
    gauge->SetUI(unit * 2.5, RAID_HP);
    EXPECT_FLOAT_EQ(gauge->FrontFollowImage->FillAmount(), 1);
    EXPECT_FLOAT_EQ(gauge->BackImage->FillAmount(), 1);
    Step();
    EXPECT_LT(gauge->FrontFollowImage->FillAmount(), 1) << "and eases down again";
}

TEST_F(BossGaugeTest, AHiddenGaugeIgnoresChangesButARaidStillLearnsItsBarWorth) {
    gauge->SetActive(false);
    // On a visible gauge 1,000 HP would be bar 1, so the index of 0 below shows that the health
    // was ignored.
    gauge->Init(BOSS_ID, 1000, RAID_HP);

    EXPECT_DOUBLE_EQ(gauge->UnitHpValuePerGaugeBar(),
                     RAID_HP / UIBossRaidGaugeBar::BOSS_RAID_HP_PER_BAR_DIVISOR);
    EXPECT_EQ(gauge->FrontHpBarIndex(), 0);
}

TEST_F(BossGaugeTest, AShakeJittersDiagonallyAndComesToRest) {
    Node& node = gauge->GetNode();
    const Vector2 rest = RectTransform::Of(node).AnchoredPosition();
    const Vector2 jolt{6, 6};
    gauge->Shake(6, 0.1f, 2);
    StepUntil([&] { return RectTransform::Of(node).AnchoredPosition() != rest; });
    EXPECT_EQ(RectTransform::Of(node).AnchoredPosition(), rest + jolt);
    StepUntil([&] { return RectTransform::Of(node).AnchoredPosition() != rest + jolt; });
    EXPECT_EQ(RectTransform::Of(node).AnchoredPosition(), rest - jolt);
    StepSeconds(0.1);
    EXPECT_EQ(RectTransform::Of(node).AnchoredPosition(), rest);
}

TEST_F(BossGaugeTest, TheBannerSlowsTheFightForAMomentAndAlwaysGivesItsSpeedBack) {
    Make<SoundManager>();
    auto* banner = Templates::RootComponent<UIBossStart>(Show("<UIBossStart/>"));
    banner->Show(424242);
    EXPECT_FALSE(banner->ActiveSelf()) << "an unknown boss";
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    banner->Show(BOSS_ID);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), UIBossStart::SLOW_TIME_SCALE);
    banner->Hide();
    EXPECT_FALSE(banner->ActiveSelf());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "cut short, it still restores the speed";

    banner->Show(BOSS_ID);
    // Left alone, the banner must close by itself: StepUntil tells whether that happened.
    EXPECT_TRUE(StepUntil([&] { return !banner->ActiveSelf(); }));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

}  // namespace
}  // namespace ember
