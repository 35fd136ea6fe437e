/*
 * Checks what one player's blow does to another, from the logarithmic base damage to the effects
 * that a hit leaves behind. The fixture builds a game with two fighters, fills the tables the
 * rules read and keeps the attacker's and the defender's stats in the game's two data sides. Give
 * writes stats and renews the totals, and Blow then runs the damage rule on them; this order
 * matters, as Blow reads the totals and not the single stats. Other tests call the handicap and
 * invasion rules directly, and the last sends a hit through the game's own hit handling.
 */
#include <algorithm>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "core/resources/ResourceManager.h"
#include "engine/base/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/models/invade/Invade.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "player/stats/StatSource.h"
#include "sdk/cloud/soul/SoulRecords.h"
#include "session/QXVantelManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SoulRows.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/SharedTables.h"

namespace ember {
namespace {

using CommonGame::ContentDebuffType;

constexpr int64_t NORMAL_ATTACK = 0;
/// A power whose logarithm to the base 10 is 3.
constexpr double POWER = 999;
constexpr double SURE = 101;  // Above any roll of 0 to 100.
// Ids for the handicap test, which ties each stage to a theme; its stage 999 has no row.
constexpr int64_t ARENA_STAGE = 71;
constexpr int64_t COVENANT_STAGE = 72;
constexpr int64_t FLAG_STAGE = 73;

class PlayerUserDamageTest : public PlayerTest {
protected:
    PlayerUserDamageTest() {
        // A fixed seed makes the rolls of a blow repeat from run to run.
        Random::Seed(1);
        Edit(shared.pvpConstData, [](auto& pvp) {
            pvp.logBase = 10;
            pvp.maxModCriRegistance = 0.8F;
            pvp.directDamageDebuffRatio = 0.5F;
        });
        // Without counter rows elements change nothing; the element test puts the rows back for
        // itself.
        Edit(shared.elememntCounterData, [](auto& rows) { rows.clear(); });
        PutRows(TableManager::SkillInfoTable(), {{.Id = NORMAL_ATTACK}});
        Make<ResourceManager>();
        Node* root = Node::Create("Game");
        game = root->AddComponent<GameManager>();
        mine = Node::Create("Mine", root)->AddComponent<GamePlayerUser>();
        theirs = Node::Create("Theirs", root)->AddComponent<GamePlayerUser>();
        theirs->SetIsEnemy(true);
        // One frame runs before the routines are stopped, so that those it started on the game end
        // too and can't act during a test.
        Step();
        game->StopAllRoutines();
        // The huge accuracy makes blows land, so a test that wants a miss must give far more
        // evasion.
        Give(game->UserData(), {{StatType::ADD_POWER, POWER}, {StatType::ADD_ACC, 1e9}});
    }

    // Set replaces the value of a type and leaves types that are not named as they were, so
    // leftovers of an earlier case remain until the side itself is replaced. The update at the end
    // is needed for the new values to reach the totals.
    static void Give(EnemyInfoManager& side, std::initializer_list<std::pair<StatType, double>> stats) {
        for (const auto& [type, value] : stats) {
            side.StatsOf(StatSource::BASE).Set(type, value);
        }
        side.TotalStats().UpdateUserBattlePower(false);
    }

    // Takes the attacker's totals afresh at each call, so stats given between two blows count. The
    // kind of hit comes back through type, the amount as the result.
    double Blow(DamageType& type) {
        const StatMap totals = game->UserData().TotalStats().GetTotalBattleStatMap();
        return CommonGame::GetPlayerUserDamage(0, NORMAL_ATTACK, totals, *mine, *theirs, false, type);
    }

    double Blow() {
        DamageType type{};
        return Blow(type);
    }

    /// The effects shown on the fighter, as sprites that ride on it.
    static size_t GlowsOn(const GamePlayerUser& fighter) {
        // Looks through the sprites of the whole scene, inactive ones included, and keeps those
        // directly under the fighter's node. The fighter may have sprites of its own, so a caller
        // compares the count before and after.
        const std::vector<SpriteRenderer*> sprites = Node::FindComponents<SpriteRenderer>(Inactive::INCLUDE);
        return static_cast<size_t>(std::ranges::count_if(sprites, [&](const SpriteRenderer* sprite) {
            return sprite->GetNode().Parent() == &fighter.GetNode();
        }));
    }

