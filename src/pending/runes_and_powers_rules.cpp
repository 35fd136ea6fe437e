#include "player/PlayerState.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/foods/FoodRules.h"
#include "player/rules/mysteric_powers/MystericPowerRules.h"
#include "player/rules/relics/RelicRules.h"
#include "player/rules/relics/SpecialRelicRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/runes/RuneRules.h"

namespace ember {

RuneRules& PlayerState::Runes() {
    return Rule<RuneRules>();
}

void RuneRules::AddRune(int64_t, int) {}

void RuneRules::UpdateRuneStat() {}

RuneCollectionRules& PlayerState::RuneCollection() {
    return Rule<RuneCollectionRules>();
}

void RuneCollectionRules::UpdateRuneCollectionStat() {}

DarkPowerRules& PlayerState::DarkPowers() {
    return Rule<DarkPowerRules>();
}

void DarkPowerRules::UpdateUserPassive() {}

MystericPowerRules& PlayerState::MystericPowers() {
    return Rule<MystericPowerRules>();
}

void MystericPowerRules::UpdateMystericPowerStat() {}

RelicRules& PlayerState::Relics() {
    return Rule<RelicRules>();
}

void RelicRules::UpdateRelicStat() {}

SpecialRelicRules& PlayerState::SpecialRelics() {
    return Rule<SpecialRelicRules>();
}

void SpecialRelicRules::UpdateSpecialRelicStat() {}

FoodRules& PlayerState::Foods() {
    return Rule<FoodRules>();
}

void FoodRules::UpdateFoodStat() {}

UserRuneInfo* RuneRules::GetUserRuneInfo(int64_t) const {
    return nullptr;
}

bool RuneRules::IsMaxRuneLevel(int64_t) const {
    return false;
}

RuneDrawRules& PlayerState::RuneDraws() {
    return Rule<RuneDrawRules>();
}

std::optional<SummonData> RuneDrawRules::GachaRuneByGradeWithoutExp(int) {
    return std::nullopt;
}

void DarkPowerRules::SetEquippedPassiveIndex(int) {}

void MystericPowerRules::AddMystericPowerOpenRewardTrigger() {}

std::vector<int> SpecialRelicRules::MakeSpecialRelicResultList(int) {
    return {};
}

}  // namespace ember
