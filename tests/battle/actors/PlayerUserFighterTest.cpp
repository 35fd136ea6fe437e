/*
 * Exercises fights between two GamePlayerUser fighters that one GameManager runs, from the pure
 * revival rules up to whole fights driven frame by frame. The fixture puts mine and theirs under
 * the manager and feeds them through two separate managers, UserData and EnemyData, so a debuff is
 * given to one side and read on the other. Tests then either call a fighter directly or start the
 * fight routine and step until the wanted game state comes. The derived fixture adds skills and
 * effects and sets the running state by hand, so no routine acts between the calls of its tests.
 * Random is seeded, and a blow can be predicted only by seeding it again with the same number.
 */
#include "battle/GameManager.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/flow/PvpRules.h"
#include "battle/flow/StageSelection.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/invade/Invade.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/stats/StatSource.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/PvpRows.h"
#include "tests/support/PlayerTest.h"
#include "ui/events/EventData.h"

namespace ember {
namespace {

// Given to both sides as ADD_HP by the fixture. With no other stat set it is also what GetMaxHp
// returns, so tests can compare hit points with it directly.
constexpr double MAX_HP = 1000;
constexpr int64_t FIGHT_STAGE = 81;
constexpr int64_t FIGHT_THEME = 8100;
constexpr int FIGHT_SECONDS = 60;
// GamePlayTimeTick counts ticks of 100 nanoseconds, so the 60 second limit is 600,000,000 ticks.
constexpr double TICKS_PER_SECOND = 10'000'000;

// Holds two fighters that are ready but not yet fighting: no stage is created here, and a test
// that needs one puts its own theme and stage rows first.
class PlayerUserFighterTest : public PlayerTest {
protected:
    PlayerUserFighterTest() {
        Random::Seed(1);
        Make<ResourceManager>();
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        mine = Node::Create("Mine", root)->AddComponent<GamePlayerUser>();
        theirs = Node::Create("Theirs", root)->AddComponent<GamePlayerUser>();
        theirs->SetIsEnemy(true);
        // One frame passes so that the new components start; whatever routine the manager has
        // begun by then is stopped before the fighters are assigned. Otherwise it would run beside
        // the fight that the test starts itself.
        Step();
        game->StopAllRoutines();
        game->UserPlayer = mine;
        game->EnemyPlayer = theirs;
        Give(game->UserData(), {{StatType::ADD_HP, MAX_HP}});
        Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}});
    }

    // Writes into the BASE source, where a later call replaces the value of the same type: the
    // fixture gives 1000 ADD_HP, a test gives 1000 again with 50 percent on top, and the maximum
    // is 1500, not 3000.
    static void Give(EnemyInfoManager& side, std::initializer_list<std::pair<StatType, double>> stats) {
        for (const auto& [type, value] : stats) {
            side.StatsOf(StatSource::BASE).Set(type, value);
        }
        // Done once after the last value, because the fighters are judged by the side's totals and
        // not by the BASE source that was just written.
        side.TotalStats().UpdateUserBattlePower(false);
    }

    // Member initialisers run before the constructor's body, so this manager exists by the time
    // the GameManager component is added.
    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayerUser* mine = nullptr;
    GamePlayerUser* theirs = nullptr;
};

