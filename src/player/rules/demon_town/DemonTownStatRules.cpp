/*
 * Rebuilds three stat sources, DEMON_TOWN, LABORATORY and GOLEM, from server data. Each update
 * clears its own source, finds the shared table row for an id or grade at the given level, and
 * adds that row's effects as stats. UpdateFromOpponentView feeds another player's JSON through the
 * same three updates, so it overwrites the sources of whichever `state` this object works on. The
 * getters read what the last update left and compute nothing themselves.
 */
#include "player/rules/demon_town/DemonTownStatRules.h"

#include <algorithm>

#include "player/PlayerState.h"
#include "player/stats/StatSource.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/DemonTownRows.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LevelRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/StatTexts.h"

namespace ember {
namespace {

constexpr double PERCENT = 100;

// An effect with no matching stat is dropped without a message.
void AddEffect(StatMap& stats, vantel::SoulEffectType effect, double value) {
    if (const std::optional<StatType> stat = vantel::StatOfEffect(effect)) {
        stats.Add(*stat, value);
    }
}

void AddEffects(StatMap& stats, const std::vector<vantel::SoulEffectType>& types,
                const std::vector<float>& values) {
    // The two lists are paired by position and reading stops at the shorter one: three types with
    // two values add two effects.
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) {
        AddEffect(stats, types[i], values[i]);
    }
}

}  // namespace

void DemonTownStatRules::UpdateDemonTownData(const std::vector<vantel::ServerDataBuilding>& buildings) {
    StatMap& stats = state.StatsOf(StatSource::DEMON_TOWN);
    // Clearing first means that a building absent from the new list, or one whose level has no
    // row, contributes nothing.
    stats.Clear();
    for (const vantel::ServerDataBuilding& building : buildings) {
        const auto* row = vantel::LevelRowOf(
            SharedData().demonTownBuildingUpgradeData,
            [&building](const vantel::DemonTownBuildingUpgradeData& r) {
                return r.buildingId == building.buildingId;
            },
            building.level);
        if (row) {
            AddEffects(stats, row->holdingEffectTypes, row->holdingEffectValues);
            AddEffects(stats, row->buffTypes, row->buffValues);
        }
    }
}

void DemonTownStatRules::UpdateLaboratoryData(const std::vector<vantel::ServerDataLaboratory>& researches) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    StatMap& stats = state.StatsOf(StatSource::LABORATORY);
    stats.Clear();
    for (const vantel::ServerDataLaboratory& research : researches) {
        const auto* row = vantel::LevelRowOf(
            shared.demonTownLaboratoryUpgradeData,
            [&research](const vantel::DemonTownLaboratoryUpgradeData& r) {
                return r.nodeId == research.nodeId;
            },
            research.currLevel);
        // Research takes two lookups: the node's level row names an ability and holds the value,
        // and the ability row tells which effect it is. If either is missing, the node is skipped.
        const vantel::DemonTownLaboratoryAbilityData* ability =
            row ? shared.demonTownLaboratoryAbilityData.Find(&vantel::DemonTownLaboratoryAbilityData::id,
                                                             row->abilityId)
                : nullptr;
        if (!ability) {
            continue;
        }
        if (const std::optional<StatType> stat = vantel::StatOfEffect(ability->abilityType)) {
            // Percent stats are scaled from a fraction to whole percent, so 0.25 becomes 25, while
            // a flat 12 stays 12. Building and golem values are added unscaled.
            stats.Add(*stat,
                      CommonUI::IsPercentStatType(*stat) ? row->abilityValue * PERCENT : row->abilityValue);
        }
    }
}

void DemonTownStatRules::UpdateMagicLabData(
    const std::optional<vantel::DemonTownMagicLabGolemDto>& golemDto) {
    StatMap& stats = state.StatsOf(StatSource::GOLEM);
    stats.Clear();
    // Returning after the clear is what removes the bonuses when there is no golem.
    if (!golemDto) {
        return;
    }
    const auto* row = vantel::LevelRowOf(
        SharedData().magicLabUpgradeData,
        [&golemDto](const vantel::MagicLabUpgradeData& r) { return r.grade == golemDto->grade; },
        golemDto->level);
    if (row) {
        AddEffects(stats, row->effectTypes, row->effectValues);
    }
}

// Each part is applied on its own. One that is absent or of another JSON type leaves its source as
// it was, whereas an empty array does clear it.
void DemonTownStatRules::UpdateFromOpponentView(const JsonObject& view) {
    if (const JsonValue* buildings = view.Find("buildings"); buildings && buildings->IsArray()) {
        UpdateDemonTownData(buildings->As<std::vector<vantel::ServerDataBuilding>>());
    }
    // Another player's research is read by its `level`.
    if (const JsonValue* researches = view.Find("researches"); researches && researches->IsArray()) {
        std::vector<vantel::ServerDataLaboratory> nodes =
            researches->As<std::vector<vantel::ServerDataLaboratory>>();
        // UpdateLaboratoryData looks only at `currLevel`, so `level` is copied over it first: a
        // node with `level` 3 is looked up at 3, whatever `currLevel` held. The change is made to
        // the parsed list, not to `view`.
        for (vantel::ServerDataLaboratory& node : nodes) {
            node.currLevel = node.level;
        }
        UpdateLaboratoryData(nodes);
    }
    if (const JsonValue* golem = view.Find("golem"); golem && golem->IsObject()) {
        UpdateMagicLabData(golem->As<vantel::DemonTownMagicLabGolemDto>());
    }
}

double DemonTownStatRules::GetDemonTownStatValue(StatType type) const {
    return state.StatsOf(StatSource::DEMON_TOWN)[type];
}

double DemonTownStatRules::GetLaboratoryStatValue(StatType type) const {
    return state.StatsOf(StatSource::LABORATORY)[type];
}

double DemonTownStatRules::GetGolemStatValue(StatType type) const {
    return state.StatsOf(StatSource::GOLEM)[type];
}

// Lists the building stats as one set per source, with no record of which building gave what.
std::vector<StatData> DemonTownStatRules::demonTownStatMap() const {
    return state.StatsOf(StatSource::DEMON_TOWN).Entries();
}

std::vector<StatData> DemonTownStatRules::laboratoryStatMap() const {
    return state.StatsOf(StatSource::LABORATORY).Entries();
}

std::vector<StatData> DemonTownStatRules::golemStatMap() const {
    return state.StatsOf(StatSource::GOLEM).Entries();
}

}  // namespace ember
