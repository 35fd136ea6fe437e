/*
 * Shows real red dot widgets and checks which of them light when one leaf of the tree is on. The
 * fixture leaves a single raid to play, builds the tree, and each check then shows one dot, lets
 * frames pass and reads its state. Light must travel from a leaf up to its parents, without
 * reaching its siblings or other branches.
 */
#include "core/options/OptionType.h"
#include "core/time/TimeManager.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/red_dots/ReddotRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/ContentsRows.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using enum ReddotType;

// A dot is read only after this many frames, which gives the shown widget time to take up its
// state.
constexpr int SETTLING_FRAMES = 40;
constexpr int64_t LATE_STAGE = 10999999;

class ReddotTreeTest : public UITest {
protected:
    ReddotTreeTest() {
        vantel::VantelStaticData::Get().SetShared(sharedTables);
        LoadShippedTables();
        LoadShippedTexts();
        TimeManager::SetServerTickByDateTime(DateTime(2030, 3, 10, 12, 0, 0));
        services.options[OptionType::TURN_ON_REDDOT_SYSTEM] = 1;
        state.Records().userStageInfo.LastAdventureStageId = LATE_STAGE;
        state.Contents().SetContentsLockData(vantel::ContentsLock{});

        // Only the third raid is left to play today.
        UserSubInfo& info = state.Records().userSubDataInfo;
        for (double* score : {&info.TodayBossRaidScore, &info.TodayBossRaidScore2, &info.TodayBossRaidScore4,
                              &info.TodayBossRaidScore5, &info.TodayBossRaidScore6}) {
            *score = 1;
        }
        // Built last, once the options, stage and scores that the leaves depend on are in place.
        state.Reddots().BuildReddotTree();
    }

    // Puts a new dot on screen from markup on each call, so one check does not reuse the widget of
    // another.
    bool IsOn(ReddotType type) {
        const UIReddot& dot =
            *Show(Format(R"(<RedDot type="{0}"/>)", EnumName(type)))->GetComponent<UIReddot>();
        Step(SETTLING_FRAMES);
        return dot.IsRedDotOn();
    }

    std::shared_ptr<vantel::SharedStaticDataWrapper> sharedTables = SharedTables();
    PlayerState state{std::make_unique<RecordingServices>()};
    // Declared after the state, which owns the services; the cast holds because the line above
    // creates exactly this type.
    RecordingServices& services = static_cast<RecordingServices&>(state.Services());
};

TEST_F(ReddotTreeTest, ALeafLightsEachParentAboveItAndNoOther) {
    EXPECT_TRUE(IsOn(CAN_START_RAID_3));
    // Raid 3 is lit, so the group above it and the button above that group light as well.
    EXPECT_TRUE(IsOn(CAN_START_RAID));
    EXPECT_TRUE(IsOn(RAID_BTN));
    // Raid 1 has a score for today and stays dark although its sibling lights their common parent.
    EXPECT_FALSE(IsOn(CAN_START_RAID_1));
    EXPECT_FALSE(IsOn(SOUL_EGO_BTN));
}

TEST_F(ReddotTreeTest, ADotOutsideTheTreeLightsNoParent) {
    // Set after the tree was built, so the dot has to read the list when it is shown.
    state.Records().newAppearanceList = {3};

    EXPECT_TRUE(IsOn(NEW_APPEARANCE));
    EXPECT_FALSE(IsOn(ORB_BTN));
    EXPECT_FALSE(IsOn(SOUL_EGO_BTN));
}

}  // namespace
}  // namespace ember