// The expected value is (chance - max(0, reduction - resistance)) / 2^revivals, and never below 0.
TEST(PvpRulesTest, TheRevivalChanceLosesTheWinnersReductionAndHalvesWithEachRevival) {
    struct Case {
        double chance, reduction, resistance;
        int revivals;
        double expected;
    };
    // In the second case 20 - 5 leaves a reduction of 15, and 50 - 15 is 35. A reduction of 30
    // against a chance of 10 stops at 0 and not at -20. Two earlier revivals divide 40 by 4,
    // giving 10, and a hundred of them leave a chance that is tiny but not zero.
    for (const Case& c : {
             Case{50, 0, 0, 0, 50}, Case{50, 20, 5, 0, 35},
             Case{50, 5, 20, 0, 50},  // Resistance beyond the reduction gives nothing back.
             Case{10, 30, 0, 0, 0}, Case{40, 0, 0, 1, 20}, Case{40, 0, 0, 2, 10},
             Case{100, 0, 0, 100, 100 / std::pow(2.0, 100)},  // A fighter killed by the time limit.
         }) {
        EXPECT_DOUBLE_EQ(PvpRules::ResurrectionChance(c.chance, c.reduction, c.resistance, c.revivals),
                         c.expected)
            << c.chance << " " << c.reduction << " " << c.resistance << " " << c.revivals;
    }
}

// The ratio is 0.2 times the share that the reduction leaves, and that share has a floor of 0.1. A
// reduction of 95 would leave 0.05 and thus 0.01, but the floor raises it to 0.02; 300 would make
// it negative and ends at the same 0.02.
TEST(PvpRulesTest, ARisenFighterRegainsAFifthLoweredByTheWinnerDownToATenthOfIt) {
    EXPECT_FLOAT_EQ(PvpRules::ResurrectionHpRatio(0), 0.2F);
    EXPECT_FLOAT_EQ(PvpRules::ResurrectionHpRatio(50), 0.1F);
    EXPECT_FLOAT_EQ(PvpRules::ResurrectionHpRatio(95), 0.02F);
    EXPECT_FLOAT_EQ(PvpRules::ResurrectionHpRatio(300), 0.02F);
}

TEST_F(PlayerUserFighterTest, HealingIsLoweredByTheOtherSideAndARevivalIsNot) {
    // The reduction of 60 sits on the enemy's side and the resistance of 10 on the healed side, so
    // 50 percent remains. A heal of 100 then adds 50 and takes 100 to 150, with the factor 0.5
    // returned.
    Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}, {StatType::RESTORATION_REDUCE_HP, 60}});
    Give(game->UserData(),
         {{StatType::ADD_HP, MAX_HP}, {StatType::MOD_REGISTANCE_PVP_RESTORATION_HP_REDUCE, 10}});
    mine->CurHp = 100;
    EXPECT_DOUBLE_EQ(mine->AddHp(100), 0.5);
    EXPECT_DOUBLE_EQ(mine->CurHp, 150);

    // The same debuff is still active here, yet the full 100 arrives and the factor is 1: a
    // revival goes past the reduction that AddHp applies.
    const auto [hp, factor] = mine->ResurrectionAddHp(100);
    EXPECT_DOUBLE_EQ(hp, 100);
    EXPECT_DOUBLE_EQ(factor, 1);
    EXPECT_DOUBLE_EQ(mine->CurHp, 250);
    // Even halved, this heal is far beyond the maximum, so it shows the upper clamp.
    mine->AddHp(1e9);
    EXPECT_DOUBLE_EQ(mine->CurHp, MAX_HP);
}

TEST_F(PlayerUserFighterTest, TheMaximumHitPointsCountThePlayerFightShareOfTheSnapshot) {
    // The 50 is a percentage on top of the side's own 1000. The second expectation shows that it
    // does not leak to the fighter of the other side.
    Give(game->UserData(), {{StatType::ADD_HP, MAX_HP}, {StatType::MOD_PVP_HP, 50}});
    EXPECT_DOUBLE_EQ(mine->GetMaxHp(), 1.5 * MAX_HP);
    EXPECT_DOUBLE_EQ(theirs->GetMaxHp(), MAX_HP);
}