    UserInfoManager& user = *Make<UserInfoManager>();
    GameManager* game = nullptr;
    GamePlayerUser* mine = nullptr;
    GamePlayerUser* theirs = nullptr;
};

TEST_F(PlayerUserDamageTest, TheBaseDamageIsCountedOnTheLogarithmicScale) {
    // The result is exactly 3 because one is added before the logarithm is taken: log10(999 + 1).
    EXPECT_DOUBLE_EQ(CommonGame::GetLogDamage(POWER), 3);
    DamageType type{};
    EXPECT_DOUBLE_EQ(Blow(type), 3);
    EXPECT_EQ(type, DamageType::NORMAL_DAMAGE);
}

TEST_F(PlayerUserDamageTest, ResistancesAreBoundedAndAnAttackersOwnGainsNothing) {
    const struct {
        const char* what;
        // The lists live as long as the array they are written in; a case copied out to outlive it
        // would be left with dangling lists.
        std::initializer_list<std::pair<StatType, double>> defender;
        std::initializer_list<std::pair<StatType, double>> attacker;
        // The limit is a float, and 0.1F differs from 0.1 by about 1.5e-9, which the tolerance of
        // 1e-12 would notice; hence the cast in the second case.
        double expected;
    } cases[] = {
        {"each reduction keeps a hundredth",
         {{StatType::DAMAGE_REDUCTION, 500}, {StatType::MOD_DAMAGE_REDUCTION, 500}},
         {},
         3 * 0.01 * 0.01},
        {"the final-damage resistance takes at most nine tenths",
         {{StatType::MOD_REDUCE_PVP_FINAL_DMG, 1000}},
         {},
         3 * static_cast<double>(0.1F)},
        {"a resistance beyond the reduction adds nothing",
         {{StatType::MOD_REDUCE_PVP_FINAL_DMG, 10}},
         {{StatType::MOD_REGISTANCE_PVP_FINAL_DMG, 500}},
         3},
        {"ignoring the reduction lifts it",
         {{StatType::DAMAGE_REDUCTION, 50}},
         {{StatType::MOD_IGNORED_PVP_DAMAGE_REDUCTION, 50}},
         3},
    };
    for (const auto& c : cases) {
        Give(game->EnemyData(), c.defender);
        Give(game->UserData(), c.attacker);
        EXPECT_NEAR(Blow(), c.expected, 1e-12) << c.what;
        // Both sides start anew, as Give would leave the last case's other stats in place. The
        // attacker then needs its power and accuracy again.
        game->SetEnemyData(std::make_unique<EnemyInfoManager>());
        game->SetUserData(std::make_unique<EnemyInfoManager>());
        Give(game->UserData(), {{StatType::ADD_POWER, POWER}, {StatType::ADD_ACC, 1e9}});
    }
}

TEST_F(PlayerUserDamageTest, ACriticalFollowsTheServersRuleAndItsResistanceIsCapped) {
    Give(game->UserData(), {{StatType::CRI_CHANCE, SURE}, {StatType::CRI_DMG, 150}});
    // A critical of 150 percent under a resistance of 50 percent leaves 1.5 * 0.5 = 0.75 of the
    // base; with the changed logic the whole base is added, which makes 1.75. A resistance of 500
    // counts as 80 percent, so 150 - 120 = 30 percent remains.
    const struct {
        bool changedLogic;
        double resistance;
        double expected;
    } cases[] = {
        {false, 50, 0.75 * 3},
        {true, 50, 1.75 * 3},
        {false, 500, 3 * (150 - 0.8 * 150) / 100},  // capped at 0.8
    };
    for (const auto& c : cases) {
        Edit(shared.pvpConstData, [&](auto& pvp) { pvp.changeCriRegistanceLogic = c.changedLogic; });
        Give(game->EnemyData(), {{StatType::MOD_CRI_REGISTANCE, c.resistance}});
        DamageType type{};
        EXPECT_NEAR(Blow(type), c.expected, 1e-6) << c.changedLogic << " " << c.resistance;
        EXPECT_EQ(type, DamageType::CRITICAL_DAMAGE);
    }
}

TEST_F(PlayerUserDamageTest, AMissIsNothing) {
    // Outweighs the attacker's accuracy of 1e9 a million times.
    Give(game->EnemyData(), {{StatType::ADD_EVA, 1e15}});
    DamageType type{};
    EXPECT_EQ(Blow(type), 0);
    EXPECT_EQ(type, DamageType::EVADE);
}

TEST_F(PlayerUserDamageTest, TheContentsHandicapsComeFromTheirTablesAndNoneElsewhere) {
    Make<QXVantelManager>();  // The covenant's counts come with the session.
    PutRows(TableManager::ThemeInfoTable(),
            {{.Id = 1, .ThemeContentsType = ThemeContentsType::Arena},
             {.Id = 2, .ThemeContentsType = ThemeContentsType::CovenantofBlood},
             {.Id = 3, .ThemeContentsType = ThemeContentsType::FlagBattle}});
    PutRows(TableManager::StageInfoTable(), {{.Id = ARENA_STAGE, .ThemeId = 1},
                                             {.Id = COVENANT_STAGE, .ThemeId = 2},
                                             {.Id = FLAG_STAGE, .ThemeId = 3}});
    // Damage is the one debuff type listed, so defense stays at 1. The expected 0.7 is 1 - 0.3,
    // from the first count entry.
    Edit(shared.covenantofBloodConstData, [](auto& covenant) {
        covenant.debuffTypes = {vantel::ContentDebuffType::DECREASE_DAMAGE};
        covenant.debuffByCovenantCount = {0.3F, 0.4F};
    });
    // Four different values, so that a mixed-up side or type shows in the result.
    Edit(shared.battleFieldFlagConstData, [](auto& flag) {
        flag.debuffByAttackerDamageDebuff = {0.2F};
        flag.debuffByDefenderDamageDebuff = {0.05F};
        flag.debuffByAttackerDefenseDebuff = {0.3F};
        flag.debuffByDefenderDefenseDebuff = {0.1F};
    });
    const auto DAMAGE = ContentDebuffType::DECREASE_DAMAGE;
    const auto DEFENSE = ContentDebuffType::DECREASE_DEFENSE;
    // For damage a side reads its own list: 1 - 0.2 for the attacker, 1 - 0.05 for the defender.
    // For defense the lists cross, since the blow meets the other side's defense: the attacker's
    // factor is 1 + 0.1, from the defender's list. A fixed blow takes half the debuff, by the
    // directDamageDebuffRatio of 0.5.
    const struct {
        int64_t stage;
        ContentDebuffType type;
        bool isEnemy;
        bool isFixed;
        float expected;
    } cases[] = {
        {ARENA_STAGE, DAMAGE, false, false, 1},
        {999, DAMAGE, false, false, 1},
        {COVENANT_STAGE, DAMAGE, false, false, 0.7F},
        {COVENANT_STAGE, DEFENSE, false, false, 1},
        {COVENANT_STAGE, DAMAGE, true, true, 1 - 0.5F * 0.3F},
        {FLAG_STAGE, DAMAGE, false, false, 0.8F},
        {FLAG_STAGE, DAMAGE, true, false, 0.95F},
        {FLAG_STAGE, DEFENSE, false, false, 1.1F},
        {FLAG_STAGE, DEFENSE, true, true, 1 + 0.5F * 0.3F},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(
            static_cast<float>(CommonGame::GetContentDebuffValue(c.stage, c.type, c.isEnemy, c.isFixed)),
            c.expected)
            << c.stage << " " << static_cast<int>(c.type) << " " << c.isEnemy;
    }
}

TEST_F(PlayerUserDamageTest, TheElementCounterTakesTheAttackersRowAndTheDefendersEntryByTheirElements) {
    using Effect = vantel::SoulEffectType;
    // Brings back the default counter rows that the constructor cleared.
    shared.elememntCounterData.Replace(SharedTables()->elememntCounterData.Rows());
    // One soul of each element, and one of none.
    const Effect elements[] = {Effect::MOD_EXP_UP, Effect::ADD_PVP_FIRE, Effect::ADD_PVP_WATER,
                               Effect::ADD_PVP_WIND, Effect::ADD_PVP_EARTH};
    Edit(shared.soulUpgradeData, [&elements](auto& rows) {
        rows.clear();
        for (int soul = 0; soul < static_cast<int>(std::size(elements)); ++soul) {
            vantel::SoulUpgradeData row;
            row.soulId = soul;
            row.equipEffecttTypes = {elements[soul]};
            // A value of 0 keeps the soul's own bonus out of the damage, so just its element
            // counts.
            row.equipEffecttValues = {0};
            rows.push_back(row);
        }
    });
    const auto equip = [](EnemyInfoManager& side, int soul) {
        const vantel::SoulDto equipped{.soulId = soul};
        side.Companions().UpdateSoulData({equipped}, equipped, std::nullopt);
    };
    // These are soul ids and thus positions in the elements array above; the two orders must stay
    // in step.
    constexpr int NONE = 0, FIRE = 1, WATER = 2, WIND = 3, EARTH = 4;
    // Fire beats earth, earth wind, wind water and water fire; a soul of no element has no counter.
    const struct {
        int attacker;
        int defender;
        double factor;
    } cases[] = {
        {FIRE, EARTH, 1.2}, {EARTH, WIND, 1.2}, {WIND, WATER, 1.2}, {WATER, FIRE, 1.2}, {EARTH, FIRE, 0.8},
        {WIND, EARTH, 0.8}, {FIRE, WATER, 0.8}, {EARTH, EARTH, 1},  {NONE, EARTH, 1},   {FIRE, NONE, 1},
    };
    for (const auto& c : cases) {
        equip(game->UserData(), c.attacker);
        equip(game->EnemyData(), c.defender);
        // The base of 3 becomes 3.6 with the advantage and 2.4 against it.
        EXPECT_NEAR(Blow(), 3 * c.factor, 1e-6) << c.attacker << " against " << c.defender;
    }
}

// Answers 0.3 for one pairing of pass and buff and 0 for others, so a rule that asks for the wrong
// one gets no bonus.
struct InvadePass : PassBuffServices {
    float GetSeasonPassBuffValue(vantel::SeasonPassType pass, vantel::BuffType buff) const override {
        const bool isInvadeBonus =
            pass == vantel::SeasonPassType::invade && buff == vantel::BuffType::INVADE_MOD_PVP_FINAL_DMG;
        return isInvadeBonus ? 0.3F : 0;
    }
};

TEST_F(PlayerUserDamageTest, TheInvasionPassAddsTheUsersOwnBonusAndTheServedRowForTheOtherSide) {
    user.Services().Install<PassBuffServices, InvadePass>();
    using vantel::BuffType;
    // The first row has the right buff but is not in service, the second is in service with
    // another buff. A rule that skips either check would find 0.9 or 0.8 instead of 0.2.
    Edit(shared.seasonPassBuffData, [](auto& rows) {
        rows = {{{.buffType = BuffType::INVADE_MOD_PVP_FINAL_DMG, .buffValues = {0.9F}, .isService = false}},
                {{.buffType = BuffType::AUTO_MINING, .buffValues = {0.8F}, .isService = true}},
                {{.buffType = BuffType::INVADE_MOD_PVP_FINAL_DMG, .buffValues = {0.2F}, .isService = true}}};
    });
    // The user's side gets its own 0.3 whatever the flags say. The other side gets the served 0.2
    // if the invader has the pass or the defence is automatic, and otherwise 0.
    const struct {
        bool isUserSide;
        bool isAutoDefence;
        bool invaderHasPass;
        double bonus;
    } cases[] = {
        {true, false, false, 0.3}, {true, true, true, 0.3},   {false, false, false, 0},
        {false, false, true, 0.2}, {false, true, false, 0.2},
    };
    for (const auto& c : cases) {
        *Player::Invade::DemonTownInvadeDefenseBattleStatus = {.invadeUuid = "raid-1",
                                                               .isInvaderActivePass = c.invaderHasPass};
        EXPECT_NEAR(CommonGame::InvadeFinalDamageBonus(c.isUserSide, c.isAutoDefence), c.bonus, 1e-6)
            << c.isUserSide << c.isAutoDefence << c.invaderHasPass;
    }
}

// The effect itself shows its icon and its glow on the fighter that it lands on: the blow adds no second one.
TEST_F(PlayerUserDamageTest, AnOrbSetsSilenceOrStunIsShownOnceOnTheFighterHit) {
    // Gives the glow a sprite, which is what GlowsOn counts.
    Templates::Define("rage", "<Node><SpriteRenderer/></Node>");
    PutRows(TableManager::EffectInfoTable(), {{.Id = static_cast<int64_t>(EffectType::SILENCE)},
                                              {.Id = static_cast<int64_t>(EffectType::STUN)}});
    const struct {
        StatType chance;
        EffectType effect;
    } cases[] = {
        {StatType::MOD_SET_HIT_SILENCE_CHANCE, EffectType::SILENCE},
        {StatType::MOD_SET_HIT_STUN_CHANCE, EffectType::STUN},
    };
    for (const auto& c : cases) {
        game->SetEnemyData(std::make_unique<EnemyInfoManager>());
        game->SetUserData(std::make_unique<EnemyInfoManager>());
        Give(game->UserData(), {{StatType::ADD_POWER, POWER}, {c.chance, SURE}});
        theirs->CurHp = POWER;
        // Counted anew in each case, since a glow from the case before may still be on the same
        // fighter.
        const size_t glowsBefore = GlowsOn(*theirs);
        MissileData hit;
        hit.SkillId = NORMAL_ATTACK;
        hit.DamageToTarget = 1;

        game->PlayerHits().DamageToPlayerUser(mine, *theirs, hit);

        // Asserted first, because a count of glows says nothing if the effect never landed.
        ASSERT_TRUE(game->EnemyData().Effects().HasPlayerEffect(c.effect)) << static_cast<int>(c.effect);
        EXPECT_EQ(GlowsOn(*theirs) - glowsBefore, 1u) << static_cast<int>(c.effect);
    }
}

}  // namespace
}  // namespace ember
