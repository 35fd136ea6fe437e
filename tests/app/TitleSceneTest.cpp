#include <fmt/format.h>

#include <filesystem>

#include "app/TitleScene.h"
#include "backend/LocalBackend.h"
#include "backend/framework/Context.h"
#include "backend/framework/Database.h"
#include "backend/framework/Messages.h"
#include "core/files/LegacyDataFile.h"
#include "core/save/Compresson.h"
#include "core/save/SecuredPrefs.h"
#include "core/texts/Localization.h"
#include "core/texts/LocalizationDataSO.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/base/Version.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "player/UserInfoManager.h"
#include "player/records/PlayerRecords.h"
#include "player/records/UserSubInfo.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/save/SaveLoadManager.h"
#include "sdk/web/Req.h"
#include "services/store/PurchasePendingManager.h"
#include "services/store/StoreService.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/drive/AnswerGate.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/ScriptLine.h"

namespace ember {
namespace {

constexpr TextId RETRY_TEXT{10724};
constexpr TextId NAME_TAKEN_TEXT{9986};
/// Long enough for the time-outs of the table versions and the shared tables.
constexpr double LONG_PATIENCE_SECONDS = 120;
/// Long enough for a held table and text sheet to arrive and be read.
constexpr double RELOAD_SECONDS = 5;

/// The whole start, against the local backend, with faults planned in its calls.
class TitleSceneTest : public testing::Test {
protected:
    TitleSceneTest() : driver(StartOptions{.dataFolder = folder.Path(), .seed = 3}, DEFAULT_DISPLAY_SIZE) {}

    ~TitleSceneTest() override {
        try {
            driver.Finish();
        } catch (const DriveError&) {
            // What the start reported on its way is the test's own business.
        }
    }

    /// Runs one line of a script; the errors that the start logs while it recovers do not stop it.
    void Run(const std::string& text) {
        ScriptLine line(text);
        const Command& command = FindCommand(line.Word());
        command.run(driver, line);
    }

    /// Steps until the node is in view, through the errors that a planned fault makes the game log.
    bool Reaches(const std::string& query, double seconds = 60) {
        return StepsUntil([&] { return !FindNodes(query).empty(); }, seconds);
    }

    bool StepsUntil(const std::function<bool()>& isDone, double seconds = 60) {
        constexpr double FRAME_SECONDS = 1.0 / 30;
        for (double waited = 0; waited < seconds; waited += FRAME_SECONDS) {
            if (isDone()) {
                return true;
            }
            try {
                driver.Step();
            } catch (const DriveError&) {
            }
        }
        return false;
    }

    void TapText(TextId id) { Run(fmt::format("tap \"text={}\"", Localization::Dev(id))); }

    backend::Faults& Faults() { return driver.Backend()->PlannedFaults(); }