TEST_F(PlayerUserFighterTest, TheOtherSidesBlowIsTakenByTheBarriersFirstAndCounted) {
    theirs->CurHp = MAX_HP;
    theirs->Soul.SoulBarrier = 30;
    theirs->Wing.WingBarrier = 20;
    // The soul barrier goes first: it takes 30 of the 40, and the wing barrier takes the other 10
    // and keeps 10. Nothing reaches the hit points.
    theirs->GetHurt(40, 0);
    EXPECT_DOUBLE_EQ(theirs->CurHp, MAX_HP);
    EXPECT_DOUBLE_EQ(theirs->Soul.SoulBarrier, 0);
    EXPECT_DOUBLE_EQ(theirs->Wing.WingBarrier, 10);
    // The last 10 of the wing barrier are used up and 100 get through. The count is 2 afterwards,
    // so the first blow counted although the barriers took the whole of it.
    theirs->GetHurt(110, 0);
    EXPECT_DOUBLE_EQ(theirs->CurHp, MAX_HP - 100);
    EXPECT_EQ(theirs->HitCount, 2);
    // A blow far above what is left stops at 0, so hit points do not go negative.
    theirs->GetHurt(1e9, 0);
    EXPECT_DOUBLE_EQ(theirs->CurHp, 0);
}

TEST_F(PlayerUserFighterTest, TheAttackSpeedIsSlowedByTheOtherSideToATenthAtMost) {
    Give(game->UserData(), {{StatType::ADD_HP, MAX_HP}, {StatType::ATK_SPEED, 100}});
    EXPECT_FLOAT_EQ(mine->GetAttackSpeed(), 1);
    // A speed of 100 is the factor 1. The reduction belongs to the opponent and is subtracted in
    // percent: 100 - 40 gives 0.6.
    Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}, {StatType::MOD_REDUCE_PVP_ATTACK_SPEED, 40}});
    EXPECT_FLOAT_EQ(mine->GetAttackSpeed(), 0.6F);
    // Subtracting 400 would give a negative speed; the floor holds it at 0.1, so the fighter still
    // attacks.
    Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}, {StatType::MOD_REDUCE_PVP_ATTACK_SPEED, 400}});
    EXPECT_FLOAT_EQ(mine->GetAttackSpeed(), 0.1F);
}

// Runs the whole start routine, where other tests call CreatePVPStage and set the state
// themselves.
TEST_F(PlayerUserFighterTest, AFightStartsBothFightersFacingEachOtherOnTheTimeLimit) {
    Edit(shared.pvpConstData, [](auto& pvp) { pvp.pvpLimitedTimeSeconds = FIGHT_SECONDS; });
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = FIGHT_THEME, .ThemeContentsType = ThemeContentsType::PVP}});
    // The stage only names its theme, and the theme's contents type decides what kind of fight it
    // is, so both rows must be there before the routine starts.
    PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE, .ThemeId = FIGHT_THEME}});
    game->StartRoutine(game->StartPVPRoutine(FIGHT_STAGE, 0));

    ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::ROUNDING; }));
    EXPECT_EQ(game->ContentsType, ThemeContentsType::PVP);
    EXPECT_EQ(game->CurPVPState(), PVPState::NONE);
    EXPECT_EQ(mine->State(), GamePlayer::PlayerState::ATTACK1);
    EXPECT_EQ(theirs->State(), GamePlayer::PlayerState::ATTACK1);
    // A scale of -1 mirrors the sprite, which turns the opponent towards the player's fighter.
    EXPECT_FLOAT_EQ(theirs->GetNode().LocalScale().x, -1);
    EXPECT_TRUE(theirs->IsEnemy());
    EXPECT_DOUBLE_EQ(mine->CurHp, MAX_HP);
    // Only an upper bound is checked, because the clock may already have moved in the frames that
    // led up to this state.
    EXPECT_LE(game->GamePlayTimeTick, FIGHT_SECONDS * TICKS_PER_SECOND);
}

