/*
 * Covers how fights over the demon town end: who wins when time runs out, which hit point shares
 * the finish posts and what a refusal leaves behind. The fixture puts both fighters on the field
 * with 1000 hit points at most, so shares are easy to read, and counts the stage selections that
 * lead back to farming. Winner and remaining hit points are mostly set directly instead of fought
 * out, then one finish is awaited. Defence, automatic defence, gate and both flag fights each have
 * a route of their own, and the request bodies found there are compared.
 */
#include <gtest/gtest.h>

#include "battle/GameState.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/flow/StageEnding.h"
#include "core/input/InputManager.h"
#include "engine/json/JsonValue.h"
#include "player/EnemyInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/invade/Invade.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/stats/StatSource.h"
#include "screens/pvp/UIPvpResultPopup.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "tests/screens/profiles/SheetTest.h"
#include "tests/support/Notices.h"
#include "tests/support/UITest.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/TextNotice.h"

namespace ember {
namespace {

constexpr double MAX_HP = 1000;
constexpr int64_t FIGHT_STAGE = 83;
constexpr int64_t FIGHT_THEME = 8300;
constexpr const char* DEFENSE_FINISH = "/invade/defense/finish";
constexpr const char* AUTO_DEFENSE_FINISH = "/invade/auto-defense/finish";
constexpr const char* GATE_FINISH = "/labyrinth/gate/battle/finish";
constexpr const char* FLAG_FINISH = "/battlefield-flag/7/battle/finish";
constexpr const char* WORLD_FLAG_FINISH = "/world-battlefield-flag/7/battle/finish";

/// A fight of the town's defence or of a gate, with both fighters on the field, ending or ended.
class DemonTownFightEndTest : public SheetTest {
protected:
    DemonTownFightEndTest() {
        Node* root = &game->GetNode();
        game->Player = Node::Create("Player", root)->AddComponent<GamePlayer>();
        game->UserPlayer = Node::Create("Mine", root)->AddComponent<GamePlayerUser>();
        game->EnemyPlayer = Node::Create("Theirs", root)->AddComponent<GamePlayerUser>();
        game->EnemyPlayer->SetIsEnemy(true);
        // One step lets the new components start; the routines running by then are stopped, so
        // that nothing but the test moves the fight on.
        Step();
        game->StopAllRoutines();
        for (EnemyInfoManager* side : {&game->UserData(), &game->EnemyData()}) {
            // The total has to be worked out again after the base value changes, as the shares are
            // taken of the maximum it yields.
            side->StatsOf(StatSource::BASE).Set(StatType::ADD_HP, MAX_HP);
            side->TotalStats().UpdateUserBattlePower(false);
        }
        UIEventManager::Register(UIEventType::EVENT_STAGE_SELECT, game,
                                 [this](const StageSelectEventData&) { ++selections; });
    }

    // The kind of fight comes from the theme of the stage, so both rows must be there before the
    // stage is created.
    void OnStage(ThemeContentsType type) {
        PutRows(TableManager::ThemeInfoTable(), {{.Id = FIGHT_THEME, .ThemeContentsType = type}});
        PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE, .ThemeId = FIGHT_THEME}});
        game->CreatePVPStage(FIGHT_STAGE);
    }

    /// Both sides' remaining hit points and who won, as the fight leaves them for the finish.
    void Ended(PVPState winner, double userLastHp, double enemyHp) {
        game->SetCurPVPState(winner);
        // The two sides are read from different fields: the player's share from LastHp, the
        // enemy's from CurHp.
        game->UserPlayer->LastHp = userLastHp;
        game->EnemyPlayer->CurHp = enemyHp;
    }

    JsonValue SentBody(const char* route) const {
        const std::vector<HttpRequest> sent = network->Sent(route);
        // Anything but exactly one request gives an empty value, so a finish that was posted twice
        // fails the comparisons like one that was not posted.
        return sent.size() == 1 ? JsonValue::Parse(sent[0].body) : JsonValue();
    }

    static bool IsResultShown() {
        const Ref<UIPvpResultPopup> popup = UIManagedPanel::Get<UIPvpResultPopup>();
        return popup && popup->GetNode().ActiveSelf();
    }

    int selections = 0;
};

