#include "backend/routes/Accounts.h"
#include "backend/routes/Progress.h"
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

class BackendSavesTest : public BackendTest {
protected:
    /// The code of the refusal, or 0.
    int Upload(SaveRequests& save, const std::string& key, const std::string& value) {
        const Vantel409Exception outcome = Await(save.RequestPutUserDataString({key}, {value}, {}));
        return outcome.error ? outcome.error->code : 0;
    }

    /// As a game does that has just started: it reads, and then writes.
    void Store(const TestPlayer& player, const std::string& key, const std::string& json) {
        SaveRequests& save = CloudOf(player).Save();
        Await(save.LoadUserData(key, {}));
        EXPECT_EQ(Upload(save, key, Compresson::CompressString(json)), 0) << key;
    }

    void ReachStage(const TestPlayer& player, int64_t stage) {
        decltype(PlayerRecords::achievementMap) achievements;
        achievements[AchievementType::MAX_STAGE_LEVEL].AchievementValue = stage;
        Store(player, "achievement", Json::Write(achievements));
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

TEST_F(BackendSavesTest, TheKeyThatSignsInIsNeverStoredWithTheSave) {
    SaveRequests& save = CloudOf(ann).Save();
    Await(save.LoadUserDataAll({}));
    const auto storedSubData = [this, &save] { return Await(save.LoadUserData("sub_data", {})).AsString(); };

    EXPECT_EQ(Upload(save, "sub_data", Compresson::CompressString(R"({"UserName":"Ann","AuthKey":"ann"})")),
              0);
    EXPECT_EQ(Compresson::DecompressString(storedSubData()), R"({"UserName":"Ann"})");
    EXPECT_EQ(Upload(save, "sub_data", R"({"AuthKey":"ann","UserName":"Ann"})"), 0);
    EXPECT_EQ(storedSubData(), R"({"UserName":"Ann"})");
    // Another table is the game's own affair, as it came.
    EXPECT_EQ(Upload(save, "etc", R"({"AuthKey":"ann"})"), 0);
    EXPECT_EQ(Await(save.LoadUserData("etc", {})), JsonValue(R"({"AuthKey":"ann"})"));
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
