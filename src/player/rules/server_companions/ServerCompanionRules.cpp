/*
 * Reads companion stats out of the player state's stat sources, either one value by type or the
 * whole list of entries. Each getter is bound to one StatSource and keeps no copy, so an answer
 * shows what the last rebuild of that source left there. CompanionRules does the rebuilding for
 * souls, wings, egos, carriages, special looks and beast demons, and has to run before a read that
 * should see new server data.
 */
#include "player/rules/server_companions/ServerCompanionRules.h"

#include "player/PlayerState.h"

namespace ember {

ServerCompanionRules& PlayerState::ServerCompanions() {
    return Rule<ServerCompanionRules>();
}

// Looks the stat up anew on every call, so a caller that keeps the result must ask again after the
// source is rebuilt.
double ServerCompanionRules::ValueOf(StatSource source, StatType type) const {
    return state.StatsOf(source)[type];
}

double ServerCompanionRules::GetSoulStatValue(StatType type) const {
    return ValueOf(StatSource::SOUL, type);
}

double ServerCompanionRules::GetWinStatValue(StatType type) const {
    return ValueOf(StatSource::WING, type);
}

double ServerCompanionRules::GetEgoStatValue(StatType type) const {
    return ValueOf(StatSource::EGO, type);
}

double ServerCompanionRules::GetHiddenTempleStatValue(StatType type) const {
    return ValueOf(StatSource::HIDDEN_TEMPLE, type);
}

double ServerCompanionRules::GetCarriageStatValue(StatType type) const {
    return ValueOf(StatSource::CARRIAGE, type);
}

double ServerCompanionRules::GetSpecialAppearanceStatValue(StatType type) const {
    return ValueOf(StatSource::SPECIAL_APPEARANCE, type);
}

double ServerCompanionRules::GetBeastDemonStatValue(StatType type) const {
    return ValueOf(StatSource::BEAST_DEMON, type);
}

// The list is returned by value, so a caller may keep or reorder it without touching the source.
std::vector<StatData> ServerCompanionRules::soulStatMap() const {
    return state.StatsOf(StatSource::SOUL).Entries();
}

std::vector<StatData> ServerCompanionRules::wingStatMap() const {
    return state.StatsOf(StatSource::WING).Entries();
}

std::vector<StatData> ServerCompanionRules::egoStatMap() const {
    return state.StatsOf(StatSource::EGO).Entries();
}

std::vector<StatData> ServerCompanionRules::hiddenTempleStatMap() const {
    return state.StatsOf(StatSource::HIDDEN_TEMPLE).Entries();
}

std::vector<StatData> ServerCompanionRules::carriageStatMap() const {
    return state.StatsOf(StatSource::CARRIAGE).Entries();
}

std::vector<StatData> ServerCompanionRules::specialAppearanceStatMap() const {
    return state.StatsOf(StatSource::SPECIAL_APPEARANCE).Entries();
}

std::vector<StatData> ServerCompanionRules::beastDemonStatMap() const {
    return state.StatsOf(StatSource::BEAST_DEMON).Entries();
}

}  // namespace ember
