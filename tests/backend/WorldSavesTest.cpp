/*
 * Checks that the world's generated characters show believable saves: the sheet another player
 * downloads, the skills on it, its power and the stage it stands at. Most tests take a character
 * from the ranking or the world, load its save through the cloud requests or WorldSaves, and
 * rebuild it with the game's own EnemyInfoManager to compute a final power. That power is compared
 * with the one the backend holds. The bot table and the early stages together decide which save a
 * stage shows, and a character's id decides its build.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "backend/common/Progress.h"
#include "backend/framework/Context.h"
#include "backend/framework/Database.h"
#include "backend/world/World.h"
#include "backend/world/WorldSaves.h"
#include "core/save/Compresson.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "player/EnemyInfoManager.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "sdk/cloud/ranking/RankingRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/Req.h"
#include "sdk/web/VantelManager.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tests/support/BackendTest.h"
#include "tests/support/LateGamePlayer.h"

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int WORLD_SIZE = 200;
/// The board's places that the test looks at: a late player, one halfway, and a late beginner.
constexpr int PLACES[] = {0, WORLD_SIZE / 2, WORLD_SIZE - 1};

class WorldSavesTest : public BackendTest {
protected:
    // The member ann is initialised before this body runs, so she signs up first and the shipped
    // game is loaded after that.
    WorldSavesTest() : BackendTest(WORLD_SIZE) { LoadShippedGame(); }

    RankData AtPlace(int place) {
        // The range starts and ends at the same place, so the answer holds one row. Places count
        // from 0, and at() throws if the board has no such place.
        return Await(CloudOf(ann).Of<RankingRequests>().GetRanking("Stage", 1, place, place, {})).at(0);
    }

    WorldCharacter Generated(int characterId) {
        std::optional<WorldCharacter> character;
        // The context exists only inside the callback, so the character is carried out through the
        // captured optional. An unknown id leaves it empty, and value() then throws and fails the
        // test.
        backend->Operate([&](Context& context) { character = World::Find(context, characterId); });
        return character.value();
    }

    /// The opponent as a fight takes it up.
    static std::unique_ptr<EnemyInfoManager> Snapshot(const JsonValue& load) {
        auto opponent = std::make_unique<EnemyInfoManager>();
        // The tables have to be loaded before InitUserData, which sets the opponent up from them.
        // A failed load is only recorded as a test failure, and the opponent is still returned.
        EXPECT_TRUE(opponent->CloudSave().LoadUserDataFromServerAll(TablesIn(load)));
        opponent->LifeCycle().InitUserData();
        return opponent;
    }

    /// The shown tables come packed into one text.
    static JsonValue TablesIn(const JsonValue& load) {
        return JsonValue::Parse(Compresson::DecompressString(load.At("data").AsString()));
    }

    static std::string NameIn(const JsonValue& load) {
        // The name lies two layers deep: the tables are unpacked from the load, and their sub_data
        // entry is itself a packed text that has to be unpacked and parsed again.
        const JsonValue subData =
            JsonValue::Parse(Compresson::DecompressString(TablesIn(load).At("sub_data").AsString()));
        return subData.At("UserName").AsString();
    }

    JsonValue DownloadBot(const UserBotData& bot) {
        // The address is joined without a separator, so a row's dataUrl has to bring its own
        // leading slash, as in /bots/1.json.
        const std::string url = VantelManager::Get().SharedStorage().cdnBaseUrl + bot.dataUrl;
        return JsonValue::Parse(Await(Req().GetBuffer({}, url)));
    }

    const TestPlayer ann = SignUp("ann");
};

TEST_F(WorldSavesTest, AGeneratedCharacterShowsARealSheetWithThePowerOfItsPlace) {
    // Starts at the largest double so that the first place passes. After that the power may stay
    // level or fall from place 0 to 100 to 199, but not rise.
    double lastPower = std::numeric_limits<double>::max();
    std::vector<double> powers;
    for (const int place : PLACES) {
        const RankData row = AtPlace(place);
        const WorldCharacter character = Generated(row.characterId);

        const JsonValue load = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(row.characterId, 0, {}));
        EXPECT_EQ(NameIn(load), row.nickname) << place;
        EXPECT_FALSE(TablesIn(load).AsObject().Find("purchase_log")) << place;

        const double shown = Snapshot(load)->TotalStats().GetUserFinalPower();
        // The power computed from the sheet may differ from the stored one by one percent: a
        // stored 2000 accepts 1980 to 2020.
        EXPECT_NEAR(shown, character.progress.power, 0.01 * character.progress.power) << place;
        EXPECT_LE(character.progress.power, lastPower) << place;
        lastPower = character.progress.power;
        powers.push_back(shown);
    }
    // The loop lets equal powers through, so this makes sure that the first and the last place
    // really differ.
    EXPECT_GT(powers.front(), powers.back());
}

/// A fight between players shows the opponent's bar, so it holds what a player can own and equip.
TEST_F(WorldSavesTest, AGeneratedCharacterOwnsAndEquipsOnlyThePlayersSkills) {
    for (const int place : PLACES) {
        const RankData row = AtPlace(place);
        const JsonValue load = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(row.characterId, 0, {}));
        const std::unique_ptr<EnemyInfoManager> opponent = Snapshot(load);
        for (const auto& [id, skill] : opponent->Skills().GetBattleSkillList()) {
            // An id without a table row gives a null pointer, which has to count as a failure and
            // not be dereferenced.
            const SkillInfoData* skillRow = TableManager::SkillInfoTable().GetValue(id);
            EXPECT_TRUE(skillRow && SkillRules::IsOwnable(*skillRow)) << place << " owns " << id;
        }
        int equipped = 0;
        for (const UserEquippedSkillInfo* slot : opponent->Skills().GetEquippedSkills()) {
            // A slot may be null or hold no skill. Both are skipped, and the count after the loop
            // ensures that a wholly empty bar does not pass.
            if (!slot || slot->IsEmpty()) {
                continue;
            }
            ++equipped;
            const SkillInfoData* skillRow = TableManager::SkillInfoTable().GetValue(slot->SkillId);
            EXPECT_TRUE(skillRow && SkillRules::TakesSlot(*skillRow)) << place << " equips " << slot->SkillId;
        }
        EXPECT_GT(equipped, 0) << place;
    }
}

TEST_F(WorldSavesTest, TheSavesFollowTheBotTable) {
    // The one row replaces the shipped bot table before anything is loaded, so the saves below are
    // chosen from it and the early steps alone.
    Publish("userBotData", R"([{"id": 1, "dbId": 1, "dataUrl": "/bots/1.json", "maxStage": 1}])");
    const RankData top = AtPlace(0);
    const JsonValue load = Await(CloudOf(ann).Save().LoadEnemyUserDataAll(top.characterId, 0, {}));
    const double firstStepPower = Snapshot(load)->TotalStats().GetUserFinalPower();

    // Past the early steps, only the table's one row is left: the top of the board shows the last early step.
    std::shared_ptr<const WorldSave> shown;
    // The shared pointer keeps the save alive after Operate has returned, so the checks can run
    // outside the callback.
    backend->Operate([&](Context& context) {
        shown =
            WorldSaves::At(context, World::Find(context, top.characterId)->progress.stage, top.characterId);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->stage, std::ranges::max(WorldSaves::EARLY_STAGES));
    EXPECT_NEAR(firstStepPower, shown->power, 0.01 * shown->power);
    // The published table has no bot 2, so asking for its save gives null.
    backend->Operate([&](Context& context) { EXPECT_FALSE(WorldSaves::OfBot(context, 2)); });
}

TEST_F(WorldSavesTest, CharactersOfOneStageShowTheBuildsThatTheirIdsChoose) {
    const auto& bots = VantelStaticData::Get().Shared().userBotData.Rows();
    // The last row's own stage is used, so the save found stands exactly at the stage asked for.
    const int stage = bots.back().maxStage;
    std::set<double> powers;
    backend->Operate([&](Context& context) {
        // The build follows the id modulo the number of builds, so six ids in a row reach every
        // build as long as there are no more than six. With three builds, each would be met twice,
        // and the set would still hold three powers.
        for (int id = World::FIRST_CHARACTER_ID; id < World::FIRST_CHARACTER_ID + 6; ++id) {
            const std::shared_ptr<const WorldSave> save = WorldSaves::At(context, stage, id);
            // Inside the callback this leaves only the lambda, so the count of powers after it is
            // checked even when a save is absent.
            ASSERT_TRUE(save);
            EXPECT_EQ(save->stage, stage);
            EXPECT_EQ(save->power, WorldSaves::PowerCurve(context, id)(stage)) << id;
            powers.insert(save->power);
        }
    });
    EXPECT_EQ(powers.size(), std::size(WorldSaves::BUILD_NAMES));
}

TEST_F(WorldSavesTest, TheWorldsPowersSpreadWithItsStagesAndFollowEachCharactersBuild) {
    struct Stood {
        int stage = 0;
        double power = 0;
    };
    // Each build's characters, by their id's choice of build.
    std::map<size_t, std::vector<Stood>> byBuild;
    std::set<double> powers;
    backend->Operate([&](Context& context) {
        for (const Row& row : context.db.Rows("SELECT character, stage, power FROM world_characters")) {
            const int id = row.Int("character");
            const Stood stood{.stage = row.Int("stage"), .power = row.Real("power")};
            EXPECT_EQ(stood.power, WorldSaves::At(context, stood.stage, id)->power) << id;
            // The same modulo as the saves use. Characters are compared only within a build,
            // because two builds can have different powers at one stage.
            byBuild[static_cast<size_t>(id) % std::size(WorldSaves::BUILD_NAMES)].push_back(stood);
            powers.insert(stood.power);
        }
    });
    // Once every character stood at one power, whatever its stage.
    EXPECT_GE(powers.size(), 10u);
    for (auto& [build, characters] : byBuild) {
        // Sorting by stage and then power lets characters of one stage pass whatever their order
        // in the database. A fall between stages still shows: (30, 500), (30, 520), (40, 510)
        // fails at the last, since 510 is below 520.
        std::ranges::sort(characters, {},
                          [](const Stood& stood) { return std::pair(stood.stage, stood.power); });
        for (size_t at = 1; at < characters.size(); ++at) {
            EXPECT_GE(characters[at].power, characters[at - 1].power)
                << "build " << build << ", stage " << characters[at].stage;
        }
    }
}

TEST_F(WorldSavesTest, EarlyStagesRiseInPowerAndAPlayerIsMatchedWithCharactersOfItsStage) {
    constexpr int PLAYERS_STAGE = 34;
    // Where most players stand, the power still climbs, so a stage does not share its save with the first.
    backend->Operate([&](Context& context) {
        // Starting from 0 also requires the first early stage to have a power above zero. The
        // comparison is strict, so two stages sharing one save would fail.
        double lastPower = 0;
        for (const int stage : WorldSaves::EARLY_STAGES) {
            const double power = WorldSaves::SteadyPowerAt(context, stage);
            EXPECT_GT(power, lastPower) << stage;
            lastPower = power;
        }
    });

    // The stage has to be restored first, since the player's power is read from her progress and
    // then used to look for opponents.
    RestoreStage(ann, PLAYERS_STAGE);
    backend->Operate([&](Context& context) {
        const double power = Progress::PowerOf(context, ann.characterId);
        EXPECT_EQ(power, WorldSaves::SteadyPowerAt(context, PLAYERS_STAGE));
        for (const int opponent : World::OpponentsNear(context, power, 3)) {
            const int stage = World::Find(context, opponent)->progress.stage;
            EXPECT_GE(stage, WorldSaves::EARLY_STAGES[0]) << opponent;
            // The upper limit is the second bot row's stage, itself excluded, so opponents have to
            // come from the low end of the world.
            EXPECT_LT(stage, VantelStaticData::Get().Shared().userBotData.Rows().at(1).maxStage) << opponent;
        }
    });
}

TEST_F(WorldSavesTest, EachBotsFileIsServedWhereItsRowLeads) {
    const auto& bots = VantelStaticData::Get().Shared().userBotData.Rows();
    ASSERT_GT(bots.size(), 1u);
    double lastPower = 0;
    for (const UserBotData& bot : bots) {
        const double power = Snapshot(DownloadBot(bot))->TotalStats().GetUserFinalPower();
        // Strictly rising in row order, so a row that leads to another bot's file breaks the
        // climb. The size check above ensures that there are at least two to compare.
        EXPECT_GT(power, lastPower) << bot.dbId;
        lastPower = power;
    }

    // A copy of a real row with only the path changed, so the error can come from nothing but the
    // file that is not there.
    UserBotData missing = bots.front();
    missing.dataUrl = "/bots/0.json";
    EXPECT_THROW(DownloadBot(missing), Error);
}

/// The index that the build writes beside the saves lists every save with the level and power that it holds.
TEST_F(WorldSavesTest, ThePowersIndexListsEachSaveAsItsFileHoldsIt) {
    // Takes just the two values that the index repeats from a save file.
    struct Summary {
        int level = 0;
        double power = 0;

        void Describe(Fields& f) {
            f("level", level);
            f("power", power);
        }
    };
    const std::string folder = std::string(WorldSaves::FOLDER) + "/";
    const auto index =
        Json::Parse<std::vector<WorldSaves::SavePower>>(Assets::Read(folder + WorldSaves::POWERS_FILE));
    std::set<std::string> listed;
    for (const WorldSaves::SavePower& line : index) {
        const auto file = Json::Parse<Summary>(Assets::Read(folder + line.file));
        EXPECT_EQ(line.level, file.level) << line.file;
        // Compared exactly, without the one percent allowed elsewhere, because both numbers are
        // read from files and neither is computed here.
        EXPECT_EQ(line.power, file.power) << line.file;
        listed.insert(line.file);
    }
    const auto& bots = VantelStaticData::Get().Shared().userBotData.Rows();
    // The loop above goes from the index to the files, and this one from the expected names back
    // to the index, so a save left out is noticed too. Three builds, five bots and four early
    // stages would need 27 names. Further lines in the index are allowed.
    for (size_t build = 0; build < std::size(WorldSaves::BUILD_NAMES); ++build) {
        for (const UserBotData& bot : bots) {
            EXPECT_TRUE(listed.contains(WorldSaves::FileName(bot.dbId, build))) << bot.dbId;
        }
        for (const int stage : WorldSaves::EARLY_STAGES) {
            EXPECT_TRUE(listed.contains(WorldSaves::EarlyFileName(stage, build))) << stage;
        }
    }
}

}  // namespace
}  // namespace ember::backend
