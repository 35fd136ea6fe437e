/*
 * Runs the audits one by one over a world of ordinary players with a few planted among them. A
 * test adds its players, loads the export, calls an audit and then checks the rows in
 * sortedUserDataList or the text file the audit wrote. The compare audits need two steps: an
 * export writes the baseline file, and a later load is measured against it. Audits that read
 * stages or attendance get snapshots made by Snapshot, since the bulk load leaves those records
 * out. The corrections go one step further and upload changed records, which the fixture catches.
 */
#include "engine/base/Errors.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tests/support/Tables.h"
#include "tests/tools/dev/AuditFixture.h"

namespace ember {
namespace {

using enum ActivityType;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// These ids get rows in the fixture's constructor, with grade 6 for the myth ones and grade 5 for
// the plain skill, which must not be counted.
constexpr int64_t MYTH_SKILL = 990001;
constexpr int64_t PLAIN_SKILL = 990002;
constexpr int64_t MYTH_DOLL = 990011;
constexpr int64_t MYTH_EQUIPMENT = 990021;
// The two store items and the faulty equipment have to match the ids that the Thanksgiving audits
// look for, so they cannot be renumbered freely.
constexpr int64_t THANKS_GIVING_SWORD = 8051;
constexpr int64_t THANKS_GIVING_HELMET = 8052;
constexpr int64_t FAULTY_EQUIPMENT = 10563;

/// A world of ordinary players, among whom each test plants those that its audit must find.
class AuditsTest : public AuditFixture {
protected:
    static constexpr int ORDINARY_PLAYERS = 20;

    AuditsTest() {
        PutRows(TableManager::SkillInfoTable(),
                {{.Id = MYTH_SKILL, .Grade = 6}, {.Id = PLAIN_SKILL, .Grade = 5}});
        PutRows(TableManager::DollInfoTable(), {{.Id = MYTH_DOLL, .Grade = 6}});
        PutRows(TableManager::ItemInfoTable(),
                {{.Id = MYTH_EQUIPMENT, .Type = ItemType::WEAPON, .Grade = 6},
                 {.Id = FAULTY_EQUIPMENT, .Type = ItemType::WEAPON, .Grade = 5}});
        for (int i = 0; i < ORDINARY_PLAYERS; ++i) {
            AddPlayer("ordinary" + std::to_string(i), "Player" + std::to_string(i),
                      [i](PlayerRecords& player) {
                          player.userStatInfo.Level = 50 + i;
                          // The third value is the upgrade level. It stays between 0 and 9, so
                          // that a planted upgrade of 10 or 15 stands out; the nicknames differ
                          // too, so that ordinary players share none.
                          player.equipmentMap[i] = {i, MYTH_EQUIPMENT, i % 10, 0};
                      });
        }
    }

    // Gives an edit that sets one activity's total. Such edits can be called inside a larger one
    // to combine them, as each writes its own entry.
    static Edit Logged(ActivityType type, Decimal value) {
        return [type, value](PlayerRecords& player) {
            player.activityLogGroupInfo.ActivityLogMap[type] = {.ActivityType = type, .ActivityValue = value};
        };
    }

    // Sets the total ever gained of an item, which is apart from what the player still holds in
    // itemMap.
    static Edit Gained(int64_t itemId, Decimal amount) {
        return [itemId, amount](PlayerRecords& player) {
            player.activityLogGroupInfo.AddedTotalItemMap[itemId] = amount;
        };
    }

    /// The player with every exported record, as a restore installs them.
    std::shared_ptr<const DatabaseDataToolUserData> Snapshot(const std::string& key) {
        // The manager still holds the player loaded last, so it is emptied before the records go
        // in.
        user.ClearUserData();
        for (const auto& [path, record] : users.At(key).AsObject()) {
            EXPECT_TRUE(user.DatabaseTool_LoadUserDataAllFromJson(path, record.AsString()));
        }
        // A new object is made for each call, so several snapshots can stand side by side although
        // they come from the same manager.
        return std::make_shared<const DatabaseDataToolUserData>(user.DatabaseTool_GetUserData());
    }

