/*
 * Gives PlayerState its accessors for the character rules and answers the stat questions put to
 * them. Level, promotion and battle power come straight from the player's stat record. Original,
 * UI and battle stats are 0 for any type, and stat book levels and use counts are 0 for any id.
 * The update calls change nothing, so their order has no effect on these answers.
 */
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/abilities/AbilityRules.h"
#include "player/rules/awakening/AwakeningRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/character/StatUpgradeRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/stat_books/StatBookRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/traits/TraitRules.h"

namespace ember {

// Like the other accessors here, returns a reference to what Rule gives for that type, so callers
// share it rather than own it.
TotalStatRules& PlayerState::TotalStats() {
    return Rule<TotalStatRules>();
}

double TotalStatRules::GetUserOriginalStat(StatType) const {
    return 0;
}

double TotalStatRules::GetTotalStatForUI(StatType) const {
    return 0;
}

double TotalStatRules::GetTotalBattleStat(StatType) const {
    return 0;
}

// Read from the record on each call, so a change to UserPower shows at once.
double TotalStatRules::GetUserBattlePower() const {
    return records.userStatInfo.UserPower;
}

// Recomputes nothing and ignores the flag: with a recorded power of 500 it returns 500.
double TotalStatRules::UpdateUserBattlePower(bool) {
    return GetUserBattlePower();
}

void TotalStatRules::UpdateGachaLevelStat() {}

CharacterRules& PlayerState::Character() {
    return Rule<CharacterRules>();
}

int CharacterRules::GetUserLevel() const {
    return records.userStatInfo.Level;
}

int64_t CharacterRules::GetPromotion() const {
    return records.userStatInfo.Promotion;
}

void CharacterRules::UpdateCharacterBaseStat() {}

void CharacterRules::UpdatePromotionStat() {}

StatUpgradeRules& PlayerState::StatUpgrades() {
    return Rule<StatUpgradeRules>();
}

void StatUpgradeRules::UpdateStatUpgradeTotalStat() {}

AbilityRules& PlayerState::Abilities() {
    return Rule<AbilityRules>();
}

void AbilityRules::UpdateAbilityStat() {}

TraitRules& PlayerState::Traits() {
    return Rule<TraitRules>();
}

void TraitRules::UpdateTraitStat() {}

StatBookRules& PlayerState::StatBooks() {
    return Rule<StatBookRules>();
}

int StatBookRules::GetStatBookLevel(int64_t) const {
    return 0;
}

int StatBookRules::GetMaxStatBookUseCount(int64_t) const {
    return 0;
}

void StatBookRules::UpdateStatBookStats() {}

AwakeningRules& PlayerState::Awakening() {
    return Rule<AwakeningRules>();
}

void AwakeningRules::UpdateCharacterAwakeStat() {}

PlayerEffectRules& PlayerState::Effects() {
    return Rule<PlayerEffectRules>();
}

void PlayerEffectRules::UpdatePlayerEffectStat() {}

BuffRules& PlayerState::Buffs() {
    return Rule<BuffRules>();
}

void BuffRules::UpdateBuffEffectStatValue() {}

}  // namespace ember
