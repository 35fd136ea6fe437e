#include "backend/common/Progress.h"
#include "backend/common/Rankings.h"
#include "backend/common/Saves.h"
#include "backend/routes/Accounts.h"
#include "core/save/Compresson.h"
#include "engine/base/Clock.h"
#include "engine/platform/Encoding.h"
#include "player/records/PlayerRecords.h"
#include "sdk/cloud/account/AccountRequests.h"
#include "sdk/cloud/ranking/RankingRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "tests/support/BackendTest.h"

namespace ember::backend {
namespace {

using namespace vantel;

/// An item table as the game writes it, plain.
constexpr const char* ITEMS =
    R"({"ExchangeItemList":[],"ItemMap":{},"EquipmentMap":{},"EquippedEquipmentMap":{},"CollectionMap":{}})";

/// A stat table as the game writes it, plain.
constexpr const char* STAT = R"({"AbilityMap":{},"Level":1})";

/// The table with padding that its reader passes over, so that it unpacks to that many bytes more.
std::string PaddedJson(std::string_view table, size_t bytes) {
    const bool isEmpty = table == "{}";
    return std::string(table.substr(0, table.size() - 1)) + (isEmpty ? "" : ",") + R"("padding":")" +
           std::string(bytes, 'x') + "\"}";
}

std::string Padded(std::string_view table, size_t bytes) {
    return Compresson::CompressString(PaddedJson(table, bytes));
}

class BackendSavesTest : public BackendTest {
protected:
    /// The code of the refusal, or 0.
    int Upload(SaveRequests& save, const std::string& key, const std::string& value) {
        const Vantel409Exception outcome = Await(save.RequestPutUserDataString({key}, {value}, {}));
        return outcome.error ? outcome.error->code : 0;
    }

    /// As a game does that has just started: it reads, and then writes. The code of the refusal, or 0.
    int Save(const TestPlayer& player, const std::string& key, const std::string& value) {
        SaveRequests& save = CloudOf(player).Save();
        Await(save.LoadUserData(key, {}));
        return Upload(save, key, value);
    }

    void Store(const TestPlayer& player, const std::string& key, const std::string& json) {
        EXPECT_EQ(Save(player, key, Compresson::CompressString(json)), 0) << key;
    }

    void ReachStage(const TestPlayer& player, int64_t stage) {
        decltype(PlayerRecords::achievementMap) achievements;
        achievements[AchievementType::MAX_STAGE_LEVEL].AchievementValue = stage;
        Store(player, "achievement", Json::Write(achievements));
    }

    /// The tables of the character's view by their keys, as the game reads them.
    JsonObject ViewOf(const TestPlayer& viewer, const TestPlayer& viewed) {
        const JsonValue view = Await(CloudOf(viewer).Save().LoadEnemyUserDataAll(viewed.characterId, 0, {}));
        JsonObject tables =
            JsonValue::Parse(Compresson::DecompressString(view.At("data").AsString())).AsObject();
        for (auto& [key, table] : tables) {
            std::string json;
            Compresson::CheckBase64AndDecompress(table.AsString(), json);
            table = json;
        }
        return tables;
    }

    /// As a version stored them that measured no table: kept as they came, and nothing made of them yet.
    void StoreOlder(const TestPlayer& player,
                    const std::vector<std::pair<std::string, std::string>>& tables) {
        backend->Operate([&](Context& context) {
            for (const auto& [key, json] : tables) {
                context.db.Run(
                    "REPLACE INTO save_tables (character, key, value, is_checked) VALUES (?, ?, ?, 1)",
                    {player.characterId, key, Compresson::CompressString(json)});
            }
            context.db.Run("UPDATE save_tables SET json_bytes = NULL, shown = NULL, brief = NULL");
        });
    }

    std::vector<std::string> ShownKeys(const TestPlayer& viewer, const TestPlayer& viewed) {
        std::vector<std::string> keys;
        for (const auto& [key, table] : ViewOf(viewer, viewed)) {
            keys.push_back(key);
        }
        return keys;
    }

    ResponseGetUserData ReadHead(SaveRequests& save) {
        return Await(save.RequestGetUserDataAll({})).As<ResponseGetUserData>();
    }

