#include "core/options/OptionManager.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Slider.h"
#include "player/UserInfoManager.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "screens/dungeons/UIOrdealDropItemInfoPopup.h"
#include "screens/hud/UISleepMode.h"
#include "screens/hud/UIViewController.h"
#include "screens/tutorial/UITutorialPanel.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MissionRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/ports/BackKey.h"

namespace ember {
namespace {

constexpr int64_t GOLD = 100;
constexpr int64_t GEM = 101;

class UISleepModeTest : public UITest {
protected:
    UISleepModeTest() {
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = GOLD, .ResName = "icon_gold"}, {.Id = GEM, .ResName = "icon_gold"}});
        Make<UserInfoManager>();
        Show(R"(<UIViewController name="views"/>)");
        Step();
        sleep = &UIViewController::Instance().SleepMode();
    }

    void Drop(int64_t itemId, int count) {
        UIEventManager::Call(UIEventType::EVENT_DROP_ITEM,
                             DropItemEventData{.ItemId = itemId, .ItemCount = count});
    }

    /// The guide of a mission of one type, begun as a tap on the mission bar begins it; null without one.
    UITutorialPanel* StartGuide(TrainingMissionType type) {
        constexpr int64_t MISSION = 1;
        constexpr TextId DESC{917001};
        PutRows(TableManager::TrainingMissionInfoTable(), {{.Id = MISSION,
                                                            .MissionNo = 1,
                                                            .Title = DESC,
                                                            .MissionType = type,
                                                            .Desc = DESC,
                                                            .MissionValue = 5,
                                                            .ShowTutorial = true}});
        UserInfoManager::Instance().TrainingMissions().SetTrainingMission(MISSION, 0);
        auto* tutorial = Show(R"(<UITutorialPanel name="tutorial"/>)")->GetComponent<UITutorialPanel>();
        if (tutorial) {
            tutorial->Show(true);
            Step();
        }
        return tutorial;
    }

    UISleepMode* sleep = nullptr;
};

TEST_F(UISleepModeTest, DropsOfOneItemShareASlotAndANewItemComesLast) {
    sleep->StartSleepMode();
    Drop(GOLD, 5);
    Drop(GEM, 1);
    Drop(GOLD, 7);
    ASSERT_EQ(sleep->DroppedItems().size(), 2u);
    EXPECT_EQ(sleep->DroppedItems()[0].itemId, GOLD);
    EXPECT_EQ(sleep->DroppedItems()[0].count, Decimal(12));
    EXPECT_EQ(sleep->DroppedItems()[1].itemId, GEM);

    sleep->StartSleepMode();
    EXPECT_TRUE(sleep->DroppedItems().empty());
}

TEST_F(UISleepModeTest, AsleepTheStatusBarFollowsTheExperienceWithoutFlashing) {
    PutRows(TableManager::LevelInfoTable(), {{.Level = 1, .LevelUpExp = 100}});
    sleep->StartSleepMode();
    StepSeconds(1);
    UIEventManager::Call(UIEventType::EVENT_UPDATE_EXP, UpdateUserExpEventData{.PrevLevel = 1, .Level = 1});
    Step();
    EXPECT_THROW(Shown("ExpGaugeEffectTweener", &sleep->GetNode()), std::exception)
        << "a flash at each kill would have the still screen drawn again";
}

TEST_F(UISleepModeTest, WhatTheSleepScreenCoversGoesOnUndrawnUntilTheGameWakes) {
    sleep->StartSleepMode();
    sleep->StartSleepMode();
    const Node& panel = *sleep->GetNode().Parent()->ChildrenView().front();
    const CanvasGroup* fade = panel.GetComponent<CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Alpha(), 0);
    EXPECT_TRUE(panel.ActiveInHierarchy()) << "its timers and gauges go on";

    sleep->GetPushSlider().SetValue(1);
    StepSeconds(2);
    EXPECT_EQ(fade->Alpha(), 1);
}

TEST_F(UISleepModeTest, AReleasedSliderWaitsASecondThenSlidesBack) {
    sleep->StartSleepMode();
    sleep->GetPushSlider().SetValue(0.9f);
    sleep->PushPointerUp();
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(sleep->GetPushSlider().Value(), 0.9f);
    StepSeconds(1.5);
    EXPECT_LT(sleep->GetPushSlider().Value(), 0.9f);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(sleep->GetPushSlider().Value(), 0);

    sleep->GetPushSlider().SetValue(0.5f);
    sleep->PushPointerUp();
    StepSeconds(1.5);
    sleep->PushPointerDown();
    const float held = sleep->GetPushSlider().Value();
    StepSeconds(3);
    EXPECT_FLOAT_EQ(sleep->GetPushSlider().Value(), held);
}

TEST_F(UISleepModeTest, EitherSliderAtItsEndWakesTheGame) {
    for (bool isDark : {false, true}) {
        sleep->StartSleepMode();
        if (isDark) {
            sleep->OnHideBtnClick();
        }
        EXPECT_EQ(sleep->IsScreenHided(), isDark);
        EXPECT_TRUE(sleep->IsSleepMode());
        sleep->GetPushSlider().SetValue(1);
        EXPECT_FALSE(sleep->IsSleepMode());
        StepSeconds(1.2);
        EXPECT_FALSE(sleep->ActiveSelf());
    }
}

