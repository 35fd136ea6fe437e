/*
 * Checks where the game goes once a soul tower floor or an ego level is won: on to the next one,
 * with its payment or debuff settled, or back to farming with the automatic mode off. The fixture
 * fills small tables and builds a game with a player; a test then sets the cached progress and
 * calls one of the game's GoToNext methods directly. Going on shows in the current stage, which
 * may take several steps, while going back shows in the stage id that the fixture records from the
 * selection event. The caches are shared state, so each case sets the ones it depends on before
 * the call.
 */
#include <gmock/gmock.h>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "session/QXVantelManager.h"
#include "tables/StageKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/types/ThemeContentsType.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/Tables.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int64_t FARMING_THEME = 9100;
constexpr int64_t FARMING_STAGE = 910001;
constexpr int64_t FIRST_FLOOR = 930001;
constexpr int64_t SECOND_FLOOR = 930002;
constexpr int64_t FIRST_EGO_STAGE = 950001;
constexpr int64_t SECOND_EGO_STAGE = 950002;
constexpr int64_t MONSTER = 9101;
constexpr int64_t KEY = 20130;

using Play = Player::DungeonPlayType;

/// A farming stage and two soul tower floors before those that the game ships.
class DungeonResultsTest : public PlayerTest {
protected:
    DungeonResultsTest() {
        const auto tower = static_cast<int64_t>(ThemeContentsType::SoulTower);
        const auto ego = static_cast<int64_t>(ThemeContentsType::EgoDungeon);
        PutRows(TableManager::ThemeInfoTable(),
                {{.Id = FARMING_THEME, .ThemeContentsType = ThemeContentsType::ADVENTURE},
                 {.Id = tower, .ThemeContentsType = ThemeContentsType::SoulTower},
                 {.Id = ego, .ThemeContentsType = ThemeContentsType::EgoDungeon}});
        PutRows(TableManager::StageInfoTable(),
                {{.Id = FARMING_STAGE, .ThemeId = FARMING_THEME, .StageNo = 1, .Round = 1, .BossId = MONSTER},
                 {.Id = FIRST_FLOOR, .ThemeId = tower, .StageNo = 1, .Round = 1, .BossId = MONSTER},
                 {.Id = SECOND_FLOOR, .ThemeId = tower, .StageNo = 2, .Round = 1, .BossId = MONSTER},
                 {.Id = FIRST_EGO_STAGE, .ThemeId = ego, .StageNo = 1, .Round = 1, .BossId = MONSTER},
                 {.Id = SECOND_EGO_STAGE, .ThemeId = ego, .StageNo = 2, .Round = 1, .BossId = MONSTER}});
        PutRows(TableManager::MonsterInfoTable(), {{.Id = MONSTER}});
        PutRows(TableManager::ItemInfoTable(), {{.Id = KEY, .Type = ItemType::COST}});
        PutRows(TableManager::SkillInfoTable(), {{.Id = 0}});
        // The farming stage that a finished run returns to; WentBackToFarming compares the
        // selected stage with it.
        user.Stages().SetPrevAdventureStageId(FARMING_STAGE);

        // The managers are made before the game, and the event manager in particular must exist
        // before the registration at the end of this constructor.
        Make<ResourceManager>();
        Make<UIEventManager>();
        Make<UIPanelStackManager>();
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        game->Player = Node::Create("Player", root)->AddComponent<GamePlayer>();
        game->Player->CurHp = 100;
        Step();
        // The step lets the game start up, and stopping its routines afterwards keeps them from
        // changing the stage while a test runs.
        game->StopAllRoutines();
        game->SetAutoStageBossMode(true);
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData& data) { selected = data.StageId; });
    }

    // maxClear is the index of the highest cleared floor, so -1 means that none is cleared and
    // floor 0 comes next.
    void TowerAt(int maxClear, int free, int ad) {
        *Player::Soul::soulDungeonCache = Player::SoulDungeonCache(
            {.dailyFreePlayCount = free, .dailyAdPlayCount = ad, .maxClearDungeonId = maxClear}, 2, 2);
    }

    bool IsOn(int64_t stageId) {
        // The stage changes some steps after the call, so this steps until it matches and returns
        // false if it never does.
        return StepUntil([&] { return game->CurStageId() == stageId; });
    }

    /// Back to farming is asked for through the stage selection.
    bool WentBackToFarming() {
        const bool back = selected == FARMING_STAGE;
        // Forgets the selection once it is read, so a second call in the same test can't be
        // satisfied by the first return.
        selected = 0;
        return back;
    }

    // Member initialisers run before the constructor's body, so the user and the session already
    // exist when the tables are filled and the game is built.
    UserInfoManager& user = *Make<UserInfoManager>();
    QXVantelManager& session = *Make<QXVantelManager>();
    GameManager* game = nullptr;
    int64_t selected = 0;
};