    const TestPlayer ann = SignUp("ann");
    const TestPlayer bob = SignUp("bob");
};

TEST_F(BackendSavesTest, ADeviceCannotOverwriteWhatAnotherHasSavedSince) {
    Store(ann, "stat", R"({"AbilityMap":{},"Level":1})");
    const ResponseGetUserData seenByBoth = ReadHead(CloudOf(ann).Save());
    Store(LogIn("ann"), "stat", R"({"AbilityMap":{},"Level":2})");

    SaveRequests& stale = CloudOf(ann).Save();
    stale.ResetSaveCount(seenByBoth.integratedSaveCount, seenByBoth.saveToken);
    EXPECT_EQ(Upload(stale, "stat", "stale"), 409);
    EXPECT_EQ(Upload(stale, "stat", "stale, with a higher count"), 409);
    EXPECT_EQ(Upload(CloudOf(ann).Save(), "stat", "without having read"), 409);

    const JsonValue stored = Await(CloudOf(ann).Save().LoadUserData("stat", {}));
    EXPECT_EQ(Compresson::DecompressString(stored.AsString()), R"({"AbilityMap":{},"Level":2})");
}

TEST_F(BackendSavesTest, ALostAnswerDoesNotLockTheSaveButAReplayIsRefused) {
    SaveRequests& save = CloudOf(ann).Save();
    EXPECT_EQ(Upload(save, "stat", R"({"AbilityMap":{},"Level":1})"), 0);
    const ResponseGetUserData old = ReadHead(save);

    backend->PlannedFaults().Drop("/string");
    EXPECT_ANY_THROW(Upload(save, "stat", R"({"AbilityMap":{},"Level":2})"));
    EXPECT_EQ(Upload(save, "stat", R"({"AbilityMap":{},"Level":3})"), 0);

    save.ResetSaveCount(old.integratedSaveCount, old.saveToken);
    EXPECT_EQ(Upload(save, "stat", "replayed"), 409);
    EXPECT_EQ(Await(save.LoadUserData("stat", {})), JsonValue(R"({"AbilityMap":{},"Level":3})"));
}

TEST_F(BackendSavesTest, AnotherPlayerSeesOnlyWhatASheetOrAFightReads) {
    Store(ann, "sub_data",
          R"({"UserName":"Ann","AuthKey":"ann","LinkedPlatform":2,"BuyStoreItemMap":{"7":1},)"
          R"("MonthlyPassBoughtTimeTick":638000000000000000})");
    Store(ann, "purchase_log", R"([{"orderId":"GPA.1","purchaseToken":"secret"}])");
    Store(ann, "report_history", R"([{}])");
    Store(ann, "chat_block", R"({"dataMap":{"2":{}}})");
    SaveRequests& own = CloudOf(ann).Save();
    Await(own.LoadUserDataAll({}));
    EXPECT_EQ(Upload(own, "etc", R"({"AuthKey":"ann"})"), 0);
    EXPECT_EQ(Upload(own, "item", ITEMS), 0);
    // A table must be of a kind that the game saves, and read as its record.
    EXPECT_EQ(Upload(own, "damaged", R"({"AuthKey":"ann"})"), 400);
    EXPECT_EQ(Upload(own, "stat", R"({"AuthKey":"ann")"), 400);
    EXPECT_EQ(Upload(own, "stat", R"({"Level":"seven"})"), 400);
    // The name is the one the server holds, which a save uploaded before the change does not know.
    ASSERT_FALSE(Await(CloudOf(ann).Of<AccountRequests>().RequestPutNickname("Annika", {})).error);

    const JsonValue view = Await(CloudOf(bob).Save().LoadEnemyUserDataAll(ann.characterId, 0, {}));
    const JsonObject expected{
        {"etc", Compresson::CompressString("{}")},
        {"item", ITEMS},
        {"sub_data", Compresson::CompressString(
                         R"({"UserName":"Annika","MonthlyPassBoughtTimeTick":638000000000000000})")},
    };
    EXPECT_EQ(JsonValue::Parse(Compresson::DecompressString(view.At("data").AsString())),
              JsonValue(expected));
    EXPECT_EQ(view.At("saveToken"), JsonValue(""));
}

TEST_F(BackendSavesTest, AKeyWrittenWithEscapesIsNotShownEither) {
    SaveRequests& own = CloudOf(ann).Save();
    Await(own.LoadUserDataAll({}));
    EXPECT_EQ(Upload(own, "etc", R"({"\u0041uthKey":"ann"})"), 0);

    const JsonValue view = Await(CloudOf(bob).Save().LoadEnemyUserDataAll(ann.characterId, 0, {}));
    const JsonValue shown = JsonValue::Parse(Compresson::DecompressString(view.At("data").AsString()));
    EXPECT_EQ(shown.At("etc"), JsonValue(Compresson::CompressString("{}")));
}

TEST_F(BackendSavesTest, TheKeyThatSignsInIsNeverStoredWithTheSave) {
    SaveRequests& save = CloudOf(ann).Save();
    Await(save.LoadUserDataAll({}));
    const auto storedSubData = [this, &save] { return Await(save.LoadUserData("sub_data", {})).AsString(); };

    EXPECT_EQ(Upload(save, "sub_data", Compresson::CompressString(R"({"UserName":"Ann","AuthKey":"ann"})")),
              0);
    EXPECT_EQ(Compresson::DecompressString(storedSubData()), R"({"UserName":"Ann"})");
    EXPECT_EQ(Upload(save, "sub_data", R"({"AuthKey":"ann","UserName":"Ann"})"), 0);
    EXPECT_EQ(storedSubData(), R"({"UserName":"Ann"})");
    // Another table is the game's own affair, as it came, but no other player sees the key in it, also when
    // it is written with escapes.
    const std::pair<const char*, const char*> shownOfEtc[] = {
        {R"({"AuthKey":"ann"})", "{}"},
        {R"({"\u0041uthKey":"ann"})", "{}"},
        {R"({"AuthKey":"ann","Note":"\u0041"})", R"({"Note":"A"})"},
    };
    for (const auto& [etc, shown] : shownOfEtc) {
        EXPECT_EQ(Save(ann, "etc", etc), 0);
        EXPECT_EQ(Await(save.LoadUserData("etc", {})), JsonValue(etc));
        EXPECT_EQ(ViewOf(bob, ann).At("etc").AsString(), shown) << etc;
    }
}

TEST_F(BackendSavesTest, AnUploadIsBoundedByWhatItUnpacksTo) {
    SaveRequests& save = CloudOf(ann).Save();
    Await(save.LoadUserDataAll({}));
    const std::string bomb =
        Encoding::ToBase64(Encoding::Gzip(R"({"a":")" + std::string(5 << 20, 'x') + "\"}"));
    EXPECT_LT(bomb.size(), 100'000u);
    EXPECT_EQ(Upload(save, "stat", bomb), 413);
    EXPECT_EQ(Upload(save, "stat", std::string(5 << 20, ' ') + "{}"), 413);

    std::vector<std::string> keys(65, "etc");
    const std::vector<std::string> values(keys.size(), "{}");
    EXPECT_EQ(Await(save.RequestPutUserDataString(keys, values, {})).error->code, 400);
    keys.pop_back();
    EXPECT_FALSE(Await(save.RequestPutUserDataString(keys, {keys.size(), "{}"}, {})).error);
    EXPECT_EQ(Upload(save, "stat", Compresson::CompressString(R"({"AbilityMap":{},"Level":7})")), 0);
}

/// Tables each within the bound of one, but together far beyond what a save unpacks to: refused before the
/// upload's turn at the database, and an unknown key before anything is unpacked.
TEST_F(BackendSavesTest, AnUploadIsBoundedByWhatAllOfItsTablesUnpackTo) {
    SaveRequests& save = CloudOf(ann).Save();
    Await(save.LoadUserDataAll({}));
    const std::string nearlyFull = Compresson::CompressString(
        R"({"ExchangeItemList":[],"ItemMap":{},"EquipmentMap":{},"EquippedEquipmentMap":{},"CollectionMap":{},)"
        R"("padding":")" +
        std::string((4 << 20) - 200, 'x') + "\"}");
    const std::vector<std::string> keys(8, "item");
    const std::vector<std::string> values(keys.size(), nearlyFull);
    EXPECT_EQ(Upload(save, "item", nearlyFull), 0);
    EXPECT_EQ(Await(save.RequestPutUserDataString(keys, values, {})).error->code, 413);