TEST_F(PlayerUserFighterTest, AFightThatTheServerHoldsStartsTheOtherSideAtTheHitPointsItKeeps) {
    constexpr float KEPT_PERCENT = 40;
    // The three kinds of fight read their time limits from different constants, and the loop below
    // goes through them in one test, so each of them is set beforehand.
    Edit(shared.battleFieldFlagConstData,
         [](auto& flag) { flag.flagBattleLimitedTimeSeconds = FIGHT_SECONDS; });
    Edit(shared.demonTownInvadeConstData,
         [](auto& invade) { invade.invadeDefenseBattleSecond = FIGHT_SECONDS; });
    // Each kind of fight has its own status object with its own field for the kept share. The
    // share is a percentage: 40 of a maximum of 1000 starts the opponent at 400.
    Player::Labyrinth::DemonTownGateBattleStatus->recordUuid = "gate fight";
    Player::Labyrinth::DemonTownGateBattleStatus->currentHpRatio = KEPT_PERCENT;
    Player::Invade::DemonTownInvadeDefenseBattleStatus->invadeUuid = "defence fight";
    Player::Invade::DemonTownInvadeDefenseBattleStatus->invaderHpRatio = KEPT_PERCENT;
    *Player::BattleField::IsBattleField = true;
    *Player::BattleField::IsBattleFieldFlag = true;
    Player::BattleField::BattleFieldFlagBattleStatus->recordUuid = "flag fight";
    Player::BattleField::BattleFieldFlagBattleStatus->currentHpRatio = KEPT_PERCENT;
    for (const ThemeContentsType type :
         {ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE, ThemeContentsType::DEMONTOWN_INVADE_BATTLE,
          ThemeContentsType::FlagBattle}) {
        // Putting the theme row again under the same id turns the one stage into the next kind of
        // fight.
        PutRows(TableManager::ThemeInfoTable(), {{.Id = FIGHT_THEME, .ThemeContentsType = type}});
        PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE, .ThemeId = FIGHT_THEME}});
        game->StartRoutine(game->StartPVPRoutine(FIGHT_STAGE, 0));

        ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::ROUNDING; })) << EnumName(type);
        EXPECT_DOUBLE_EQ(theirs->CurHp, theirs->GetMaxHp() * KEPT_PERCENT / 100) << EnumName(type);
        EXPECT_DOUBLE_EQ(mine->CurHp, mine->GetMaxHp()) << EnumName(type);
        if (type == ThemeContentsType::FlagBattle) {
            EXPECT_DOUBLE_EQ(theirs->StartHp, theirs->CurHp);
        }
        // Ends this round's fight. Were the state left at ROUNDING, the wait in the next round
        // could succeed before its own routine had done anything.
        game->SetState(GameState::END, GameResult::NONE);
    }
}

TEST_F(PlayerUserFighterTest, AFightWithoutAStageRowNeverStarts) {
    // The table has no row for this id, so the routine gives up: the state does not reach ROUNDING
    // and the stage id stays 0.
    game->StartRoutine(game->StartPVPRoutine(FIGHT_STAGE, 0));
    Step();
    EXPECT_NE(game->CurState(), GameState::ROUNDING);
    EXPECT_EQ(game->CurStageId(), 0);
}

TEST_F(PlayerUserFighterTest, ASurrenderedFightNeverRisesAgain) {
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = FIGHT_THEME, .ThemeContentsType = ThemeContentsType::PVP}});
    PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE, .ThemeId = FIGHT_THEME}});
    // A chance of 1000 rules out bad luck, so a fighter that stays down does so because of the
    // surrender.
    Give(game->UserData(), {{StatType::ADD_HP, MAX_HP}, {StatType::RESURRECTION_CHANCE, 1000}});
    game->CreatePVPStage(FIGHT_STAGE);
    mine->CurHp = 0;
    game->Selection().SkipGame();
    ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::END; }));
    EXPECT_EQ(mine->ResurrectionCount, 0);
    EXPECT_EQ(game->CurPVPState(), PVPState::ENEMY_WIN);
}

