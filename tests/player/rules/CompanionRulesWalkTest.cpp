/*
 * Drives the companion rules through a long random but repeatable series of actions and checks the
 * state after each one. Act picks ids and an action and reports whether the rules accepted it. The
 * test compares the saved texts from before and after: a refusal must leave them equal, and an
 * accepted action must mark each type it changed. At the end the state is reloaded and its stats
 * are rebuilt from the records, then compared with the stats kept up during the walk.
 */
#include "engine/base/Random.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/aides/ArtifactRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/stats/StatRebuild.h"
#include "tables/GameVariables.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/SoldierRows.h"
#include "tests/support/PlayerTest.h"

namespace ember {
namespace {

constexpr int STEPS = 600;
// A fixed seed makes the walk repeat exactly, so the step number in a failure message leads back
// to the same action. Adding, removing or reordering draws changes the whole walk.
constexpr uint64_t SEED = 20'261'228;
// The stat sources compared after the reload; a companion rule that feeds another source has to
// add it here to be covered.
constexpr std::array COMPANION_SOURCES = {
    StatSource::AIDE,    StatSource::PHANTOM,       StatSource::MONSTER_RELATIONSHIP,
    StatSource::SOLDIER, StatSource::SOLDIER_TRAIT, StatSource::POTION};

// Copies the keys into a vector, since picking at random needs access by index.
template <class Row>
std::vector<int64_t> IdsOf(const Table<Row>& table) {
    return {table.Keys().begin(), table.Keys().end()};
}

/// A seeded walk over the companions' actions with the shipped tables, rich in every currency.
class CompanionRulesWalkTest : public PlayerTest {
protected:
    // The starting companions are added before the rebuild, so that the stats already include them
    // when the first action runs.
    CompanionRulesWalkTest() {
        Random::Seed(SEED);
        state.Aides().InitAideData();
        state.Soldiers().AddSoldier(GameVariables::DefaultSoldierId);
        state.Potions().AddPotionData(1);
        RebuildStatSources(state);
        for (const int64_t currency :
             {GameVariables::LevelUpAideCostId, GameVariables::UpgradeArtifactCostId,
              GameVariables::GoldItemId, GameVariables::AwakePhantomCostId,
              GameVariables::UpgradePotionCostId, GameVariables::ResetPotionCostId,
              GameVariables::GachaSoulStoneCostId, GameVariables::AddSoldierTraitCostId}) {
            // A large stock of each cost keeps the actions from being refused merely for want of
            // currency.
            Give(currency, Decimal(1'000'000'000'000LL));
        }
    }

    int64_t AnyOf(const std::vector<int64_t>& ids) {
        // The upper bound of Range is excluded, so the index stays below size. The list must not
        // be empty.
        return ids[Random::Range(0, static_cast<int>(ids.size()))];
    }

    /// One action, which tells whether it was taken.
    bool Act() {
        // Arguments are drawn before the action is chosen, whether or not it uses them, so a new
        // action can share them without shifting the draws that come before the switch.
        const int64_t aide = AnyOf(aides);
        const int64_t artifact = AnyOf(artifacts);
        const int64_t phantom = AnyOf(phantoms);
        const int64_t bond = AnyOf(bonds);
        const int64_t soldier = AnyOf(soldiers);
        const int64_t stone = AnyOf(stones);
        const int slot = Random::Range(0, GameVariables::ArtifactSlotCountPerAide);
        // Gives groups 1 to 4, as 5 is excluded.
        const int group = Random::Range(1, 5);

        // Draws 0 to 17. Cases 0 to 16 are listed and 17 falls to the default, so a new case needs
        // a larger bound to keep the default reachable.
        switch (Random::Range(0, 18)) {
            case 0: {
                // The reason for a refusal is received and dropped, here and below; the walk
                // judges only the returned bool.
                LevelUpAideErrorType error{};
                return state.Aides().LevelUpAide(aide, error);
            }
            case 1:
                // Adding cannot be refused, and it supplies artifacts for the equip, polish and
                // compose actions.
                state.Artifacts().AddArtifact(artifact);
                return true;
            case 2: {
                EquipArtifactErrorType error{};
                return state.Aides().EquipArtifactToAide(artifact, aide, slot, error);
            }
            case 3: {
                UnequipArtifactErrorType error{};
                return state.Aides().UnEquipArtifactFromAide(aide, slot, error);
            }
            case 4: {
                PolishingArtifactErrorType error{};
                int result = 0;
                return state.Artifacts().PolishingArtifact(artifact, result, error);
            }
            case 5: {
                ComposeArtifactErrorType error{};
                int64_t resultId = 0;
                return state.Artifacts().ComposeArtifact(artifact, resultId, error);
            }
            case 6: {
                SummonData result;
                CanGachaPhantomErrorType error{};
                return state.Phantoms().GachaPhantom(result, error);
            }
            case 7: {
                CanLevelUpPhantomErrorType error{};
                return state.Phantoms().LevelUpPhantom(phantom, error);
            }
            case 8: {
                CanAwakePhantomErrorType error{};
                return state.Phantoms().AwakePhantom(phantom, error);
            }
            case 9: {
                SummonData result;
                CanGachaMonsterRelationshipErrorType error{};
                return state.MonsterRelationships().GachaMonsterRelationship(result, error);
            }
            case 10: {
                CanUpgradeMonsterRelationErrorType error{};
                return state.MonsterRelationships().UpgradeMonsterRelationship(bond, error);
            }
            case 11: {
                CanComposeMonsterRelationErrorType error{};
                int64_t next = 0;
                return state.MonsterRelationships().ComposeMonsterRelationship(bond, next, error);
            }
            case 12: {
                CanUpgradePotionErrorType error{};
                int result = 0;
                return state.Potions().UpgradePotion(group, result, error);
            }
            case 13: {
                CanResetPotionErrorType error{};
                return state.Potions().ResetPotionUpgrade(group, error);
            }
            case 14: {
                OrderedMap<int64_t, int> drawn;
                CanGachaSoulStoneErrorType error{};
                int64_t costId = 0;
                // The number of draws runs from 0 to 19, so a request for nothing is tried too.
                return state.SoulStones().GachaSoulStone(soldier, Random::Range(0, 20), drawn, error, costId);
            }
            case 15: {
                CanComposeSoulStoneErrorType error{};
                int64_t resultId = 0;
                int resultCount = 0;
                // Offers no material, one batch or two, so the amount is a whole multiple of the
                // batch size.
                const int material = GameVariables::ComposeSoulStoneMaterialCount * Random::Range(0, 3);
                return state.SoulStones().ComposeSoulStone(soldier, stone, material, resultId, resultCount,
                                                           error);
            }
            case 16: {
                CanAddSoldierTraitErrorType error{};
                return state.SoulStones().AddSoldierTrait(soldier, error);
            }
            default:
                // AutoEquip is reported as taken even if it equips nothing new; that passes, since
                // an accepted action need not change any text.
                state.Aides().AutoEquip();
                return true;
        }
    }