    const std::vector<std::string> unknown{"item", "no such kind"};
    EXPECT_EQ(Await(save.RequestPutUserDataString(unknown, {ITEMS, "{}"}, {})).error->code, 400);
    EXPECT_EQ(Upload(save, "item", ITEMS), 0);
}

/// Each upload within the bound of one, but the tables that they leave together beyond what a save holds.
TEST_F(BackendSavesTest, ASaveIsBoundedAsAWholeWhateverUploadsBroughtItsTables) {
    SaveRequests& save = CloudOf(ann).Save();
    Await(save.LoadUserDataAll({}));
    constexpr size_t THIRD = 3 << 20;
    EXPECT_EQ(Upload(save, "etc", Padded("{}", THIRD)), 0);
    EXPECT_EQ(Upload(save, "item", Padded(ITEMS, THIRD)), 0);
    EXPECT_EQ(Upload(save, "stat", Padded(STAT, THIRD)), 413);
    // A table that takes the place of a larger one does not grow the save.
    EXPECT_EQ(Upload(save, "item", ITEMS), 0);
    EXPECT_EQ(Upload(save, "stat", Padded(STAT, THIRD)), 0);

    // A table of many small values is bounded by their number, not only by its bytes.
    std::string zeros = "0";
    for (int i = 0; i < 600'000; ++i) {
        zeros += ",0";
    }
    EXPECT_EQ(Upload(save, "etc", Compresson::CompressString(R"({"padding":[)" + zeros + "]}")), 413);
}