    void Reload() {
        // A load of the single document appends, so without clearing, the old snapshots would be
        // audited along with the new.
        tool.userDataList.clear();
        LoadExport();
    }
};

TEST_F(AuditsTest, TheGoldCompareFindsWhatWasGainedSinceTheExportInDrops) {
    AddPlayer("farmer", "Farmer", Logged(ADDED_GOLD_COUNT, 100));
    AddPlayer("cheat", "Cheat", Logged(ADDED_GOLD_COUNT, 100));
    AddPlayer("idle", "Idle", Logged(ADDED_GOLD_COUNT, 30));
    cheaters["cheat"] = true;
    LoadExport();
    tool.ExportUserGoldDataList();
    // The file has a key and an amount on each line. The cheater is left out, and the ordinary
    // players have no gold logged and get no line.
    EXPECT_EQ(Files::Read(Output("user_add_gold_data.txt")), "farmer 100\nidle 30");

    // The farmer gained 850 - 100 = 750, which is expected as 50 drops, one for every 15 gold.
    AddPlayer("farmer", "Farmer", Logged(ADDED_GOLD_COUNT, 850));
    AddPlayer("newcomer", "New", Logged(ADDED_GOLD_COUNT, 999));
    Reload();
    // The newcomer has no line in the baseline and so nothing to be compared with. Running twice
    // shows that the rows are replaced and that the compare does not overwrite its own baseline.
    for (int run = 0; run < 2; ++run) {
        tool.CompareUserGoldData();
        EXPECT_THAT(RowKeys(), ElementsAre("farmer", "idle"));
        EXPECT_EQ(Files::Read(Output("user_gold_diff_data.txt")), "farmer 50\nidle 0");
    }
}

TEST_F(AuditsTest, ACompareOfADamagedFileChangesNoRow) {
    AddPlayer("farmer", "Farmer", Logged(ADDED_GOLD_COUNT, 100));
    LoadExport();
    // Fills the rows first, so that there is something a failed compare could damage.
    tool.OwnedMaxEquipmentUpgradeLevel();
    const size_t rows = tool.sortedUserDataList.size();
    // Three kinds of damage: no content, an amount that is no number, and a key listed twice. The
    // file must be read in full before a row is touched.
    for (const std::string text : {"", "farmer x", "farmer 1\nfarmer 2"}) {
        Files::Write(Output("user_add_gold_data.txt"), text);
        EXPECT_THROW(tool.CompareUserGoldData(), ParseError) << text;
        EXPECT_EQ(tool.sortedUserDataList.size(), rows);
    }
    // A baseline that was not exported is a file error, as distinct from one that cannot be
    // parsed.
    Files::Remove(Output("user_add_briskcoin.txt"));
    EXPECT_THROW(tool.CompareUserBriskCoinData(), FileError);
}

TEST_F(AuditsTest, TheBriskCoinAuditsSumTheFourCoins) {
    // The coins counted are items 114, 115, 120 and 123. Item 125 is not one of them, so its 1000
    // must not show and the sum is 10 + 5 = 15.
    const auto rich = [](PlayerRecords& player) {
        Gained(114, 10)(player);
        Gained(123, 5)(player);
        Gained(125, 1000)(player);
    };
    AddPlayer("rich", "Rich", rich);
    AddPlayer("same", "Same", Gained(115, 40));
    // Neither a cheater nor an upload without a key has a line to be compared by.
    AddPlayer("cheat", "Cheat", Gained(114, 7));
    cheaters["cheat"] = true;
    AddPlayer("keyless", "Keyless", [](PlayerRecords& player) {
        Gained(114, 9)(player);
        player.userSubDataInfo.AuthKey = "";
    });
    LoadExport();
    tool.ExportUserBriskCoinDataList();
    EXPECT_EQ(Files::Read(Output("user_add_briskcoin.txt")), "rich 15\nsame 40");
    // The split export keeps the cheater among the players; the audits still leave it out.
    WriteSplit("world");
    tool.UserNicknameField = "world";
    tool.LoadDataAllFromFiles();
    RunRoutines();
    tool.ExportUserBriskCoinDataList();
    EXPECT_EQ(Files::Read(Output("user_add_briskcoin.txt")), "rich 15\nsame 40");
    tool.OnAddedBriskcoinData();
    // Players who gained none of the coins are not listed, which keeps the twenty ordinary ones
    // out.
    EXPECT_THAT(RowKeys(), ElementsAre("same", "rich", ""));

    AddPlayer("rich", "Rich", [&](PlayerRecords& player) {
        rich(player);
        Gained(120, 100)(player);
    });
    Reload();
    tool.CompareUserBriskCoinData();
    // The sum rose from 15 to 115, so the difference is 100; the other player's 40 did not change.
    EXPECT_THAT(RowKeys(), ElementsAre("rich", "same"));
    EXPECT_THAT(RowValues(), ElementsAre("100", "0"));

    // The listing of what was gained needs no key.
    tool.OnAddedBriskcoinData();
    EXPECT_THAT(RowKeys(), ElementsAre("rich", "same", ""));
    EXPECT_THAT(RowValues(), ElementsAre("115", "40", "9"));
}

// The rows show the red gems added (a), less the parts u, s and o, and the rest is multiplied by
// 2.78. For the spender 900 - 500 - 0 - 100 = 300 gives 834.00, and for the early player 5000 -
// 2750 = 2250 gives 6255.00. Gems still held, item 102, are the o part.
TEST_F(AuditsTest, TheRefundCountsOnlyRedGemsSpent) {
    AddPlayer("spender", "Spender", [](PlayerRecords& player) {
        Logged(ADDED_RED_GEM_COUNT, 900)(player);
        player.userSubDataInfo.IsAdPassActivated = true;
        player.userStatInfo.Level = 100;
        player.itemMap[102] = {.ItemId = 102, .Count = 100};
    });
    AddPlayer("saver", "Saver", [](PlayerRecords& player) {
        Logged(ADDED_RED_GEM_COUNT, 2500)(player);
        // The monthly pass accounts for all 2500 gems, so nothing is left to refund and the saver
        // gets no row.
        player.userSubDataInfo.MonthlyPassBoughtTimeTick = 1;
    });
    AddPlayer("early", "Early", [](PlayerRecords& player) {
        Logged(ADDED_RED_GEM_COUNT, 5000)(player);
        player.userStatInfo.Level = 700;
        player.userSubDataInfo.OpenedSkillSlotIndex = 17;
    });
    LoadExport();
    tool.CalcPureUsedRedgem_220325();

    EXPECT_THAT(RowKeys(), ElementsAre("early", "spender"));
    EXPECT_EQ(tool.sortedUserDataList[0].ValueText, "a: 5000 u: 0 s: 2750 o: 0[return bluegem: 6255.00");
    EXPECT_EQ(tool.sortedUserDataList[1].ValueText, "a: 900 u: 500 s: 0 o: 100[return bluegem: 834.00");
    EXPECT_EQ(Files::Read(DataFolder::Path() + "/return_bluegem_list.txt"), "early,6255.00\nspender,834.00");
}

TEST_F(AuditsTest, ThePerPlayerListsFindThePlantedPlayersFirst) {
    AddPlayer("skills", "Skills", [](PlayerRecords& player) {
        player.skillMap[MYTH_SKILL] = {.SkillId = MYTH_SKILL, .Level = 30};
        // The higher level of the plain skill would win if the grade were not checked.
        player.skillMap[PLAIN_SKILL] = {.SkillId = PLAIN_SKILL, .Level = 99};
    });
    AddPlayer("dolls", "Dolls",
              [](PlayerRecords& player) { player.dollMap[MYTH_DOLL] = {.DollId = MYTH_DOLL, .Level = 4}; });
    AddPlayer("gacha", "Gacha", [](PlayerRecords& player) {
        player.userSubDataInfo.DollGachaLevel = 3;
        player.userSubDataInfo.RuneGachaLevel = 2;
        player.userSubDataInfo.AttackSkillGachaLevel = 1;
    });
    AddPlayer("upgraded", "Upgraded",
              [](PlayerRecords& player) { player.equipmentMap[1] = {1, MYTH_EQUIPMENT, 15, 0}; });
    LoadExport();

    tool.TotalMythSkillLevel();
    EXPECT_EQ(RowKeys().front(), "skills");
    EXPECT_EQ(RowValues().front(), "30");
    tool.OwnedMythDollCount();
    EXPECT_EQ(RowKeys().front(), "dolls");
    // One doll at level 4 gives 4, not 1.
    EXPECT_EQ(RowValues().front(), "4");
    tool.ShowGachaLevel();
    // The value packs the levels into one number so that it can be sorted: their sum 6 comes
    // first, then two digits for a level. Here that reads 6, 00, 03, 02, 01, where 00 is a level
    // the test did not set.
    EXPECT_EQ(RowValues().front(), "600,030,201");
    tool.OwnedMaxEquipmentUpgradeLevel();
    EXPECT_EQ(RowKeys().front(), "upgraded");
    EXPECT_EQ(tool.sortedUserDataList.size(), tool.userDataList.size()) << "every player is listed";
    // Nobody owns this item, so the list ends empty and does not keep the rows of the audit
    // before.
    tool.OnOwnedItemIdBtnClick(987654);
    EXPECT_THAT(tool.sortedUserDataList, IsEmpty());
}

TEST_F(AuditsTest, ThePlayTimeCountsWholeMinutes) {
    const auto played = [](int64_t ticks) {
        return [ticks](PlayerRecords& player) {
            player.achievementMap[AchievementType::ACC_USER_PLAY_TIME] = {
                .AchievementType = AchievementType::ACC_USER_PLAY_TIME, .AchievementValue = ticks};
        };
    };
    // A tick is 100 nanoseconds, so a minute is 600,000,000 ticks; one tick fewer still counts as
    // zero minutes.
    AddPlayer("short", "Short", played(599999999));
    AddPlayer("minute", "Minute", played(600000000));
    LoadExport();
    tool.PlayTimeAchievement();
    EXPECT_THAT(RowKeys(), ElementsAre("minute", "short"));
    EXPECT_THAT(RowValues(), ElementsAre("1", "0"));
}

// Three players of one name make 3 * 2 / 2 = 3 pairs. Upper and lower case are told apart, so
// "twin" matches none of them.
TEST_F(AuditsTest, SharedNicknamesGiveARowForEachPair) {
    AddPlayer("twin1", "Twin");
    AddPlayer("solo", "Solo");
    AddPlayer("twin2", "Twin");
    AddPlayer("lower", "twin");
    AddPlayer("twin3", "Twin");
    LoadExport();
    tool.FindDuplicatedAccount();
    EXPECT_THAT(RowValues(),
                UnorderedElementsAre("Twin. twin1 twin2", "Twin. twin1 twin3", "Twin. twin2 twin3"));
}

// A nickname may be absent or empty. Neither counts as shared, or all the unnamed players would be
// paired with each other.
TEST_F(AuditsTest, PlayersWithoutANicknameShareNone) {
    const auto nameless = [](PlayerRecords& player) { player.userSubDataInfo.UserName.reset(); };
    AddPlayer("unnamed1", "", nameless);
    AddPlayer("unnamed2", "", nameless);
    AddPlayer("blank1", "");
    AddPlayer("blank2", "");
    LoadExport();
    tool.FindDuplicatedAccount();
    EXPECT_THAT(RowValues(), IsEmpty());
}

TEST_F(AuditsTest, OnlyRecentRequestErrorsAreListed) {
    const int64_t now = TimeManager::ServerTimeTick();
    AddPlayer("errors", "Errors", [now](PlayerRecords& player) {
        auto& errors = player.activityLogGroupInfo.FirebaseErrorLogMap;
        // The window is four days and its far end is shut: 3 days and 23 hours is listed, exactly
        // 4 days is not. A time ahead of the server's clock is still listed.
        errors[now - TimeSpan(3, 23, 0, 0).Ticks()] = "recent";
        errors[now - TimeSpan(4, 0, 0, 0).Ticks()] = "old";
        errors[now + TimeSpan::TICKS_PER_HOUR] = "later";
    });
    LoadExport();
    tool.OnRequestFirebaseError();
    EXPECT_THAT(RowValues(), ElementsAre("recent", "later"));
}

TEST_F(AuditsTest, TheEventBoxAuditFindsAttendeesWithoutTheBox) {
    const auto attended = [](PlayerRecords& player) {
        player.attendanceMap[600] = {.AttendanceGroupId = 600, .AttendanceDay = 2};
    };
    AddPlayer("missed", "Missed", attended);
    AddPlayer("received", "Received", [&](PlayerRecords& player) {
        attended(player);
        Logged(ADDED_SPECIAL_EVENT_2022_BOX, 1)(player);
    });
    AddPlayer("banned", "Banned", attended);
    cheaters["banned"] = true;
    LoadExport();
    tool.FindNotRecieve2022EventBox();
    EXPECT_THAT(RowKeys(), IsEmpty()) << "the bulk load reads no attendance";

    // The snapshots go straight into the list, past the filter of the load, so the audit itself
    // must leave the banned player out.
    tool.cheatUserSet.insert("banned");
    tool.userDataList.clear();
    for (const std::string key : {"missed", "received", "banned"}) {
        tool.userDataList.push_back(Snapshot(key));
    }
    tool.FindNotRecieve2022EventBox();
    // The one who received the box is told apart by the logged box count, not by attendance, which
    // all three share.
    EXPECT_THAT(RowKeys(), ElementsAre("missed"));
}

TEST_F(AuditsTest, TheRankingAuditFindsThoseStuckAtTheLastStage) {
    const auto stuck = [](PlayerRecords& player) {
        // Stage level 361 and 1,200,000,000 ticks, two minutes, make up the row's "361 , 2".
        player.achievementMap[AchievementType::MAX_STAGE_LEVEL] = {
            .AchievementType = AchievementType::MAX_STAGE_LEVEL, .AchievementValue = 361};
        player.achievementMap[AchievementType::ACC_USER_PLAY_TIME] = {
            .AchievementType = AchievementType::ACC_USER_PLAY_TIME, .AchievementValue = 1200000000};
    };
    AddPlayer("stuck", "Stuck", stuck);
    AddPlayer("through", "Through", [&](PlayerRecords& player) {
        stuck(player);
        // Having cleared this stage is the only thing that sets the second player apart from the
        // first.
        player.userStageInfo.ClearStageSet.Add(120030081);
    });
    LoadExport();
    tool.OnRankingBtnClick();
    EXPECT_THAT(RowValues(), ElementsAre("361 , 2", "361 , 2")) << "the bulk load reads no stages";

    // With the stage records present, the player who cleared the last stage drops out.
    tool.userDataList = {Snapshot("stuck"), Snapshot("through")};
    tool.OnRankingBtnClick();
    EXPECT_THAT(RowKeys(), ElementsAre("stuck"));
}

TEST_F(AuditsTest, TheMythUpgradeListStartsAtUpgradeTen) {
    AddPlayer("hades", "Hades", [](PlayerRecords& player) {
        // Upgrade 9 lies just below the limit and must not appear; 10 is the first that does. The
        // line gives nickname, auth key, item id and upgrade.
        player.equipmentMap[1] = {1, MYTH_EQUIPMENT, 9, 0};
        player.equipmentMap[2] = {2, MYTH_EQUIPMENT, 10, 0};
    });
    LoadExport();
    tool.ShowHadesBugUser();
    EXPECT_EQ(Files::Read(Output("user_myth_upgrade_11.txt")), "Hades, hades, 990021, 10");
}

TEST_F(AuditsTest, TheThanksGivingCorrectionRemovesTheFaultAndMailsTheBuyers) {
    AddPlayer("buyer", "Buyer", [](PlayerRecords& player) {
        // A buyer of both items gets one line in the log, for the sword, and one entry in the key
        // file.
        player.userSubDataInfo.BuyStoreItemMap[THANKS_GIVING_SWORD] = 2;
        player.userSubDataInfo.BuyStoreItemMap[THANKS_GIVING_HELMET] = 1;
        // The two pieces of faulty equipment differ only in their upgrade: at 6 it is kept, at 7
        // it is removed.
        player.equipmentMap[1] = {1, FAULTY_EQUIPMENT, 6, 0};
        player.equipmentMap[2] = {2, FAULTY_EQUIPMENT, 7, 0};
    });
    AddPlayer("helmet", "Helmet", [](PlayerRecords& player) {
        player.userSubDataInfo.BuyStoreItemMap[THANKS_GIVING_HELMET] = 1;
    });
    LoadExport();
    tool.FindThanksGivingBugUser();
    EXPECT_EQ(
        Files::Read(Output("thanks_giving_day_bug_user_with_full_log.txt")),
        "Buyer, buyer, 빛을 잃은 하데스의 검 개수 , 2\nHelmet, helmet, 빛을 잃은 하데스의 헬멧 개수 , 1\n");
    EXPECT_EQ(Files::Read(Output("thanks_giving_day_bug_user_auth_key.txt")), "buyer\nhelmet");

    // The correction takes its players from the key file written just before, so the search has to
    // run first.
    tool.ProcessThanksGivingBugUser();
    RunRoutines();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].authKey, "buyer");
    // An uploaded record is JSON text, as in the export, and is parsed back to see what would be
    // stored.
    const auto items = Json::Parse<UserItemSaveData>(uploads[0].records.At("item").AsString());
    EXPECT_TRUE(items.equipmentMap.Contains(1));
    EXPECT_FALSE(items.equipmentMap.Contains(2));
}

