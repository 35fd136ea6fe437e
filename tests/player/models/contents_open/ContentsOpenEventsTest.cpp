/*
 * Checks how summon and ranking events from the server become announcements: a flag for each event
 * id and a red dot on the content it belongs to. The model requests the list, looks each event up
 * in the static tables, fetches its picture from the content address and then lights the dot. The
 * fixture supplies small tables, the pictures and a player of high level, while each test supplies
 * the lists. Tests either await the async call or start the popup through the player's rules and
 * step the clock until it has finished.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/json/Json.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SummonEventRows.h"
#include "tests/support/ServerTimes.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using enum ContentsOpenType;

/// The event announcements over their requests, for a player for whom the popups are open.
class ContentsOpenEventsTest : public SessionTest {
protected:
    ContentsOpenEventsTest() {
        LoadShippedTables();
        // The rows are made to meet or miss each other. A rotation's rankingEventId is a position
        // in rankingEventData, not an id: rotation 1 gives position 0, the row with id 40, which
        // content 28 lists. Row 41 is listed by no content, and row 42 has a content but no
        // picture address.
        vantel::VantelStaticData::Get().SetShared(SharedTables({
            {"summonEventData",
             R"([{"id": 1, "activeContentTypes": [1], "renewalThumbnailUrl": "draw.png"},
                 {"id": 2, "activeContentTypes": [1, 6], "renewalThumbnailUrl": "dungeon.png"},
                 {"id": 3, "activeContentTypes": [1], "renewalThumbnailUrl": "missing.png"}])"},
            {"rankingEventRotationData",
             R"([{"id": 0, "rankingEventId": 1}, {"id": 1, "rankingEventId": 0},
                                              {"id": 2, "rankingEventId": 2}])"},
            {"contentsOpenInfo",
             R"([{"id": 26, "eventIds": [7]}, {"id": 28, "eventIds": [40]}, {"id": 47, "eventIds": [42]}])"},
            {"rankingEventData", R"([{"id": 40, "renewalThumbnailUrl": "rune.png"},
                                     {"id": 41, "renewalThumbnailUrl": "nobody.png"},
                                     {"id": 42, "renewalThumbnailUrl": ""}])"},
        }));
        user.DatabaseTool_GetUserData().userStatInfo.Level = 999;
        Settings::Current().contentUrl = CDN_URL;
        // The pictures are answered with the bytes of a real PNG, written to the data folder and
        // read back, so that they can be decoded.
        const std::string path = DataFolder::PathOf("thumbnail.png");
        ImageCodec::SavePng(Bitmap({2, 1}), path);
        for (const char* picture : {"/draw.png", "/dungeon.png", "/rune.png", "/nobody.png"}) {
            network->Answer(CDN_URL + picture, Files::Read(path));
        }
        // Summon row 3 points here: an event whose row exists but whose picture can't be had.
        network->Answer(CDN_URL + "/missing.png", "<html>Not found</html>", 404);
    }

    // The event lasts seven days from its start, so a start of yesterday makes it running and a
    // start of tomorrow makes it not yet begun.
    static vantel::ActiveSummonEventDto SummonEvent(int id, int row, DateTime start) {
        return {.id = id,
                .eventId = row,
                .startedTime = ServerText(start),
                .contentFinishedTime = ServerText(start + TimeSpan::FromDays(7))};
    }

    static bool HasDot(ContentsOpenType type) {
        return ContentsOpen::GetContentsRedDotState(static_cast<int>(type));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    DateTime now = TimeManager::ServerTimeKstNow();
};

TEST_F(ContentsOpenEventsTest, EachSummonEventIsRecordedOnceAndOnlyARunningOneWithItsPictureIsAnnounced) {
    vantel::ResponseGetSummonEvent list;
    // Event 11 is running and has its picture, 12 starts tomorrow, 13 has a picture that is not
    // found, and 14 names row 99, which the tables lack.
    list.activeEvents = {
        SummonEvent(11, 1, now - TimeSpan::FromDays(1)), SummonEvent(12, 1, now + TimeSpan::FromDays(1)),
        SummonEvent(13, 3, now - TimeSpan::FromDays(1)), SummonEvent(14, 99, now - TimeSpan::FromDays(1))};
    network->Answer("/summon-event/", Json::Write(list));

    // This call is not awaited, so the step below gives the list and the pictures time to arrive.
    user.ContentsPopups().ShowSummonEventContentsPopup();
    StepSeconds(1);

    // All four ids are recorded, including those that were not announced.
    for (const int id : {11, 12, 13, 14}) {
        EXPECT_TRUE(user.Flags().GetIsShowSummonEventOpenPopupList(id)) << id;
    }
    EXPECT_TRUE(HasDot(SPECIAL_SUMMON));
    EXPECT_FALSE(HasDot(SPECIAL_DUNGEON));
    ASSERT_NE(ContentsOpen::CachedResponseGetSummonEvent(), nullptr);
    EXPECT_EQ(ContentsOpen::CachedResponseGetSummonEvent()->activeEvents.size(), 4u);
    // The two are draw.png for event 11 and missing.png for event 13; events 12 and 14 drop out
    // before their pictures are asked for.
    EXPECT_EQ(network->Sent(CDN_URL).size(), 2u) << "only the running events with a row are fetched";

    // Put out by hand, so that a second announcement of event 11 would show as a dot lit again.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(SPECIAL_SUMMON), false);
    // Row 2 has the content types 1 and 6. The dot expected for it is the dungeon's and not the
    // summon's, although it shares type 1 with row 1.
    list.activeEvents.push_back(SummonEvent(15, 2, now - TimeSpan::FromDays(1)));
    // The earlier answer was text written from the list of four, so the longer list has to be
    // written out again.
    network->Answer("/summon-event/", Json::Write(list));
    user.ContentsPopups().ShowSummonEventContentsPopup();
    StepSeconds(1);

    EXPECT_FALSE(HasDot(SPECIAL_SUMMON)) << "the events announced before";
    EXPECT_TRUE(HasDot(SPECIAL_DUNGEON)) << "an event with a dungeon";
}

TEST_F(ContentsOpenEventsTest, AListThatCannotBeHadAnnouncesNothingAndLeavesTheEventsForLater) {
    network->Answer("/summon-event/", "", 500);
    network->Answer("/ranking-event/", "", 500);

    Await(ContentsOpen::AsyncShowSummonEventContentsPopup());
    Await(ContentsOpen::AsyncShowRankingEventContentsPopup());

    // No id may be recorded when the list fails, because a recorded event counts as announced and
    // would be passed over once the list can be read.
    EXPECT_TRUE(
        user.DatabaseTool_GetUserData().userSubDataInfo.IsShowSummonEventContentsOpenPopupList.empty());
    EXPECT_TRUE(
        user.DatabaseTool_GetUserData().userSubDataInfo.IsShowRankingEventContentsOpenPopupList.empty());
}

TEST_F(ContentsOpenEventsTest, ARankingEventIsAnnouncedUnderTheContentWhoseRowListsIt) {
    vantel::ResponseGetPlayAbleRankingEvent list;
    // Event 21 goes by rotation 1 to row 40, 22 by rotation 0 to row 41, and 24 by rotation 2 to
    // row 42. Rotation 7 of event 23 is not in the tables.
    for (const auto [id, rotation] : {std::pair{21, 1}, {22, 0}, {23, 7}, {24, 2}}) {
        list.eventList.push_back({.id = id,
                                  .rotationId = rotation,
                                  .startedTime = ServerText(now - TimeSpan::FromDays(1)),
                                  .finishedTime = ServerText(now + TimeSpan::FromDays(1))});
    }
    network->Answer("/ranking-event/", Json::Write(list));
    Await(ContentsOpen::AsyncShowRankingEventContentsPopup());

    // Events 22 and 23 are recorded too, although they lead to no content and light no dot.
    for (const int id : {21, 22, 23, 24}) {
        EXPECT_TRUE(user.Flags().GetIsShowRankingEventOpenPopupList(id)) << id;
    }
    EXPECT_TRUE(HasDot(SUMMON_RUNE));
    EXPECT_TRUE(HasDot(RANKING_NEW_STAGE)) << "an event without a picture keeps the drawn banner";
    for (const ContentsOpenType other : {SUMMON_SKILL, SUMMON_DOLL, RANKING_EGODUNGEON, RANKING_SOULTOWER}) {
        EXPECT_FALSE(HasDot(other)) << static_cast<int>(other);
    }
}

TEST_F(ContentsOpenEventsTest, EveryShippedEventIsAnnouncedUnderAContentInService) {
    // Replaces the fixture's small tables with the shipped ones, and has to come before the rows
    // are read below.
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    const vantel::SharedStaticDataWrapper& data = SharedData();
    vantel::ResponseGetSummonEvent summons;
    for (const vantel::SummonEventData& row : data.summonEventData) {
        // Summon ids start from 100 and ranking ids from 200; each event needs an id of its own,
        // since the flags are kept by id.
        summons.activeEvents.push_back(SummonEvent(100 + row.id, row.id, now - TimeSpan::FromDays(1)));
    }
    vantel::ResponseGetPlayAbleRankingEvent rankings;
    for (int rotation = 0; rotation < static_cast<int>(data.rankingEventRotationData.size()); ++rotation) {
        rankings.eventList.push_back({.id = 200 + rotation,
                                      .rotationId = rotation,
                                      .startedTime = ServerText(now - TimeSpan::FromDays(1)),
                                      .finishedTime = ServerText(now + TimeSpan::FromDays(1))});
    }
    network->Answer("/summon-event/", Json::Write(summons));
    network->Answer("/ranking-event/", Json::Write(rankings));

    Await(ContentsOpen::AsyncShowSummonEventContentsPopup());
    Await(ContentsOpen::AsyncShowRankingEventContentsPopup());

    // The popup shows only the entries whose content row is in service.
    for (const ContentsOpenType kind : {SPECIAL_DUNGEON, SPECIAL_SUMMON, RANKING_NEW_STAGE}) {
        const vantel::ContentsOpenInfo* row = ContentsOpen::GetContentsInfo(static_cast<int>(kind));
        // The row is tested for null before isService is read, so a content missing from the
        // tables fails the check instead of crashing.
        EXPECT_TRUE(HasDot(kind) && row && row->isService) << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace ember