/// The stored tables are damaged where only their owner reads them: what others see and read was made when
/// they came, so no view and no board parses them again under the database's lock.
TEST_F(BackendSavesTest, WhatOthersSeeAndReadOfATableIsMadeWhenItComes) {
    Store(ann, "stat", R"({"AbilityMap":{},"Level":3,"UserStatInfo":{"AppearanceType":2,"Exp":9}})");
    Store(ann, "sub_data", R"({"UserName":"Ann","BestBossRaidScore":3,"RuneGachaLevel":4})");
    backend->Operate([&](Context& context) {
        context.db.Run("UPDATE save_tables SET value = 'damaged' WHERE character = ?", {ann.characterId});
    });

    const JsonObject view = ViewOf(bob, ann);
    EXPECT_EQ(view.At("stat").AsString(),
              R"({"AbilityMap":{},"Level":3,"UserStatInfo":{"AppearanceType":2,"Exp":9}})");
    EXPECT_EQ(view.At("sub_data").AsString(), R"({"UserName":"Demon0001","RuneGachaLevel":4})");
    backend->Operate([&](Context& context) {
        EXPECT_EQ(Saves::BriefOf(context, ann.characterId, "stat"),
                  R"({"UserStatInfo":{"AppearanceType":2}})");
        EXPECT_EQ(Saves::Read<UserSubInfo>(context, ann.characterId, "sub_data").BestBossRaidScore, 3);
        EXPECT_EQ(Saves::Read<UserSubInfo>(context, ann.characterId, "sub_data").RuneGachaLevel, 0);
    });
}

/// A database of a version that bounded only each upload may hold a save beyond the whole bound. It is
/// measured at the start, and shows and reads only the tables within the bound, in the order of their keys.
TEST_F(BackendSavesTest, AnOlderSaveBeyondTheBoundShowsOnlyTheTablesWithinIt) {
    Store(ann, "sub_data", R"({"UserName":"Ann","RuneGachaLevel":4})");
    constexpr size_t THIRD = 3 << 20;
    const std::vector<std::pair<std::string, std::string>> older = {{"etc", PaddedJson("{}", THIRD)},
                                                                    {"item", PaddedJson(ITEMS, THIRD)},
                                                                    {"stat", PaddedJson(STAT, THIRD)}};
    StoreOlder(ann, older);
    RestartBoth();

    const auto shownKeys = [&] { return ShownKeys(bob, ann); };
    EXPECT_THAT(shownKeys(), testing::ElementsAre("etc", "item", "sub_data"));
    EXPECT_EQ(Compresson::DecompressString(Await(CloudOf(ann).Save().LoadUserData("stat", {})).AsString()),
              older[2].second)
        << "the owner keeps it";
    EXPECT_EQ(Save(ann, "stat", Padded(STAT, THIRD)), 0) << "the save does not grow";
    EXPECT_EQ(Save(ann, "etc", Padded("{}", THIRD + 1)), 413);
    EXPECT_THAT(shownKeys(), testing::ElementsAre("etc", "item", "sub_data"))
        << "nor is it read beyond the bound";

    // Once it shrinks within the bound, its tables are read as they come.
    EXPECT_EQ(Save(ann, "item", ITEMS), 0);
    EXPECT_EQ(Save(ann, "stat", STAT), 0);
    EXPECT_THAT(shownKeys(), testing::ElementsAre("etc", "item", "stat", "sub_data"));
}