    // Runs after each step, so a count that drops below zero is reported at the action that caused
    // it, before a later gain could hide it.
    void ExpectNoCountNegative() {
        for (const UserArtifactData& artifact : records.artifactMap.Values()) {
            EXPECT_GE(artifact.Count, 0);
        }
        for (const UserPhantomInfoData& phantom : records.phantomGroupData.PhantomMap.Values()) {
            EXPECT_GE(phantom.Count, 0);
        }
        for (const UserMonsterRelationshipData& bond : records.monsterRelationshipMap.Values()) {
            EXPECT_GE(bond.Count, 0);
        }
        for (const UserSoldierInfoData& soldier : records.soldierInfoMap.Values()) {
            // Soul stones are counted per soldier, hence the inner loop.
            for (const int spares : soldier.SoulStoneCountMap.Values()) {
                EXPECT_GE(spares, 0);
            }
        }
        for (const UserPotionGroupInfoData& group : records.potionGroupInfoMap.Values()) {
            EXPECT_GE(group.TryCount, 0);
            // Tries may reach the maximum itself but not pass it.
            EXPECT_LE(group.TryCount, GameVariables::MaxUpgradePotionTryCount);
        }
    }

    // These lists are filled after PlayerTest is built and before the constructor body runs, so
    // the tables must be loaded by then.
    std::vector<int64_t> aides = IdsOf(TableManager::AideInfoTable());
    std::vector<int64_t> artifacts = IdsOf(TableManager::ArtifactInfoTable());
    std::vector<int64_t> phantoms = IdsOf(TableManager::PhantomInfoTable());
    std::vector<int64_t> bonds = IdsOf(TableManager::MonsterRelationshipInfoTable());
    std::vector<int64_t> soldiers = IdsOf(TableManager::SoldierInfoTable());
    std::vector<int64_t> stones = IdsOf(TableManager::SoulStoneInfoTable());
};

TEST_F(CompanionRulesWalkTest, ARefusalChangesNothingAndEveryChangeIsMarked) {
    int taken = 0;
    // Stops at the first failing step, because later ones would build on a state already known to
    // be wrong.
    for (int step = 0; step < STEPS && !HasFailure(); ++step) {
        const SaveTexts before = SaveAll();
        // Marks left from an earlier step would excuse a change that this step failed to mark.
        services.marks.clear();
        const bool isTaken = Act();
        taken += isTaken ? 1 : 0;

        for (const auto& [type, text] : SaveAll()) {
            if (!isTaken) {
                EXPECT_EQ(text, before.at(type)) << "step " << step << ": " << EnumName(type);
            } else {
                // The check goes one way: marking a type whose text stayed the same is accepted,
                // while an unmarked change fails.
                EXPECT_TRUE(text == before.at(type) || services.marks.contains(type))
                    << "step " << step << ": " << EnumName(type) << " was changed but not marked";
            }
        }
        ExpectNoCountNegative();
    }
    // More than 150 of the 600 steps must succeed; a walk of mere refusals would otherwise pass
    // while testing little.
    EXPECT_GT(taken, STEPS / 4);

    const auto reloaded = Reloaded();
    // The reloaded stats are computed from the saved records, while those of state were updated
    // action by action. A difference means that an action changed a record without refreshing its
    // stats, or that something was lost in saving.
    RebuildStatSources(*reloaded);
    for (const StatSource source : COMPANION_SOURCES) {
        EXPECT_EQ(reloaded->StatsOf(source), state.StatsOf(source)) << EnumName(source);
    }
}

}  // namespace
}  // namespace ember
