/*
 * Checks what the audit tool keeps when it reads an export, as a single document or as split
 * files. Both ways fill userDataList with one snapshot for a player and userLoginList with the
 * logins, but their rules differ: the single document filters players and appends to the lists,
 * while the split export keeps the banned and replaces the lists. Errors come out while the
 * routines run, not from the call that starts the load.
 */
#include "engine/base/Errors.h"
#include "tests/tools/dev/AuditFixture.h"

namespace ember {
namespace {

using testing::ElementsAre;

class AuditLoadingTest : public AuditFixture {
protected:
    Edit SavedDaysAgo(double days) {
        // Replaces the fixture's default of one hour ago; fractions of a day are allowed, for
        // cases close to the limit.
        return [days](PlayerRecords& player) {
            player.userUploadTimeData.UploadTime =
                TimeManager::ServerTimeTick() - TimeSpan::FromDays(days).Ticks();
        };
    }

    std::vector<std::string> LoadedKeys() const {
        std::vector<std::string> keys;
        for (const auto& data : tool.userDataList) {
            keys.push_back(data->userSubDataInfo.AuthKey.value_or(""));
        }
        return keys;
    }
};

// Seven days without a save is already away, while 6.9 days is not. A name starting with GM_ marks
// the studio's own account, but an empty name is no reason to leave a player out.
TEST_F(AuditLoadingTest, TheSingleDocumentPassesOverTheAwayTheStudiosOwnAndTheBanned) {
    AddPlayer("recent", "Ann", SavedDaysAgo(1.0));
    AddPlayer("away", "Bo", SavedDaysAgo(7.0));
    AddPlayer("almost-away", "Cy", SavedDaysAgo(6.9));
    AddPlayer("studio", "GM_Ember");
    AddPlayer("nameless", "");
    AddPlayer("banned", "Dee");
    cheaters["banned"] = true;
    // A login is stored as JSON text inside the document, like the records of a player.
    logins["recent"] = R"({"UserName":"Ann","LastConnectTime":5,"LoadDataFromServerTimeList":[1,2]})";

    LoadExport();
    EXPECT_THAT(LoadedKeys(), ElementsAre("recent", "almost-away", "nameless"));
    ASSERT_EQ(tool.userLoginList.size(), 1u);
    EXPECT_EQ(tool.userLoginList[0].AuthKey, "recent");
    EXPECT_THAT(tool.userLoginList[0].LoadDataFromServerTimeList, ElementsAre(1, 2));

    tool.LoadDataAll();
    RunRoutines();
    // The three players kept are added once more: 3 + 3 = 6.
    EXPECT_EQ(tool.userDataList.size(), 6u) << "a second load appends";
}

// Players pass through one live manager in turn, so a snapshot must own its data. Otherwise Ann's
// seven of item 102 would vanish or turn up with Bo once he is loaded.
TEST_F(AuditLoadingTest, EachSnapshotKeepsItsOwnPlayerWhenTheNextIsLoaded) {
    AddPlayer("first", "Ann",
              [](PlayerRecords& player) { player.itemMap[102] = {.ItemId = 102, .Count = 7}; });
    AddPlayer("second", "Bo");
    LoadExport();

    ASSERT_EQ(tool.userDataList.size(), 2u);
    EXPECT_EQ(tool.userDataList[0]->userSubDataInfo.UserName, "Ann");
    EXPECT_EQ(tool.userDataList[0]->itemMap.At(102).Count, 7);
    EXPECT_FALSE(tool.userDataList[1]->itemMap.Contains(102));
}

TEST_F(AuditLoadingTest, ASnapshotKeepsWhatTheAuditsReadAndTheLiveStateTheWholePlayer) {
    AddPlayer("ann", "Ann", [](PlayerRecords& player) {
        player.userStatInfo.Level = 40;
        player.userStatInfo.CharacterAwakeMap[PromotionType::RED1] = {.Type = PromotionType::RED1,
                                                                      .Awake = 3};
        player.skillMap[7] = {.SkillId = 7, .Level = 2};
        player.activityLogGroupInfo.AddedTotalItemMap[114] = 50;
    });
    LoadExport();

    ASSERT_EQ(tool.userDataList.size(), 1u);
    // The snapshot is a reduced copy, so an audit that needs another field finds it empty until
    // the snapshot is made to keep it. The manager still holds the whole of the last player
    // loaded, here Ann.
    const DatabaseDataToolUserData& kept = *tool.userDataList[0];
    EXPECT_EQ(kept.userStatInfo.Level, 40);
    EXPECT_EQ(kept.skillMap.At(7).Level, 2);
    EXPECT_EQ(kept.activityLogGroupInfo.AddedTotalItemMap.At(114), 50);
    EXPECT_TRUE(kept.userStatInfo.CharacterAwakeMap.empty()) << "no audit reads the awakenings";
    EXPECT_EQ(user.DatabaseTool_GetUserData().userStatInfo.CharacterAwakeMap.At(PromotionType::RED1).Awake,
              3);
}

TEST_F(AuditLoadingTest, ARecordsTextIsUnescapedWhateverItsEscapesAndSpaces) {
    // The record's quotes written as escapes of their own, and blanks after the record.
    Files::Write(
        InputFolder() + "/data.json",
        R"({"user": {"k": {"sub_data" : "{\u0022UserName\u0022:\u0022\u00c9mile \\\u0022E\\\u0022\u0022,)"
        R"(\u0022AuthKey\u0022:\u0022k\u0022}"  ,
                 "stat": "{\"UserStatInfo\":{\"Level\":12},\"AbilityMap\":{}}"
                 }}})");
    tool.LoadDataAll();
    RunRoutines();

    ASSERT_EQ(tool.userDataList.size(), 1u);
    EXPECT_EQ(tool.userDataList[0]->userSubDataInfo.UserName, "Émile \"E\"");
    EXPECT_EQ(tool.userDataList[0]->userStatInfo.Level, 12);
}

