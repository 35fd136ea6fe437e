/*
 * Drives the hot-time model through its static calls: a status is handed to Init or fetched by a
 * start request, and the tests then read the cached copy back. The cache is shared static state,
 * so a test that reads it before any Init sees what the fixture leaves, which is no status at all.
 * The remaining tests cover the visit mark, which lives under a key of kind and day, and the
 * contents popup, which reads the same cache through its own service.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "player/UserInfoManager.h"
#include "player/models/hot_time/HotTime.h"
#include "player/rules/contents/ContentsPopupServices.h"
#include "player/rules/stages/StageRules.h"
#include "tests/support/SessionTest.h"
#include "tests/support/Tables.h"

namespace ember::Player {
namespace {

using vantel::HotTimeDto;
using vantel::HottimeType;

/// The hot-time model's cache of the last status, and its daily visit mark.
class HotTimeTest : public SessionTest {
protected:
    HotTimeTest() {
        LoadShippedTables();
        Make<UserInfoManager>();
    }

    // Gold and experience get the same numbers, so one call checks both buffs. The end time and
    // the start counts stay at their defaults, and tests that need them set them on the returned
    // record.
    static HotTimeDto Status(int stageValue, int64_t base, int64_t added) {
        HotTimeDto status;
        status.stageValue = stageValue;
        status.baseGoldBuffValue = base;
        status.addGoldBuffValue = added;
        status.baseExpBuffValue = base;
        status.addExpBuffValue = added;
        return status;
    }
};

TEST_F(HotTimeTest, TheBuffIsTheBasePlusTheWholeHundredthsOfTheStagesAddedValue) {
    const int maxStage = UserInfoManager::Instance().Stages().GetMaxStageValue();
    // Stage 3 must lie within the table, or it would be clamped and the sum below would come out
    // differently.
    ASSERT_GE(maxStage, 3);
    HotTime::Init(Status(3, 100, 50));
    // Stage 3 times 50 is 150, which is one whole hundred; the half is dropped, so 100 + 1 = 101.
    EXPECT_DOUBLE_EQ(HotTime::Cache().GoldBuffValue(), 101);
    EXPECT_DOUBLE_EQ(HotTime::Cache().ExpBuffValue(), 101);

    // A stage past the table's end is clamped to the last one. With a base of 0 and 100 added,
    // each stage is worth exactly 1, so the buff equals the stage.
    HotTime::Init(Status(maxStage + 1000, 0, 100));
    EXPECT_EQ(HotTime::Cache().StageValue(), maxStage);
    EXPECT_DOUBLE_EQ(HotTime::Cache().GoldBuffValue(), maxStage);
}

TEST_F(HotTimeTest, WithoutAnEndTheBuffHasEndedNow) {
    EXPECT_FALSE(HotTime::Cache().CanOpenUi());
    EXPECT_FALSE(HotTime::Cache().ActiveHotTime());
    // With no status held the yes-or-no questions answer false, but a count has no such fallback
    // and throws.
    EXPECT_THROW(static_cast<void>(HotTime::Cache().LimitCount()), Error);
    HotTime::Init(Status(0, 0, 0));
    EXPECT_EQ(HotTime::Cache().ActiveEndTime(), TimeManager::ServerTimeKstNow());
    EXPECT_FALSE(HotTime::Cache().ActiveHotTime());

    HotTimeDto running = Status(0, 0, 0);
    // The server's end is in UTC while the clock here reads Korean time, hence the nine hours
    // taken off: at 12:00 in Korea the text says 03:05, five minutes ahead.
    running.activeEndTime =
        (TimeManager::ServerTimeKstNow() - TimeSpan::FromHours(9) + TimeSpan::FromMinutes(5)).ToString("o");
    HotTime::Init(running);
    EXPECT_TRUE(HotTime::Cache().ActiveHotTime());

    running.activeEndTime = "soon";
    HotTime::Init(running);
    EXPECT_FALSE(HotTime::Cache().ActiveHotTime()) << "an end that cannot be read is none";
}

TEST_F(HotTimeTest, TheVisitMarkHoldsForItsKindAndKoreanDayOnly) {
    HotTime::SetVisitHotTimeToday(HottimeType::StageRank, 1);
    EXPECT_TRUE(HotTime::GetVisitHotTimeToday(HottimeType::StageRank));
    EXPECT_FALSE(HotTime::GetVisitHotTimeToday(HottimeType::Event));
    // The day is part of the key, so yesterday's mark is simply not found and needs no clearing.
    EXPECT_NE(HotTime::GetVisitHotTimeTodayKey(HottimeType::StageRank).find("TYPE:StageRank DAY:"),
              std::string::npos);
    WallClock().Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(HotTime::GetVisitHotTimeToday(HottimeType::StageRank));
}

TEST_F(HotTimeTest, AFailedStartKeepsTheLastStatus) {
    HotTime::Init(Status(0, 7, 0));
    network->Answer("/blessing-event/7/start", R"({"successCode": 3})");
    EXPECT_FALSE(Await(HotTime::HotTimeStartAsync()).IsSuccess());
    EXPECT_EQ(HotTime::Cache().BaseGoldBuffValue(), 7);
    // An answer without a successCode counts as a success and replaces the whole status; 3 starts
    // allowed less 1 used leaves 2.
    network->Answer("/blessing-event/7/start",
                    R"({"baseGoldBuffValue": 9, "limitCount": 3, "usedCount": 1})");
    EXPECT_TRUE(Await(HotTime::HotTimeStartAsync()).IsSuccess());
    ExpectLastSent("POST /blessing-event/7/start", "{}");
    EXPECT_EQ(HotTime::Cache().LeftUsedCount(), 2);
}

TEST_F(HotTimeTest, TheContentsPopupSeesTheHotTimeOnlyWhileStartsAreLeft) {
    const std::unique_ptr<ContentsPopupServices> popups = ContentsPopupServices::MakeLive();
    // Before any status arrives the popup gets a plain false rather than the error that LimitCount
    // raises.
    EXPECT_FALSE(popups->HasHotTimeLeft());
    const struct {
        int used;
        bool left;
    } cases[] = {{2, true}, {3, false}};
    for (const auto& [used, left] : cases) {
        HotTimeDto status = Status(0, 1, 0);
        status.limitCount = 3;
        status.usedCount = used;
        HotTime::Init(status);
        EXPECT_EQ(popups->HasHotTimeLeft(), left) << used;
    }
}

}  // namespace
}  // namespace ember::Player