TEST_F(DemonTownFightEndTest, AtTimeUpAStandingEnemyDecidesByTheDefenceRuleAndAutomaticDefenceReversesIt) {
    const struct {
        ThemeContentsType type;
        bool autoDefence;
        double enemyHp;
        PVPState winner;
    } cases[] = {
        {ThemeContentsType::DEMONTOWN_INVADE_BATTLE, false, 300, PVPState::ENEMY_WIN},
        {ThemeContentsType::DEMONTOWN_INVADE_BATTLE, true, 300, PVPState::USER_WIN},
        {ThemeContentsType::DEMONTOWN_INVADE_BATTLE, false, 0, PVPState::USER_WIN},
        {ThemeContentsType::DEMONTOWN_INVADE_BATTLE, true, 0, PVPState::ENEMY_WIN},
        // The gate has no defence rule: a time-up is lost whatever is left.
        {ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, false, 0, PVPState::ENEMY_WIN},
        {ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, true, 300, PVPState::ENEMY_WIN},
    };
    for (const auto& c : cases) {
        // The stage is made anew for each case, and all that the last ending wrote, such as
        // winner, state, LastHp and the resurrection counts, is put back before the next check.
        OnStage(c.type);
        game->SetCurPVPState(PVPState::NONE);
        game->SetState(GameState::ROUNDING, GameResult::NONE);
        game->DemonTownAutoDefenceMode = c.autoDefence;
        // The player stands in every case, so in the defence only the enemy's hit points and the
        // automatic mode decide.
        game->UserPlayer->CurHp = 640;
        game->UserPlayer->LastHp = 0;
        game->UserPlayer->ResurrectionCount = 0;
        game->EnemyPlayer->CurHp = c.enemyHp;
        game->EnemyPlayer->ResurrectionCount = 0;
        // Below zero the time is up, which is what makes the check end the fight.
        game->GamePlayTimeTick = -1;
        game->Ending().CheckGameOver();
        // The ending starts routines of its own; left running, they would reach into the next
        // case.
        game->StopAllRoutines();
        const auto label = testing::Message()
                           << static_cast<int>(c.type) << " auto " << c.autoDefence << " enemy " << c.enemyHp;
        EXPECT_EQ(game->CurPVPState(), c.winner) << label;
        EXPECT_EQ(game->CurState(), GameState::GAME_OVER) << label;
        const GamePlayerUser& loser = c.winner == PVPState::USER_WIN ? *game->EnemyPlayer : *game->UserPlayer;
        // Both counts began at 0, so 100 on the loser's side was written by the ending.
        EXPECT_EQ(loser.ResurrectionCount, 100) << label;
        // A win copies the remaining 640 to LastHp, from which the finish takes the player's
        // share; a loss leaves it at 0.
        EXPECT_DOUBLE_EQ(game->UserPlayer->LastHp, c.winner == PVPState::USER_WIN ? 640 : 0) << label;
    }
}

TEST_F(DemonTownFightEndTest, EachDefenceFinishSendsTheSidesInItsOrderWithAPointInEveryLanguage) {
    network->Answer(DEFENSE_FINISH, "{}");
    network->Answer(AUTO_DEFENSE_FINISH, "{}");
    *Player::Invade::DemonTownInvadeDefenseBattleStatus = {.invadeUuid = "raid-1"};
    // Of 1000 hit points, 451.234 is 45.1234 percent, which uses all four decimals, and 250 is
    // 25.0000.
    Ended(PVPState::ENEMY_WIN, 451.234, 250);

    game->DemonTownAutoDefenceMode = false;
    Await(game->AsyncDemonTownInvadeDefenseBattleFinish());
    const JsonValue manual = SentBody(DEFENSE_FINISH);
    EXPECT_EQ(manual.At("invadeUuid").AsString(), "raid-1");
    // In a manual defence the enemy is the invader and the player defends, so the enemy's 250 goes
    // first.
    EXPECT_EQ(manual.At("invaderHpRatio").AsString(), "25.0000");
    EXPECT_EQ(manual.At("defenderHpRatio").AsString(), "45.1234");
    EXPECT_TRUE(IsResultShown());

    game->DemonTownAutoDefenceMode = true;
    // The same hit points again, but now the player has won: the enemy's 250 must not be sent, as
    // the beaten side counts as 0.
    Ended(PVPState::USER_WIN, 451.234, 250);
    Await(game->AsyncDemonTownInvadeDefenseBattleFinish());
    const JsonValue automatic = SentBody(AUTO_DEFENSE_FINISH);
    EXPECT_EQ(automatic.At("invaderHpRatio").AsString(), "45.1234") << "the player raided";
    EXPECT_EQ(automatic.At("defenderHpRatio").AsString(), "0.0000") << "a beaten town counts as empty";
    EXPECT_FALSE(InputManager::IsLocked());
}