/// Two older saves, each within the bound and beyond it together: each is measured against its own.
TEST_F(BackendSavesTest, EachOlderSaveIsMeasuredAgainstItsOwnBound) {
    constexpr size_t THIRD = 3 << 20;
    const std::vector<std::pair<std::string, std::string>> older = {{"etc", PaddedJson("{}", THIRD)},
                                                                    {"item", PaddedJson(ITEMS, THIRD)}};
    StoreOlder(ann, older);
    StoreOlder(bob, older);
    RestartBoth();
    EXPECT_THAT(ShownKeys(bob, ann), testing::ElementsAre("etc", "item"));
    EXPECT_THAT(ShownKeys(ann, bob), testing::ElementsAre("etc", "item"));
}

TEST_F(BackendSavesTest, RankingsFollowTheSaves) {
    const auto board = [&](const std::string& name, int start) {
        return Await(CloudOf(bob).Of<RankingRequests>().GetRanking(name, 1, start, 9, {}));
    };
    const auto place = [&](const TestPlayer& player) {
        return Await(CloudOf(player).Of<RankingRequests>().GetMyRanking("Stage", 1, {}));
    };
    EXPECT_EQ(place(ann), 0);

    // Time enough to have fought that far.
    WallClock().Advance(TimeSpan::FromHours(1));
    // Bob was there first, and saving the same stage again does not cost him his place.
    ReachStage(bob, 40);
    ReachStage(ann, 40);
    ReachStage(bob, 40);
    EXPECT_EQ(place(bob), 1);
    EXPECT_EQ(place(ann), 2);

    WallClock().Advance(Progress::SHORTEST_STAGE);
    ReachStage(ann, 41);
    EXPECT_EQ(board("Stage", 0).at(0).stage, 41);
    EXPECT_EQ(board("Stage", 1).at(0).nickname, "Demon0002");

    Store(bob, "sub_data", R"({"BestBossRaidScore2":4500})");
    EXPECT_EQ(board("BestBossRaidScore2", 0).at(0).bestBossRaidScore2, 4500);
    EXPECT_TRUE(board("BestBossRaidScore", 0).empty());

    // Out of the game's reach, so the boards keep what they had.
    ReachStage(ann, std::numeric_limits<int64_t>::max());
    Store(bob, "sub_data", R"({"BestBossRaidScore2":1.7e308})");
    EXPECT_EQ(board("Stage", 0).at(0).stage, 41);
    EXPECT_EQ(board("BestBossRaidScore2", 0).at(0).bestBossRaidScore2, 4500);

    backend->Operate([&](Context& context) { Accounts::SetBanned(context, ann.accountId, true); });
    EXPECT_EQ(place(bob), 1);

    Store(bob, "sub_data", Json::Write(UserSubInfo{.IsCharacterOff = true}));
    EXPECT_TRUE(board("Stage", 0).empty());
}