TEST_F(UISleepModeTest, TenIdleMinutesSleepOnlyWithTheOption) {
    auto* detector = UIViewController::Instance().GetNode().GetComponent<UITouchDetector>();
    ASSERT_NE(detector, nullptr);
    StepSeconds(UITouchDetector::SETUP_SECONDS + 0.1);
    detector->SetNoTouchTime(UITouchDetector::MaxNoTouchTime);
    Step();
    EXPECT_FALSE(sleep->ActiveSelf());

    OptionManager::SetOption(OptionType::TURN_ON_AUTO_SLEEP, 1);
    UIEventManager::Call(UIEventType::UPDATE_AUTO_SLEEP_MODE);
    Step();
    EXPECT_TRUE(sleep->ActiveSelf());
    EXPECT_FALSE(sleep->IsScreenHided());
}

// The sleep screen lies under every screen of the stack and under the guide's dimming, which would hide its
// wake slider: ten idle minutes over one of them leave the game awake, and it sleeps once they are gone.
TEST_F(UISleepModeTest, IdleMinutesOverAScreenOrAGuideLeaveTheGameAwake) {
    auto* detector = UIViewController::Instance().GetNode().GetComponent<UITouchDetector>();
    OptionManager::SetOption(OptionType::TURN_ON_AUTO_SLEEP, 1);
    StepSeconds(UITouchDetector::SETUP_SECONDS + 0.1);
    TrainingMissionRules& training = UserInfoManager::Instance().TrainingMissions();
    const struct {
        const char* cover;
        std::function<void()> put;
        std::function<void()> lift;
    } covers[] = {{"a screen", [] { PushPanel<UIOrdealDropItemInfoPopup>(); }, [] { PopPanel(); }},
                  {"a guide", [&] { training.SetRunTrainingState(true); },
                   [&] { training.SetRunTrainingState(false); }}};
    for (const auto& each : covers) {
        each.put();
        Step();
        detector->SetNoTouchTime(UITouchDetector::MaxNoTouchTime);
        Step();
        EXPECT_FALSE(sleep->ActiveSelf()) << each.cover;

        each.lift();
        Step();
        EXPECT_TRUE(sleep->ActiveSelf()) << each.cover;
        sleep->GetNode().SetActive(false);
    }
}

/// Drawn: shown, and under no fade that hides it.
bool IsDrawn(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const CanvasGroup* fade = at->GetComponent<CanvasGroup>();
        if (!at->ActiveSelf() || (fade && fade->Alpha() <= 0)) {
            return false;
        }
    }
    return true;
}

// The quick menu stays in reach under a mission's card that only tells what to do; sleep started from it
// shows the dark screen whole, with no card over the stage, the time slept and the battery, and no unseen
// Skip to catch a touch. Awake again, the player finds the card as it was.
TEST_F(UISleepModeTest, SleepFromTheMenuIsNotCoveredByAMissionsCard) {
    ASSERT_NE(StartGuide(TrainingMissionType::KILL_MONSTER), nullptr);
    Node& card = Shown("DescRt");
    ASSERT_TRUE(IsDrawn(card));

    sleep->StartSleepMode();
    StepSeconds(1);
    EXPECT_FALSE(IsDrawn(card));
    Tap("skipTutoBtn");
    EXPECT_TRUE(IsTrainingRunning()) << "the hidden Skip took the touch";

    sleep->GetPushSlider().SetValue(1);
    StepSeconds(2);
    ASSERT_FALSE(sleep->ActiveSelf());
    EXPECT_TRUE(IsDrawn(card));
    EXPECT_TRUE(IsTrainingRunning());
}

// The boss button may come while the game sleeps: the guide's highlight of it waits for the wake rather than
// stand over the sleep screen.
TEST_F(UISleepModeTest, ABossButtonShownAsleepIsHighlightedOnlyOnWaking) {
    Node* boss = Show(R"(<SmallButton name="StageBossBtn" text="Boss" active="false"/>)");
    const UITutorialPanel* tutorial = StartGuide(TrainingMissionType::ARRIVE_STAGE);
    ASSERT_NE(tutorial, nullptr);
    sleep->StartSleepMode();
    boss->SetActive(true);
    StepSeconds(1);
    EXPECT_FALSE(tutorial->IsHighlighting());

    sleep->GetPushSlider().SetValue(1);
    StepSeconds(2);
    EXPECT_TRUE(tutorial->IsHighlighting());
}

// A night asleep is counted in frames of a sixtieth of a second: none of them is lost to rounding.
TEST_F(UISleepModeTest, ANightAsleepCountsEveryFrame) {
    sleep->StartSleepMode();
    StepFrameOf(TimeSpan::FromHours(8).TotalSeconds());
    constexpr int TWENTY_MINUTES_OF_FRAMES = 20 * 60 * 60;
    Step(TWENTY_MINUTES_OF_FRAMES);
    StepSeconds(1);
    EXPECT_EQ(WordsOf("SleepTimeText", &sleep->GetNode()), "Asleep for 8h 20m");
}

// The device tells whole percents; their fractions in a float fall a hair short of some of them.
TEST_F(UISleepModeTest, TheBatteryReadsTheDevicesOwnPercent) {
    VirtualDevice& device = Device::Install<VirtualDevice>();
    sleep->StartSleepMode();
    for (const int percent : {53, 59, 100}) {
        device.batteryLevel = static_cast<float>(percent) / 100;
        StepSeconds(1.5);
        EXPECT_EQ(WordsOf("BatteryText", &sleep->GetNode()), "Battery " + std::to_string(percent) + "%");
    }
    device.batteryLevel.reset();
    StepSeconds(1.5);
    EXPECT_EQ(WordsOf("BatteryText", &sleep->GetNode()), "");
}

}  // namespace
}  // namespace ember