TEST_F(AuditsTest, TheCorrectionMailsTheBuyersOnlyUntilTheCompensationEnds) {
    struct Case {
        DateTime now;
        std::vector<std::pair<int64_t, int>> mails;
    };
    // The two times lie an hour on either side of midnight between 19 and 20 September 2022.
    // Before it, the sword's count goes out as mail 509 and the helmet's as 510; after it, the
    // record is still uploaded but without mails.
    for (const Case& each :
         {Case{DateTime(2022, 9, 19, 23, 0), {{509, 2}, {510, 1}}}, Case{DateTime(2022, 9, 20, 1, 0), {}}}) {
        // The clock is set before the player is made, because the upload time is reckoned from it.
        TimeManager::SetServerTickByDateTime(each.now);
        uploads.clear();
        AddPlayer("buyer", "Buyer", [](PlayerRecords& player) {
            player.userSubDataInfo.BuyStoreItemMap[THANKS_GIVING_SWORD] = 2;
            player.userSubDataInfo.BuyStoreItemMap[THANKS_GIVING_HELMET] = 1;
        });
        WriteExport();
        // The key file is written by hand, so the correction is tried without the search.
        Files::Write(Output("thanks_giving_day_bug_user_auth_key.txt"), "buyer");
        tool.ProcessThanksGivingBugUser();
        RunRoutines();
        ASSERT_EQ(uploads.size(), 1u);
        std::vector<std::pair<int64_t, int>> mails;
        // The manager still holds the one corrected player, so the mails can be read from it.
        for (const UserMailInfo& mail : user.DatabaseTool_GetUserData().userSubDataInfo.MailInfoList) {
            mails.emplace_back(mail.ItemId, mail.ItemCount.ToInt());
        }
        EXPECT_THAT(mails, ElementsAreArray(each.mails)) << each.now.ToString();
    }
}

TEST_F(AuditsTest, TheOldUserListTakesDecember2022) {
    const auto login = [](const std::string& name, DateTime time) {
        return Json::Write(LastUserLoginInfo{.UserName = name, .LastConnectTime = time.Ticks()});
    };
    // The first and last days of the month both count, and midnight on 1 January is already
    // outside.
    logins["first"] = login("First", DateTime(2022, 12, 1));
    logins["last"] = login("Last", DateTime(2022, 12, 31, 23, 59));
    logins["new"] = login("New", DateTime(2023, 1, 1));
    // A login without a key cannot go into the list of keys, but still appears in the list with
    // nicknames, with nothing before its comma.
    logins[""] = login("Keyless", DateTime(2022, 12, 5));
    LoadExport();
    tool.FindOldUserList();
    EXPECT_EQ(Files::Read(Output("old_user_list.txt")), "first\nlast\n");
    EXPECT_EQ(Files::Read(Output("old_user_list_with_nickname.txt")), "first,First\nlast,Last\n,Keyless");
}

}  // namespace
}  // namespace ember