// The ways are tried in order: a free try, an advertised try if the pass is active, then a key.
// With no free try, one advertised try, no pass and one key, the key pays; without the key the run
// ends although an advertised try is left. An empty play stands for that end.
TEST_F(DungeonResultsTest, TheNextFloorIsPaidByTheFirstWayLeftOrTheRunEnds) {
    const struct {
        const char* what;
        int free;
        int ad;
        bool adPass;
        int keys;
        std::optional<Play> play;
    } cases[] = {
        {"a free try", 1, 1, true, 1, Play::Free},
        {"the last advertised try with the pass", 0, 1, true, 1, Play::AD},
        {"an advertised try needs the pass", 0, 1, false, 1, Play::Currency},
        {"no advertised try left", 0, 0, true, 1, Play::Currency},
        {"nothing left", 0, 1, false, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TowerAt(-1, c.free, c.ad);
        user.Records().userSubDataInfo.IsAdPassActivated = c.adPass;
        user.Items().SetItem(KEY, c.keys);
        // A case that ends the run switches this off, so it is set for each case and their order
        // doesn't matter.
        game->SetAutoStageBossMode(true);
        *Player::Soul::DungeonPlayType = Play::AD;

        // The play type was just set to AD, so a free or a paid case passes only if this call
        // writes its own type.
        game->GoToNextSoulDungeonStage();

        if (c.play) {
            EXPECT_TRUE(IsOn(FIRST_FLOOR));
            EXPECT_EQ(*Player::Soul::DungeonPlayType, *c.play);
            EXPECT_EQ(*Player::Soul::CurentDungeonId, 0);
        } else {
            EXPECT_TRUE(WentBackToFarming());
            EXPECT_FALSE(game->AutoStageBossMode());
        }
    }
}

// The run is over, so the next boss that the player beats by hand is not followed by the one after it.
TEST_F(DungeonResultsTest, TheLastFloorAndTheLastEgoLevelEndTheRunInFarming) {
    const auto floors = CommonGame::StagesOfTheme(static_cast<int64_t>(ThemeContentsType::SoulTower));
    // The index of the last floor counts as cleared. Tries are left on purpose, so that the
    // missing floor and not the payment ends the run.
    TowerAt(static_cast<int>(floors.size()) - 1, 2, 2);
    game->GoToNextSoulDungeonStage();
    EXPECT_TRUE(WentBackToFarming());
    EXPECT_FALSE(game->AutoStageBossMode());

    // The table is cut down to one level, and max clear level 0 marks it as cleared.
    sharedTables->egoDungeonData.Replace(std::vector<vantel::EgoDungeonData>(1));
    Player::Ego::egoDungeonCache->SetMaxClearLevel(0);
    // The tower's half of the test has just switched this off.
    game->SetAutoStageBossMode(true);
    game->GoToNextEgoDungeonStage();
    // The max clear level moves up even though no level follows.
    EXPECT_EQ(Player::Ego::egoDungeonCache->MaxClearLevel(), 1);
    EXPECT_TRUE(WentBackToFarming());
    EXPECT_FALSE(game->AutoStageBossMode());
}

// With the cache empty there is no progress to take the next floor from, so the run has to end
// instead of reading it.
TEST_F(DungeonResultsTest, AnUnloadedTowerEndsTheRunInFarming) {
    Player::Soul::soulDungeonCache->reset();
    game->GoToNextSoulDungeonStage();
    EXPECT_TRUE(WentBackToFarming());
    EXPECT_FALSE(game->AutoStageBossMode());
}

// The next ego level opens on the day of its lock, and playing it before its recommended day brings the
// debuff of the gap, the harshest one for a gap beyond the table.
TEST_F(DungeonResultsTest, TheNextEgoLevelWaitsForTheServerAgeAndCarriesTheDebuffOfTheGap) {
    constexpr int AGE = 10;
    constexpr int LAST_GAP = 1;
    // Sets the server's creation ten days back from its current time, which makes its age AGE
    // days.
    session.SetServerCreatedTimeKST(TimeManager::ServerTimeKstNow().AddDays(-AGE));
    // The map is shared state; clearing it makes LAST_GAP the largest gap in the table.
    Player::Ego::CreatedTimeDebuffIdMap->Clear();
    Player::Ego::CreatedTimeDebuffIdMap->TryAdd(0, {.DifferenceDay = 0});
    Player::Ego::CreatedTimeDebuffIdMap->TryAdd(LAST_GAP,
                                                {.DifferenceDay = LAST_GAP, .PowerDebuffValue = 0.5});
    *Player::Ego::SortedStageIdList = {FIRST_EGO_STAGE, SECOND_EGO_STAGE};
    // The gap is the recommended day minus the age: 15 - 10 = 5, beyond the table's last entry 1,
    // so the debuff of 1 applies. A lock of 10 is open at age 10 and a lock of 11 is not. With max
    // clear 1 the next level has index 2, past the two listed stages, and the last of them is
    // used.
    const struct {
        const char* what;
        int maxClear;
        int lock;
        int recommended;
        std::optional<int64_t> stage;
        int gap;
    } cases[] = {
        {"the day of the lock", -1, AGE, AGE, FIRST_EGO_STAGE, 0},
        {"a level beyond the stage list", 1, 0, AGE, SECOND_EGO_STAGE, 0},
        {"a gap beyond the table", -1, 0, AGE + 5, FIRST_EGO_STAGE, LAST_GAP},
        {"a day before the lock", 0, AGE + 1, AGE + 1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<vantel::EgoDungeonData> levels(3);
        // Only the level after the highest cleared one gets values. For -1 the cast wraps to the
        // largest size_t and adding 1 brings it back to 0; the highest case, 1, gives index 2, the
        // last of the three rows.
        levels[static_cast<size_t>(c.maxClear) + 1] = {.recommendedServerCreatedTime = c.recommended,
                                                       .serverCreatedTimeLock = c.lock};
        sharedTables->egoDungeonData.Replace(std::move(levels));
        Player::Ego::egoDungeonCache->SetMaxClearLevel(c.maxClear);
        game->SetAutoStageBossMode(true);

        game->GoToNextEgoDungeonStage();

        if (c.stage) {
            EXPECT_TRUE(IsOn(*c.stage));
            // Ends the test here if no debuff was chosen, since the next line reads through the
            // optional.
            ASSERT_TRUE(Player::Ego::CurentDebuffCache->has_value());
            EXPECT_EQ((*Player::Ego::CurentDebuffCache)->DifferenceDay, c.gap);
        } else {
            EXPECT_TRUE(WentBackToFarming());
            EXPECT_FALSE(game->AutoStageBossMode());
        }
    }
}

}  // namespace
}  // namespace ember