TEST_F(AuditLoadingTest, ADamagedExportEndsTheLoadWithAClearError) {
    AddPlayer("good", "Ann");
    // The number 5 stands where the record's text is expected.
    users["bad"] = JsonObject{{"sub_data", 5}};
    WriteExport();
    tool.LoadDataAll();
    EXPECT_THROW(RunRoutines(), ParseError);
    // The failure must also end the routine, or the next load could not start.
    EXPECT_FALSE(tool.IsBusy());

    // The second kind of damage is a document that breaks off, so not even the list of players can
    // be read.
    Files::Write(InputFolder() + "/data.json", "{\"user\":");
    tool.LoadDataAll();
    EXPECT_THROW(RunRoutines(), ParseError);
}

TEST_F(AuditLoadingTest, TheSplitExportStartsAfreshAndKeepsTheBannedListed) {
    AddPlayer("ann", "Ann");
    AddPlayer("bo", "Bo");
    cheaters["bo"] = true;
    logins["ann"] = R"({"UserName":"Ann","DeviceId":"phone","LastConnectTime":5})";
    logins["bo"] = "not a record";
    WriteSplit("world");

    tool.UserNicknameField = "world";
    // The second run must leave the same two players and one login, not four and two.
    for (int run = 0; run < 2; ++run) {
        tool.LoadDataAllFromFiles();
        RunRoutines();
    }
    EXPECT_THAT(LoadedKeys(), ElementsAre("ann", "bo"));
    // Bo stays among the players here, so the audits need this set to tell that he is banned.
    EXPECT_TRUE(tool.cheatUserSet.contains("bo"));
    ASSERT_EQ(tool.userLoginList.size(), 1u) << "the damaged login file is passed over";
    EXPECT_EQ(tool.userLoginList[0].DeviceId, "phone");
}

TEST_F(AuditLoadingTest, TheSplitExportNeedsAFolderThatExists) {
    AddPlayer("ann", "Ann");
    // A good load comes first, so that the refusal has a list it could wrongly clear.
    LoadExport();
    tool.UserNicknameField = "";
    tool.LoadDataAllFromFiles();
    EXPECT_THROW(RunRoutines(), ArgumentError) << "a refusal, not an empty export";
    EXPECT_EQ(tool.userDataList.size(), 1u) << "the lists stay as they were";

    tool.UserNicknameField = "missing";
    tool.LoadDataAllFromFiles();
    EXPECT_THROW(RunRoutines(), FileError);
}

TEST_F(AuditLoadingTest, ARowShowsItsTextOrElseItsValueGrouped) {
    AddPlayer("ann", "Ann");
    LoadExport();
    // A text of blanks counts as no text, so this row falls back to its value.
    const DatabaseDataToolSlotData plain(tool.userDataList[0], 1234567, "  ");
    const DatabaseDataToolSlotData texted(tool.userDataList[0], 5, "ann 5");
    EXPECT_EQ(DatabaseDataTool::ValueTextOf(plain), "1,234,567");
    EXPECT_EQ(DatabaseDataTool::ValueTextOf(texted), "ann 5");
    // The line is made of the given number, the level, the nickname and the auth key.
    EXPECT_EQ(DatabaseDataTool::DefaultTextOf(3, plain), "3. Lv.1 Ann (ann)");
}

}  // namespace
}  // namespace ember