TEST_F(DemonTownFightEndTest, TheGateFinishSendsTheKeeperThenThePlayerForTheFightsRecord) {
    network->Answer(GATE_FINISH, "{}");
    *Player::Labyrinth::DemonTownGateBattleStatus = {.recordUuid = "fight-1"};
    // 999.99999 of 1000 is 99.999999 percent, which four decimals round up to 100.0000.
    Ended(PVPState::ENEMY_WIN, 0, 999.99999);
    Await(game->AsyncDemonTownGateBattleFinish());
    const JsonValue sent = SentBody(GATE_FINISH);
    EXPECT_EQ(sent.At("recordUuid").AsString(), "fight-1");
    // The keeper of the gate is the enemy here; the player is the attacker and has nothing left.
    EXPECT_EQ(sent.At("currentHpRatio").AsString(), "100.0000");
    EXPECT_EQ(sent.At("attackerHpRatio").AsString(), "0.0000");
    EXPECT_TRUE(IsResultShown());
}

TEST_F(DemonTownFightEndTest, ARefusedFinishShowsTheModelsNoticeAndNoResult) {
    const struct {
        const char* route;
        bool autoDefence;
        const char* notice;
    } cases[] = {
        {DEFENSE_FINISH, false, "That invasion has already ended."},
        {AUTO_DEFENSE_FINISH, true, "That invasion has already ended."},
        {GATE_FINISH, false, "The gate already has all its defenders."},
    };
    for (const auto& c : cases) {
        network->Answer(c.route, R"({"successCode":206})");
        // In the gate's case this replaces the 206 just set for the same route, as the gate has a
        // code of its own, 426. In the other two cases the gate is not called.
        network->Answer(GATE_FINISH, R"({"successCode":426})");
        selections = 0;
        // Switched on beforehand, so that its being off afterwards shows that the refusal cleared
        // it.
        game->EndPanelOn = true;
        game->DemonTownAutoDefenceMode = c.autoDefence;
        Ended(PVPState::USER_WIN, MAX_HP, 0);
        // Compared as text: two const char pointers would be compared by address.
        const bool isGate = std::string_view(c.route) == GATE_FINISH;
        Await(isGate ? game->AsyncDemonTownGateBattleFinish()
                     : game->AsyncDemonTownInvadeDefenseBattleFinish());
        EXPECT_TRUE(UITest::IsTextShown(c.notice)) << c.route;
        EXPECT_FALSE(IsResultShown()) << c.route;
        // A refused finish selects a stage once, although the fight was won locally.
        EXPECT_EQ(selections, 1) << c.route << ": back to the farming stage";
        EXPECT_FALSE(game->EndPanelOn) << c.route;
        EXPECT_FALSE(InputManager::IsLocked()) << c.route;
    }
}

TEST_F(DemonTownFightEndTest, ARefusedFlagFinishSaysSoAndEndsTheFlagFightsMarks) {
    using Player::BattleField;
    using Player::WorldBattleField;
    for (const bool isWorld : {false, true}) {
        const char* route = isWorld ? WORLD_FLAG_FINISH : FLAG_FINISH;
        network->Answer(route, R"({"successCode":500})");
        // Only the marks of the kind being fought are on, and they decide between the two routes.
        BattleField::IsBattleField = !isWorld;
        BattleField::IsBattleFieldFlag = !isWorld;
        WorldBattleField::IsWorldBattleFieldFlag = isWorld;
        selections = 0;
        Ended(PVPState::USER_WIN, MAX_HP, 0);
        // The first pass may leave its notice on the screen, so the second counts from what is
        // there. One more means that the refusal is told once, not by two places.
        const size_t noticesBefore = Node::FindComponents<UINoticeDefault>().size();
        Await(game->AsyncFlagBattleFinish());
        // Each route is used in one pass only, so the total of one needs no earlier count.
        ASSERT_EQ(network->Sent(route).size(), 1u) << route;
        EXPECT_FALSE(IsResultShown()) << route;
        EXPECT_EQ(selections, 1) << route << ": back to the farming stage";
        // With no result, the player hears why.
        EXPECT_EQ(Node::FindComponents<UINoticeDefault>().size(), noticesBefore + 1) << route;
        EXPECT_EQ(LastNotice(), "That did not go through. Please try again.") << route;
        // Left on, the next duel would be fought as a flag fight.
        EXPECT_FALSE(*BattleField::IsBattleField) << route;
        EXPECT_FALSE(*BattleField::IsBattleFieldFlag) << route;
        EXPECT_FALSE(*WorldBattleField::IsWorldBattleFieldFlag) << route;
    }
}

}  // namespace
}  // namespace ember