TEST_F(BackendSavesTest, APlaceCountsThoseAheadByScoreThenTimeThenCharacterAndNoneBanned) {
    struct Entry {
        TestPlayer player;
        double score;
        int64_t reached;
        bool isBanned;
    };
    // In the order of their characters.
    const std::vector<Entry> entries = {
        {SignUp("first"), 10, 5, false},       {SignUp("second"), 10, 5, false},
        {SignUp("earlier"), 10, 3, false},     {SignUp("banned ahead"), 20, 9, true},
        {SignUp("banned behind"), 5, 1, true}, {SignUp("third"), 10, 5, false},
    };
    const std::vector<int> places = {1, 2, 0, -1, -1, 3};

    backend->Operate([&](Context& context) {
        for (const Entry& entry : entries) {
            context.db.Run("INSERT INTO scores VALUES ('Stage', ?, ?, ?)",
                           {entry.player.characterId, entry.score, entry.reached});
            Accounts::SetBanned(context, entry.player.accountId, entry.isBanned);
        }
        for (size_t index = 0; index < entries.size(); ++index) {
            EXPECT_EQ(Rankings::PlaceOf(context, "Stage", entries[index].player.characterId), places[index])
                << index;
        }
    });
}

TEST_F(BackendSavesTest, TheLongestPageIsTheBoardAsItStandsAndKeepsItsReadersLoginAlive) {
    const auto page = [&](int stop) {
        return Json::Write(Await(CloudOf(ann).Of<RankingRequests>().GetRanking("Stage", 1, 0, stop, {})));
    };
    const auto leader = [&] {
        return Await(CloudOf(ann).Of<RankingRequests>().GetRanking("Stage", 1, 0, 4'999, {})).at(0);
    };
    WallClock().Advance(TimeSpan::FromHours(1));
    ReachStage(ann, 40);
    ReachStage(bob, 41);
    EXPECT_EQ(page(4'999), page(19));
    EXPECT_EQ(leader().characterId, bob.characterId);

    WallClock().Advance(Progress::SHORTEST_STAGE * 2);
    ReachStage(ann, 42);
    EXPECT_EQ(leader().characterId, ann.characterId);
    EXPECT_EQ(leader().stage, 42);

    // Each read is well within the login's idle lifetime of the one before, though all together are not.
    for (int read = 0; read < 3; ++read) {
        WallClock().Advance(TimeSpan::FromDays(20));
        EXPECT_EQ(leader().stage, 42) << "read " << read;
    }
}

TEST_F(BackendSavesTest, TheBoardsBelieveAStageOnlyAsFastAsFightsClearItAndARaidOnlyWhatItsPowerDeals) {
    const auto stageOf = [&](const TestPlayer& player) -> int64_t {
        const std::vector<RankData> rows =
            Await(CloudOf(player).Of<RankingRequests>().GetRanking("Stage", 1, 0, 9, {}));
        const auto row = std::ranges::find(rows, player.characterId, &RankData::characterId);
        return row == rows.end() ? 0 : row->stage;
    };
    const auto raidBoard = [&] {
        return Await(CloudOf(ann).Of<RankingRequests>().GetRanking("BestBossRaidScore", 1, 0, 9, {}));
    };

    // A new character that claims the end of the adventure a minute after it began has fought twenty stages.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    ReachStage(ann, 9'999);
    EXPECT_EQ(stageOf(ann), 20);
    EXPECT_EQ(BelievedStage(ann), 20);
    // The claim goes on as time passes, and a lower one takes nothing back.
    WallClock().Advance(TimeSpan::FromMinutes(1));
    ReachStage(ann, 9'999);
    EXPECT_EQ(stageOf(ann), 40);
    ReachStage(ann, 3);
    EXPECT_EQ(stageOf(ann), 40);

    // An honest climb, saved every five minutes, is believed whole.
    for (const int stage : {20, 55, 90}) {
        WallClock().Advance(TimeSpan::FromMinutes(5));
        ReachStage(bob, stage);
        EXPECT_EQ(stageOf(bob), stage);
    }

    // A raid's score is bounded by what the believed power deals in a raid, not by the stage claimed.
    Store(ann, "sub_data", R"({"BestBossRaidScore":9.9e33})");
    EXPECT_TRUE(raidBoard().empty());
    Store(ann, "sub_data", R"({"BestBossRaidScore":4200})");
    EXPECT_EQ(raidBoard().at(0).bestBossRaidScore1, 4200);

    // A restored save is the operator's word, believed at once, if the adventure has such a stage.
    RestoreStage(ann, Progress::MAX_STAGE + 1);
    EXPECT_EQ(BelievedStage(ann), 40);
    RestoreStage(ann, 900);
    ReachStage(ann, 900);
    EXPECT_EQ(stageOf(ann), 900);
}

}  // namespace
}  // namespace ember::backend