// The end of the fight is set up by hand: the opponent at 0, the player's side as winner, then
// GAME_OVER, whose handling must send the fight back to ROUNDING.
TEST_F(PlayerUserFighterTest, TheLoserWithASureChanceRisesWithAFifthOfItsHitPoints) {
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = FIGHT_THEME, .ThemeContentsType = ThemeContentsType::PVP}});
    PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE, .ThemeId = FIGHT_THEME}});
    Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}, {StatType::RESURRECTION_CHANCE, 1000}});
    game->CreatePVPStage(FIGHT_STAGE);
    theirs->CurHp = 0;
    game->SetCurPVPState(PVPState::USER_WIN);
    game->SetState(GameState::GAME_OVER, GameResult::NONE);
    ASSERT_TRUE(StepUntil([this] { return game->CurState() == GameState::ROUNDING; }));
    EXPECT_EQ(theirs->ResurrectionCount, 1);
    // The ratio is a float, and 0.2 as a float is slightly off, so the result is compared with a
    // tolerance.
    EXPECT_NEAR(theirs->CurHp, 0.2 * MAX_HP, 1e-3);
    // The winner noted before the revival must be cleared, or the resumed fight would go on with a
    // result already set.
    EXPECT_EQ(game->CurPVPState(), PVPState::NONE);
}

/// Each side with a strike of its own equipped, the live player with none, and the fight under way.
class FighterSkillsTest : public PlayerUserFighterTest {
protected:
    static constexpr int64_t MY_STRIKE = 9701;
    static constexpr int64_t THEIR_STRIKE = 9702;
    static constexpr int64_t THEIR_HEAL = 9703;
    static constexpr float COOL_TIME = 10;
    static constexpr double HEAL_AMOUNT = 300;

    FighterSkillsTest() {
        Edit(shared.pvpConstData, [](auto& pvp) { pvp.logBase = 10; });
        // Without counter rows no element can shift the numbers, so both sides' blows depend on
        // the stats given below.
        Edit(shared.elememntCounterData, [](auto& rows) { rows.clear(); });
        // The rows are keyed by the effect type itself, which is why the tests can pass the enum
        // value as the effect's id.
        PutRows(TableManager::EffectInfoTable(), {{.Id = static_cast<int64_t>(EffectType::HEAL),
                                                   .TriggerType = EffectTriggerType::INSTANT,
                                                   .Value1 = HEAL_AMOUNT,
                                                   .ModAddValue = 1},
                                                  {.Id = static_cast<int64_t>(EffectType::STUN),
                                                   .TriggerType = EffectTriggerType::CONTINUOUS,
                                                   .Value1 = 1,
                                                   .ModAddValue = 1}});
        const auto strike = [](int64_t id) {
            return SkillInfoData{.Id = id, .SkillType = SkillType::ATTACK, .CoolTime = COOL_TIME};
        };
        PutRows(TableManager::SkillInfoTable(), {strike(MY_STRIKE),
                                                 strike(THEIR_STRIKE),
                                                 {.Id = THEIR_HEAL,
                                                  .SkillType = SkillType::BUFF,
                                                  .EffectId1 = static_cast<int64_t>(EffectType::HEAL)}});
        Equip(game->UserData(), {MY_STRIKE});
        Equip(game->EnemyData(), {THEIR_STRIKE});
        const std::initializer_list<std::pair<StatType, double>> fighter = {
            {StatType::ADD_HP, MAX_HP}, {StatType::ADD_POWER, 1e6}, {StatType::ADD_ACC, 1e9}};
        Give(game->UserData(), fighter);
        Give(game->EnemyData(), fighter);
        // Set directly instead of through the start routine, so attacks happen only when a test
        // asks for them and the missile list starts empty.
        game->SetCurState(GameState::ROUNDING);
        mine->CurHp = MAX_HP;
        // Short by exactly one heal: 700 + 300 fills the opponent to 1000 without help from the
        // clamp.
        theirs->CurHp = MAX_HP - HEAL_AMOUNT;
    }