    TemporaryFolder folder;
    Driver driver;
};

TEST_F(TitleSceneTest, AMaintenanceWhoseTimesCannotBeReadIsToldWithoutThem) {
    driver.Backend()->Operate([](backend::Context& context) {
        context.service.gameStatus = {
            .serverState = vantel::ServerState::Maintenance, .startTime = "soon", .endTime = "later"};
    });
    ASSERT_TRUE(Reaches("UIConfirmPopup"));
    EXPECT_NO_THROW(
        Run(R"(expect UIConfirmPopup "The server is under maintenance.\nPlease come back a little later.")"));
    EXPECT_TRUE(FindNodes("UIMaintenancePopup").empty());
}

// The game cannot go past the question, so neither the back key nor a look at the news leaves the title
// without it.
TEST_F(TitleSceneTest, TheMaintenanceQuestionOutlastsTheBackKeyAndTheNews) {
    driver.Backend()->Operate([](backend::Context& context) {
        context.service.gameStatus = {.serverState = vantel::ServerState::Maintenance};
    });
    ASSERT_TRUE(Reaches("UIConfirmPopup"));
    Run("back");
    Run("wait 1");
    EXPECT_FALSE(FindNodes("UIConfirmPopup").empty());

    Run("tap BtnList/first");
    ASSERT_TRUE(Reaches("UIArticlePopup", 10));
    Run("back");
    Run("wait 1");
    EXPECT_TRUE(FindNodes("UIArticlePopup").empty());
    EXPECT_NO_THROW(Run("reach UIConfirmPopup/BtnList/first 2"));
}

// A minimum that cannot be read may be any later version; a retry would read the same text again.
TEST_F(TitleSceneTest, AMinimumVersionThatCannotBeReadAsksForTheUpdate) {
    driver.Backend()->Operate([](backend::Context& context) {
        vantel::GameStatus status = *context.Shared().gameStatus;
        status.buildVersion = "6.x";
        context.publication.Publish(context, {{"gameStatus", Json::Write(status)}});
    });
    ASSERT_TRUE(Reaches("UIConfirmPopup"));
    EXPECT_NO_THROW(Run(
        R"(expect UIConfirmPopup "A new version of the game is out.\nPlease update it in the store to play.")"));
}

TEST_F(TitleSceneTest, AFailedCharacterKeepsEveryPreferenceAndTheRetryMakesIt) {
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn"));
    Preferences::SetString("pending_purchase", "receipt");
    // The login's look for a character and the title's own find none; the creation's own look is refused.
    Faults().Pass("/character/list");
    Faults().Pass("/character/list");
    Faults().Refuse("/character/list");
    Run("tap UITermsOfUsePopup/GameStartBtn");

    ASSERT_TRUE(Reaches("UIConfirmPopup"));
    Run("expect UIConfirmPopup The server could not finish this.\\nPlease try again.");
    EXPECT_EQ(Preferences::GetString("pending_purchase"), "receipt");
    EXPECT_NE(Scenes::ActiveName(), "MainScene");

    Run("tap UIConfirmPopup/first");
    EXPECT_TRUE(Reaches("SceneLoader"));
}

TEST_F(TitleSceneTest, ACreationThatConflictsWithoutACharacterIsMadeAgainAfterItsPopup) {
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn"));
    // The login's, the title's and the creation's looks find none; the creation itself conflicts.
    for (int look = 0; look < 3; ++look) {
        Faults().Pass("/character/list");
    }
    Faults().Refuse("/character", backend::Status::Conflict);
    Run("tap UITermsOfUsePopup/GameStartBtn");

    ASSERT_TRUE(Reaches(fmt::format("text={}", Localization::Dev(NAME_TAKEN_TEXT))));
    EXPECT_EQ(TitleScene::Find()->CurState(), TitleScene::State::MAKE_NICKNAME);
    Run("tap UIConfirmPopup/first");
    EXPECT_TRUE(Reaches("SceneLoader"));
}

TEST_F(TitleSceneTest, ALookForTheCharacterThatGetsNoAnswerOffersTheRetryAndMakesNoNewOne) {
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn"));
    // The login's look is answered; the title's own, which chooses between the cloud copy and a new
    // character, is not.
    Faults().Pass("/character/list");
    Faults().Refuse("/character/list");
    Run("tap UITermsOfUsePopup/GameStartBtn");

    ASSERT_TRUE(Reaches(fmt::format("text={}", Localization::Dev(RETRY_TEXT))));
    EXPECT_EQ(TitleScene::Find()->CurState(), TitleScene::State::LOAD_USER_DATA);
    TapText(RETRY_TEXT);
    EXPECT_TRUE(Reaches("SceneLoader"));
}

TEST_F(TitleSceneTest, AnotherAccountsLocalSaveGivesWayToTheAccountThatSignedIn) {
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn"));
    SaveLoadManager::StoreSubData(
        Json::Write(UserSubInfo{.UserName = "Other", .AuthKey = "another account"}));
    Run("tap UITermsOfUsePopup/GameStartBtn");

    ASSERT_TRUE(Reaches("SceneLoader"));
    EXPECT_NE(UserInfoManager::Instance().Account().GetUserAuthKey(), "another account");
}

TEST_F(TitleSceneTest, AFailedTableVersionOrHandOverNoLongerLeavesTheTitleWaiting) {
    // The table versions that the opening fetches are fetched again in the table step.
    Faults().Refuse("legacyDataVer");
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn", LONG_PATIENCE_SECONDS));

    Faults().Refuse("/integrated/");
    Run("tap UITermsOfUsePopup/GameStartBtn");
    ASSERT_TRUE(Reaches(fmt::format("text={}", Localization::Dev(RETRY_TEXT))));
    TapText(RETRY_TEXT);
    EXPECT_TRUE(Reaches("SceneLoader"));
}

TEST_F(TitleSceneTest, TheHandOverCatchesUpTheLastDollAndPutsEverySkillOnAutomaticUse) {
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn"));
    Run("tap UITermsOfUsePopup/GameStartBtn");
    ASSERT_TRUE(Reaches("SceneLoader"));

    const PlayerRecords& records = UserInfoManager::Instance().Records();
    EXPECT_TRUE(records.userSubDataInfo.HasMigrationLastDollCollection);
    for (const SkillInfoData& skill : TableManager::SkillInfoTable().Values()) {
        EXPECT_EQ(records.skillAutoMap.ValueOr(static_cast<int>(skill.Id)), true) << skill.Id;
    }
}

TEST_F(TitleSceneTest, ATitleLeftWhileItsDownloadsAreHeldRecordsNothingAndTheNextTitleStarts) {
    constexpr const char* DOWNLOAD_PATH = "/legacyStaticData/";
    // A published table and text sheet that the device lacks, so that both are downloaded.
    driver.Backend()->Operate([](backend::Context& context) {
        context.publication.Publish(
            context, {{"legacyDataVer", R"({"levelInfoTableVersion": 5, "localizationVersion": 5})"}});
    });
    AnswerGate& answers = driver.Answers();
    answers.SetHolding(true);
    // What the title asks before its downloads goes on; the downloads wait.
    const auto isDownloadHeld = [&] {
        if (std::ranges::any_of(answers.Held(),
                                [&](const std::string& path) { return Contains(path, DOWNLOAD_PATH); })) {
            return true;
        }
        answers.AnswerLate();
        return false;
    };
    ASSERT_TRUE(StepsUntil(isDownloadHeld, LONG_PATIENCE_SECONDS));

    const Task<> left = Scenes::Load("GetOutScene");
    ASSERT_TRUE(StepsUntil([&] { return left.IsDone(); }));
    answers.SetHolding(false);
    answers.AnswerLate();
    driver.Wait(RELOAD_SECONDS);
    EXPECT_FALSE(TitleScene::GetLegacyStaticDataVersion("LevelInfoTable"));
    EXPECT_FALSE(TitleScene::GetLoadLocalizationDataVersion());

    const Task<> back = Scenes::Load("TitleScene");
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn", LONG_PATIENCE_SECONDS));
    EXPECT_TRUE(TitleScene::GetLegacyStaticDataVersion("LevelInfoTable"));
    EXPECT_TRUE(TitleScene::GetLoadLocalizationDataVersion());
}

TEST_F(TitleSceneTest, ADownloadedVersionCountsOnlyForTheAppThatStoredIt) {
    const std::string running(AppVersion());
    TitleScene::SetLegacyStaticDataVersion("ItemInfoTable", {.appVersion = running, .dataVersion = 7});
    ASSERT_TRUE(TitleScene::GetLegacyStaticDataVersion("ItemInfoTable"));
    EXPECT_EQ(TitleScene::GetLegacyStaticDataVersion("ItemInfoTable")->dataVersion, 7);
    EXPECT_FALSE(TitleScene::GetLegacyStaticDataVersion("DollInfoTable"));

    for (const std::string& other : {std::string(), running + ".1"}) {
        TitleScene::SetLoadLocalizationVersion({.appVersion = other, .dataVersion = 3});
        EXPECT_FALSE(TitleScene::GetLoadLocalizationDataVersion()) << other;
    }

    // A record cut short, or an entry that the store itself cannot read, says nothing of a download.
    SecuredPrefs::SetString(TitleScene::LocalizationDataVersionKey, R"({"appVersion":)");
    EXPECT_FALSE(TitleScene::GetLoadLocalizationDataVersion());
    Preferences::SetString(TitleScene::LocalizationDataVersionKey, "not a stored text");
    EXPECT_FALSE(TitleScene::GetLoadLocalizationDataVersion());
}

TEST_F(TitleSceneTest, APublishedVersionBeyondThirtyTwoBitsIsKeptWhole) {
    // Versions may be stamps such as 202701011230: one cut to 32 bits would never match again, and every
    // start would download the table anew.
    using Version = decltype(LegacyDataVersion::dataVersion);
    const int64_t stamp = 202'701'011'230;
    const std::string running(AppVersion());
    TitleScene::SetLegacyStaticDataVersion(
        "ItemInfoTable", {.appVersion = running, .dataVersion = static_cast<Version>(stamp)});
    ASSERT_TRUE(TitleScene::GetLegacyStaticDataVersion("ItemInfoTable"));
    EXPECT_EQ(TitleScene::GetLegacyStaticDataVersion("ItemInfoTable")->dataVersion, stamp);

    // As an earlier start stored it for the text sheet.
    SecuredPrefs::SetString(TitleScene::LocalizationDataVersionKey,
                            fmt::format(R"({{"appVersion":"{}","dataVersion":{}}})", running, stamp));
    ASSERT_TRUE(TitleScene::GetLoadLocalizationDataVersion());
    EXPECT_EQ(TitleScene::GetLoadLocalizationDataVersion()->dataVersion, stamp);
}

constexpr int64_t GOLD_ID = 100;
constexpr int GOLD = 123'456;

/// The records of the first character's cloud copy, as the backend holds them.
std::string CloudCopy(backend::Context& context) {
    std::string copy;
    for (const backend::Row& row :
         context.db.Rows("SELECT key, value FROM save_tables WHERE character = 1 ORDER BY key", {})) {
        copy += row.Text("key") + "=" + row.Text("value") + "\n";
    }
    return copy;
}

TEST_F(TitleSceneTest, ASaveThatAnotherDeviceTookOverIsNotOverwrittenByTheQuit) {
    Run("enter");
    std::string taken;
    driver.Backend()->Operate([&taken](backend::Context& context) {
        // What the other device's upload leaves: a token that this one never saw.
        context.db.Run("UPDATE saves SET token = 'another device', session = 0 WHERE character = 1", {});
        taken = CloudCopy(context);
    });
    ASSERT_FALSE(taken.empty());
    UserInfoManager::Instance().Items().SetItem(GOLD_ID, GOLD);

    Run("quit");
    std::string after;
    driver.Backend()->Operate([&after](backend::Context& context) { after = CloudCopy(context); });
    EXPECT_EQ(after, taken);
}

TEST_F(TitleSceneTest, QuittingRightAfterAChangeKeepsItForTheNextStart) {
    // Only the cloud copy is a whole save, so the change survives only if the quit waited for its upload.
    Run("enter");
    UserInfoManager::Instance().Items().SetItem(GOLD_ID, GOLD);

    Run("restart");
    ASSERT_TRUE(Reaches("mainView", LONG_PATIENCE_SECONDS));
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(GOLD_ID), GOLD);
}

TEST_F(TitleSceneTest, TheKeyThatSignsInStaysOnTheDeviceWhenTheCloudCopyIsLoaded) {
    Run("enter");
    const std::string key = UserInfoManager::Instance().Account().GetUserAuthKey();
    ASSERT_FALSE(key.empty());
    UserInfoManager::Instance().Items().SetItem(GOLD_ID, GOLD);

    // The restart finds the cloud copy newer than the local sub data, and loads it.
    Run("restart");
    ASSERT_TRUE(Reaches("mainView", LONG_PATIENCE_SECONDS));
    EXPECT_EQ(UserInfoManager::Instance().Items().GetItemCount(GOLD_ID), GOLD);
    EXPECT_EQ(UserInfoManager::Instance().Account().GetUserAuthKey(), key);
    EXPECT_TRUE(UserInfoManager::Instance().Account().IsSignedIn());
    std::string cloudSubData;
    driver.Backend()->Operate([&cloudSubData](backend::Context& context) {
        cloudSubData =
            context.db.One("SELECT value FROM save_tables WHERE character = 1 AND key = 'sub_data'", {})
                .Text("value");
    });
    EXPECT_THAT(Compresson::DecompressString(cloudSubData), testing::Not(testing::HasSubstr(key)));
}

TEST_F(TitleSceneTest, APaidPurchaseKeptForGoodsThatNoTableSellsIsToldBeforeTheMainScene) {
    Run("enter");
    PurchasePendingManager::Instance().AddPendingPurchase(PurchasePendingManager::ToProduct(
        {.id = "zr_gone", .type = "Consumable", .transactionID = "t-gone"}));

    Run("restart");
    ASSERT_TRUE(Reaches("UIConfirmPopup/MessageText", LONG_PATIENCE_SECONDS));
    Run("expect UIConfirmPopup/MessageText lmk=932094|1");
    EXPECT_TRUE(FindNodes("mainView").empty()) << "the main scene waits for the player";

    Run("tap UIConfirmPopup/first");
    ASSERT_TRUE(Reaches("mainView", LONG_PATIENCE_SECONDS));
    EXPECT_EQ(PurchasePendingManager::Instance().PendingPurchases().size(), 1u);
}

// Only time away is paid: the answers of play keep the last connection up to date once the title is gone.
TEST_F(TitleSceneTest, MinutesPlayedAreNotPaidAgainAsTimeAway) {
    constexpr double PLAYED_SECONDS = 10 * 60;
    Run("enter");
    Run(fmt::format("wait {}", PLAYED_SECONDS));

    Run("restart");
    ASSERT_TRUE(Reaches("mainView", LONG_PATIENCE_SECONDS));
    EXPECT_EQ(UserInfoManager::Instance().OfflineRewards().GetTotalOfflineTimeMin(), 0);
}

// A device clock changed in play moves the game's time only until the next answer.
TEST_F(TitleSceneTest, TheServerTimeFollowsTheDateOfEveryAnswerOfPlay) {
    Run("enter");
    const DateTime serverUtc = Clock::UtcNow().AddHours(1);
    vantel::Req::OnGetServerTime().Emit(serverUtc.ToString("r"));

    const TimeSpan off = TimeManager::ServerTimeKstNow() - GameExtensions::ConvertUtcToKST(serverUtc);
    EXPECT_LT(std::abs(off.TotalSeconds()), 1.0);
    EXPECT_EQ(UserInfoManager::Instance().Records().userSubDataInfo.LastConnectedGameTime,
              TimeManager::ServerTimeTick());
}

// The account's suspension is what ends the game, not a connection that failed: the refusals of the banned
// account's saves must not say otherwise.
TEST_F(TitleSceneTest, APlayerBannedInPlayIsToldOfTheBan) {
    constexpr double BAN_POLL_SECONDS = 200;
    Run("enter");
    Run("ban on");
    EXPECT_TRUE(Reaches("lmk=9831", BAN_POLL_SECONDS));
}

// A record of what was downloaded that cannot be read says nothing of the download: it counts as missing,
// rather than stopping every start at the same retry.
TEST_F(TitleSceneTest, AnUnreadableDownloadRecordCountsAsMissing) {
    Run("enter");
    SecuredPrefs::SetString(
        fmt::format(fmt::runtime(TitleScene::LegacyDataVersionKeyFormat), "ItemInfoTable"),
        fmt::format(R"({{"appVersion":"{}","dataVer)", AppVersion()));
    Preferences::Flush();
    Run("restart");
    EXPECT_TRUE(Reaches("mainView", LONG_PATIENCE_SECONDS));
}

// A copy that cannot be read counts as never downloaded, so that the start goes on, at the latest once the
// player takes the retry, rather than read the same copy for ever.
TEST_F(TitleSceneTest, ADownloadedTableOrSheetWhoseCopyIsGoneOrDamagedIsDownloadedAgain) {
    constexpr double DOWNLOAD_AGAIN_SECONDS = 30;
    driver.Backend()->Operate([](backend::Context& context) {
        context.publication.Publish(
            context, {{"legacyDataVer", R"({"levelInfoTableVersion": 5, "localizationVersion": 5})"}});
    });
    ASSERT_TRUE(Reaches("UITermsOfUsePopup/GameStartBtn", LONG_PATIENCE_SECONDS));
    ASSERT_TRUE(TitleScene::GetLegacyStaticDataVersion("LevelInfoTable"));
    ASSERT_TRUE(TitleScene::GetLoadLocalizationDataVersion());
    const std::vector<std::string> copies{LegacyDataFile::CachePath("LevelInfoTable"),
                                          LegacyDataFile::CachePath(LocalizationDataSO::SHEET_NAME)};

    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> damages{
        {"gone", [](const std::string& copy) { std::filesystem::remove(copy); }},
        {"damaged", [](const std::string& copy) { Files::Write(copy, "not a table"); }},
    };
    for (const auto& [name, damage] : damages) {
        std::ranges::for_each(copies, damage);
        const Task<> back = Scenes::Load("TitleScene");
        ASSERT_TRUE(StepsUntil([&] { return back.IsDone(); })) << name;
        const auto startsAfterRetries = [&] {
            if (!FindNodes(fmt::format("text={}", Localization::Dev(RETRY_TEXT))).empty()) {
                TapText(RETRY_TEXT);
            }
            return !FindNodes("UITermsOfUsePopup/GameStartBtn").empty();
        };
        EXPECT_TRUE(StepsUntil(startsAfterRetries, DOWNLOAD_AGAIN_SECONDS)) << name;
        EXPECT_TRUE(TitleScene::GetLegacyStaticDataVersion("LevelInfoTable")) << name;
        EXPECT_TRUE(TitleScene::GetLoadLocalizationDataVersion()) << name;
    }
}

}  // namespace
}  // namespace ember
