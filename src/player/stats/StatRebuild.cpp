/*
 * Rebuilds the stats that are derived from a player's records, either all in one fixed pass or
 * only those that read a source that has just changed. The full pass calls the rules one after
 * another through the `PlayerState`. The partial one looks the changed source up in a small table
 * of readers. The two have to agree: a reader in the table must also come after its inputs in the
 * full pass.
 */
#include "player/stats/StatRebuild.h"

#include "player/PlayerState.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/collection/CollectionRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/dolls/DollCollectionRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/missions/LevelMissionRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/ordeal_dungeon/OrdealDungeonRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/potions/PotionRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "player/rules/skill_stones/SkillStoneCollectionRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/special_equipment/SpecialEquipmentRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/traits/TraitRules.h"

namespace ember {
namespace {

// Removing missions changes the records themselves and not just a figure derived from them, so a
// snapshot, which is a copy, is left as it came. The question has its own named function because
// `PlayerServices` asks for that.
bool RepairsItsRecords(const PlayerState& state) {
    return !state.Services().IsSnapshot();
}

/// A source that is worked out from what other sources give, beside its own records: the sources that it
/// reads, and the rule that rebuilds it.
struct Reader {
    std::vector<StatSource> inputs;
    // A plain function pointer, so a lambda put here can capture nothing and has to reach all it
    // needs through `state`.
    void (*rebuild)(PlayerState& state);
};

const std::vector<Reader>& Readers() {
    // Built once and shared by all player states, so an entry must not hold anything that belongs
    // to one player. Entries must not read each other in a circle either: each rule reports its
    // own rebuild through `RebuildReadersOf`, and a circle would never end.
    static const std::vector<Reader> READERS = {
        // The awakening copies the ability slots, and takes a share of the equipment's stats.
        {{StatSource::ABILITY, StatSource::EQUIPMENT},
         [](PlayerState& state) { state.Awakening().UpdateCharacterAwakeStat(); }},
    };
    return READERS;
}

}  // namespace

// The order matters: the skills read the totals so far, and the phantoms need their list.
void RebuildStatSources(PlayerState& state) {
    state.Character().UpdateCharacterBaseStat();
    state.Dolls().UpdateDollStat();
    state.DarkPowers().UpdateUserPassive();
    state.MystericPowers().UpdateMystericPowerStat();
    state.Runes().UpdateRuneStat();
    state.Collection().UpdateCollectionStat();
    state.Character().UpdatePromotionStat();
    state.TotalStats().UpdateGachaLevelStat();
    state.Abilities().UpdateAbilityStat();
    state.Equipment().UpdateEquipmentTotalStat();
    state.StatUpgrades().UpdateStatUpgradeTotalStat();
    state.BossDolls().UpdateBossDollTotalStat();
    // The sources above this line are already fresh when the skills read the totals. Moving one of
    // them below it would let the skills work with its value from before this pass.
    state.SkillArousal().UpdateSkillStat();
    state.RuneCollection().UpdateRuneCollectionStat();
    state.DollCollection().UpdateDollCollectionStat();
    state.Buffs().UpdateBuffEffectStatValue();

    // Runs in the middle of the pass, after the sources above and before the traits, and only for
    // the player who is playing.
    if (RepairsItsRecords(state)) {
        state.LevelMissions().RemoveDisabledLevelMission();
    }

    state.Traits().UpdateTraitStat();
    state.SkillStones().UpdateSkillStoneStat();
    state.SkillStoneCollection().UpdateSkillStoneCollectionStat();
    state.Relics().UpdateRelicStat();
    state.StatBooks().UpdateStatBookStats();
    state.Aides().UpdateAideAndArtifactStat();
    // Has to stay ahead of the next call, which would otherwise take its stats from the phantoms
    // that were active before the pass.
    state.Phantoms().UpdateActivatedPhantomList();
    state.Phantoms().UpdatePhantomStat();
    state.SpecialEquipment().UpdateSpecialEquipmentStat();
    state.OrdealDungeon().UpdateOrdealDungeonBuffStat();
    state.MonsterRelationships().UpdateMonsterRelationshipStat();
    state.Soldiers().UpdateSoldierTotalStat();
    state.SoulStones().UpdateSoldierTraitStat();
    state.Showcase().UpdateShowcaseStatValue();
    state.Potions().UpdatePotionStat();
    state.Foods().UpdateFoodStat();
    // Reads the ability slots and the equipment's stats, both rebuilt further up. Placed before
    // them, it would copy old slots and take its share of old equipment stats.
    state.Awakening().UpdateCharacterAwakeStat();
    state.SpecialRelics().UpdateSpecialRelicStat();
}

void RebuildReadersOf(PlayerState& state, StatSource changed) {
    for (const Reader& reader : Readers()) {
        // Only direct readers are found. A change of `EQUIPMENT` matches the awakening's entry and
        // rebuilds it; a change of `RUNE` matches nothing, and the call ends without work.
        if (std::ranges::find(reader.inputs, changed) != reader.inputs.end()) {
            reader.rebuild(state);
        }
    }
}

}  // namespace ember