    static void Equip(EnemyInfoManager& side, std::initializer_list<int64_t> skills) {
        // Slots are counted from 0 on each call, so a second call for the same side reuses the
        // first slots. Unequip what sits there first, as the heal test does.
        int slot = 0;
        for (const int64_t id : skills) {
            side.Skills().AddSkill(id);
            side.Skills().EquipSkill(id, slot++);
            // The player's own switches for auto use do not reach a fight between players.
            side.Skills().GetEquippedSkillInfo(id)->IsAuto = false;
        }
    }

    /// The blow of the rule for players, drawn from the same rolls as the fighter's.
    double RuleBlow(uint32_t seed, int64_t skillId, GamePlayerUser& attacker, GamePlayerUser& defender) {
        // The prediction uses up random rolls. The caller has to seed the same number again right
        // before the real attack, or the two blows draw different rolls and cannot match.
        Random::Seed(seed);
        DamageType type{};
        const StatMap totals = attacker.Snapshot().TotalStats().GetTotalBattleStatMap();
        return CommonGame::GetPlayerUserDamage(0, skillId, totals, attacker, defender, attacker.IsEnemy(),
                                               type);
    }
};

TEST_F(FighterSkillsTest, EachSideFiresItsOwnSkillsAtTheOtherByThePlayersRule) {
    constexpr uint32_t SEED = 7;
    const double myBlow = RuleBlow(SEED, MY_STRIKE, *mine, *theirs);
    Random::Seed(SEED);
    mine->DecideAttackState();
    ASSERT_EQ(game->MissileDataList().size(), 1U);
    EXPECT_EQ(mine->UseAttackSkill, MY_STRIKE);
    EXPECT_EQ(mine->State(), GamePlayer::PlayerState::SKILL);
    // This refers to an element inside the list, so it is read to the end before the opponent's
    // attack appends another one.
    const MissileData& mineHit = game->MissileDataList().back();
    EXPECT_EQ(mineHit.SkillId, MY_STRIKE);
    EXPECT_EQ(mineHit.Target, theirs);
    EXPECT_DOUBLE_EQ(mineHit.DamageToTarget, myBlow);
    EXPECT_LT(mineHit.DamageToTarget, 100) << "the power of a million is counted on the logarithmic scale";

    const double theirBlow = RuleBlow(SEED, THEIR_STRIKE, *theirs, *mine);
    // Each prediction needs its own new seeding; the player's attack has moved the generator on
    // since the first.
    Random::Seed(SEED);
    theirs->DecideAttackState();
    EXPECT_EQ(theirs->UseAttackSkill, THEIR_STRIKE);
    ASSERT_EQ(game->MissileDataList().size(), 2U);
    const MissileData& theirHit = game->MissileDataList().back();
    EXPECT_EQ(theirHit.Owner, theirs);
    EXPECT_EQ(theirHit.Target, mine);
    EXPECT_DOUBLE_EQ(theirHit.DamageToTarget, theirBlow);
}

TEST_F(FighterSkillsTest, AHealOfItsOwnSkillsHealsTheFighterAndHoldsItsOtherSkillsBack) {
    // The strike is taken out and put back behind the heal, so the heal is in slot 0 and its turn
    // comes first.
    game->EnemyData().Skills().UnequipSkill(THEIR_STRIKE);
    Equip(game->EnemyData(), {THEIR_HEAL, THEIR_STRIKE});
    theirs->DecideAttackState();
    EXPECT_DOUBLE_EQ(theirs->CurHp, MAX_HP);
    EXPECT_EQ(theirs->UseAttackSkill, 0) << "the pause after the heal holds the strike";
    EXPECT_TRUE(game->MissileDataList().empty());
    EXPECT_DOUBLE_EQ(mine->CurHp, MAX_HP) << "the heal is not the other side's";
}

TEST_F(FighterSkillsTest, ASkillCoolsOnItsOwnSideLengthenedByTheOtherSide) {
    Give(game->EnemyData(), {{StatType::ADD_HP, MAX_HP}, {StatType::MOD_PVP_SKILL_COOLTIME, 50}});
    mine->UseSkill(MY_STRIKE);
    // The 50 percent comes from the opponent's side and lengthens the 10 seconds to 15.
    EXPECT_FLOAT_EQ(game->UserData().SkillCooldowns().GetRemainSkillCooltime(MY_STRIKE), 1.5F * COOL_TIME);
    EXPECT_FALSE(mine->CanUseSkill(MY_STRIKE));
    EXPECT_TRUE(theirs->CanUseSkill(THEIR_STRIKE)) << "the other side's cool times are its own";
    EXPECT_FALSE(user.Skills().IsEquippedSkill(MY_STRIKE)) << "the live player is not touched";

    // Cooling, the strike is passed over and the fighter strikes by hand.
    mine->DecideAttackState();
    EXPECT_EQ(mine->UseAttackSkill, 0);
    // The single missile is the one from the direct UseSkill call. A strike by hand adds none, as
    // the silenced fighter's empty list also shows.
    EXPECT_EQ(game->MissileDataList().size(), 1U);
}

TEST_F(FighterSkillsTest, ASilencedSideStrikesOnlyByHand) {
    Give(game->UserData(), {{StatType::ADD_HP, MAX_HP}, {StatType::SILENCE, 1}});
    mine->DecideAttackState();
    EXPECT_EQ(mine->UseAttackSkill, 0);
    EXPECT_TRUE(game->MissileDataList().empty());
}

TEST_F(FighterSkillsTest, AStunReachesOnlyTheSideItIsAimedAt) {
    PlayerEffectRules& effects = game->EnemyData().Effects();
    effects.AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1, 2, *theirs, 0);
    const UpdatePlayerEffectEventData news{effects.GetPlayerEffectList()};
    // Both fighters receive the same list, taken from the enemy side's effects, so each has to
    // find out for itself whether the stun is its own.
    mine->OnUpdatePlayerEffectEvent(news);
    theirs->OnUpdatePlayerEffectEvent(news);
    EXPECT_EQ(theirs->State(), GamePlayer::PlayerState::STUN);
    EXPECT_NE(mine->State(), GamePlayer::PlayerState::STUN);
}

TEST_F(FighterSkillsTest, AStunLeavesAFallenFighterWhereItFell) {
    PlayerEffectRules& effects = game->EnemyData().Effects();
    effects.AddPlayerEffect(static_cast<int64_t>(EffectType::STUN), 1, 2, *theirs, 0);
    // The order is the point: the stun is added while the fighter lives, it falls, and only then
    // does the news arrive. DIE must not be replaced by STUN, or the dead fighter would be back on
    // its feet.
    theirs->CurHp = 0;
    theirs->SetState(GamePlayer::PlayerState::DIE);

    theirs->OnUpdatePlayerEffectEvent({effects.GetPlayerEffectList()});
    EXPECT_EQ(theirs->State(), GamePlayer::PlayerState::DIE);
}

TEST_F(PlayerUserFighterTest, AFightStageClearsTheFieldAndCountsOneOpponent) {
    // The first call finds no row and leaves the stage id at 0. The second, with the row in place,
    // takes the stage over and leaves both lists empty.
    game->CreatePVPStage(FIGHT_STAGE);
    EXPECT_EQ(game->CurStageId(), 0);
    PutRows(TableManager::StageInfoTable(), {{.Id = FIGHT_STAGE}});
    game->CreatePVPStage(FIGHT_STAGE);
    EXPECT_EQ(game->CurStageId(), FIGHT_STAGE);
    EXPECT_TRUE(game->MonsterList().empty());
    EXPECT_TRUE(game->MissileDataList().empty());
}

}  // namespace
}  // namespace ember
