#include "player/rules/orbs/OrbRules.h"

#include <algorithm>
#include <set>

#include "player/PlayerState.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/skills/SkillArousalRules.h"
#include "player/stats/StatSource.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonRows.h"
#include "tables/shared/CarriageRows.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/shared/SoulRows.h"
#include "tables/shared/WingRows.h"

namespace ember {

OrbRules& PlayerState::Orbs() {
    return Rule<OrbRules>();
}

namespace {

/// Where an orb is set, as its record numbers it.
enum class Holder {
    SOUL = 0,
    WING = 1,
    EGO = 2,
    CARRIAGE = 3,
    BEAST_DEMON = 4
};

/// No crafted effect, and no set.
constexpr int NONE = -1;

template <class Row>
const Row* RowAt(const vantel::Table<Row>& table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        return nullptr;
    }
    return &table[index];
}

template <class Value>
double ValueAt(const std::vector<Value>& values, int index) {
    if (values.empty()) {
        return 0;
    }
    return values[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(values.size()) - 1))];
}

void AddEffect(StatMap& stats, vantel::SoulEffectType effect, double value) {
    if (const std::optional<StatType> stat = vantel::StatOfEffect(effect)) {
        stats.Add(*stat, value);
    }
}

/// The orb slots of a holder's row; a holder that the tables lack has none.
template <class Row>
int SlotsOf(const vantel::Table<Row>& table, int id) {
    const Row* row = table.Find(&Row::id, id);
    return row ? row->orbCount : 0;
}

template <class Dto, class Id>
bool Names(const std::optional<Dto>& equipped, Id Dto::* idField, int id) {
    return equipped && (*equipped).*idField >= 0 && (*equipped).*idField == id;
}

}  // namespace

bool OrbRules::IsHolderEquipped(const vantel::OrdDto& orb) const {
    const CompanionRules& companions = state.Companions();
    switch (static_cast<Holder>(orb.equippedObjectType)) {
        case Holder::SOUL:
            return Names(companions.EquippedSoul(), &vantel::SoulDto::soulId, orb.equippedObjectId);
        case Holder::WING:
            return Names(companions.EquippedWing(), &vantel::WingDto::wingId, orb.equippedObjectId);
        case Holder::EGO:
            return Names(companions.EquippedEgo(), &vantel::EgoDto::egoId, orb.equippedObjectId);
        case Holder::CARRIAGE:
            return Names(companions.EquippedCarriage(), &vantel::CarriageDto::carriageId,
                         orb.equippedObjectId);
        case Holder::BEAST_DEMON: {
            const std::optional<vantel::BeastDemonDto>& beast = companions.EquippedBeastDemon();
            return beast && beast->beastDemonId >= 0 && beast->pkId == orb.equippedObjectPkId;
        }
    }
    return false;
}

int OrbRules::EquippedHolderSlots(const vantel::OrdDto& orb) const {
    const CompanionRules& companions = state.Companions();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    switch (static_cast<Holder>(orb.equippedObjectType)) {
        case Holder::SOUL:
            return SlotsOf(shared.soulData, companions.EquippedSoul()->soulId);
        case Holder::WING:
            return SlotsOf(shared.wingData, companions.EquippedWing()->wingId);
        case Holder::EGO:
            return SlotsOf(shared.egoData, companions.EquippedEgo()->egoId);
        case Holder::CARRIAGE:
            return SlotsOf(shared.carriageData, companions.EquippedCarriage()->carriageId);
        case Holder::BEAST_DEMON:
            return SlotsOf(shared.beastDemonData, companions.EquippedBeastDemon()->beastDemonId);
    }
    return 0;
}

void OrbRules::AddCraftedEffect(int effectId) {
    if (const vantel::OrbCraftingEffectData* effect = RowAt(SharedData().orbCraftingEffectData, effectId)) {
        AddEffect(state.StatsOf(StatSource::ORB), effect->effectType, effect->effectValue);
    }
}

void OrbRules::AddOrbEffects(const vantel::OrdDto& orb, bool isWorn) {
    if (!isWorn) {
        AddCraftedEffect(orb.craftedUnequippedEffectId);
        return;
    }
    StatMap& stats = state.StatsOf(StatSource::ORB);
    if (const vantel::OrbData* row = RowAt(SharedData().orbData, orb.orbId)) {
        AddEffect(stats, row->mainEffect, ValueAt(row->mainEffectValues, std::max(orb.enchantLevel, 0)));
        const size_t steps = std::min(row->openEnchantLevels.size(), row->subEffectValues.size());
        for (size_t i = 0; i < steps; ++i) {
            if (orb.enchantLevel >= row->openEnchantLevels[i]) {
                AddEffect(stats, row->subEffect, row->subEffectValues[i]);
            }
        }
    }
    AddCraftedEffect(orb.craftedEquippedEffectId);
}

void OrbRules::AddSetBonuses() {
    StatMap& stats = state.StatsOf(StatSource::ORB);
    for (const auto& [setId, count] : orbSetMap) {
        const vantel::OrbSetData* set = RowAt(SharedData().orbSetData, setId);
        if (!set) {
            continue;
        }
        // Only the highest step reached applies.
        const size_t steps = std::min(set->openOrbCount.size(), set->effectValues.size());
        for (size_t i = steps; i-- > 0;) {
            if (set->openOrbCount[i] <= count) {
                AddEffect(stats, set->effectType, set->effectValues[i]);
                break;
            }
        }
        for (auto& [pkId, sets] : setOrbPkIdMap) {
            if (int* own = sets.Find(setId)) {
                *own = count;
            }
        }
    }
}

void OrbRules::UpdateOrbData(const std::vector<vantel::OrdDto>& orbs) {
    state.StatsOf(StatSource::ORB).Clear();
    orbSetMap.Clear();
    setOrbPkIdMap.Clear();
    // The list comes from the server or from another player's upload: an orb listed again counts once, and
    // an equipped holder carries no more orbs than it has slots.
    std::set<int> counted;
    OrderedMap<int, int> takenSlots;
    for (const vantel::OrdDto& orb : orbs) {
        if (orb.equippedObjectType < static_cast<int>(Holder::SOUL) ||
            orb.equippedObjectType > static_cast<int>(Holder::BEAST_DEMON) ||
            !counted.insert(orb.orbPkId).second) {
            continue;
        }
        bool isWorn = IsHolderEquipped(orb);
        if (isWorn) {
            int& taken = takenSlots[orb.equippedObjectType];
            isWorn = taken < EquippedHolderSlots(orb);
            taken += isWorn ? 1 : 0;
        }
        AddOrbEffects(orb, isWorn);
        if (orb.setEffectId > NONE && isWorn) {
            setOrbPkIdMap.TryAdd(orb.orbPkId, SetCounts{{orb.setEffectId, 0}});
            ++orbSetMap[orb.setEffectId];
        }
    }
    orbEffectStats = state.StatsOf(StatSource::ORB);
    UpdateOrbSetData();
}

void OrbRules::UpdateOrbSetData() {
    state.StatsOf(StatSource::ORB) = orbEffectStats;
    AddSetBonuses();
    state.SkillArousal().UpdateSkillStat();
}

double OrbRules::GetOrbStatValue(StatType type) const {
    return state.StatsOf(StatSource::ORB)[type];
}

std::vector<StatData> OrbRules::orbStatMap() const {
    return state.StatsOf(StatSource::ORB).Entries();
}

void OrbRules::UpdateHiddenTempleData(const std::vector<vantel::ServerDataHiddenTempleAltar>& altars) {
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    StatMap& stats = state.StatsOf(StatSource::HIDDEN_TEMPLE);
    stats.Clear();
    for (const vantel::ServerDataHiddenTempleAltar& altar : altars) {
        const vantel::HiddenTempleData* row =
            shared.hiddenTempleData.Find(&vantel::HiddenTempleData::id, altar.altarId);
        if (!row) {
            continue;
        }
        const int reached = std::min(altar.altarUpgradeCount, static_cast<int>(row->altarLevelIds.size()));
        for (int level = 0; level < reached; ++level) {
            const int levelId = row->altarLevelIds[static_cast<size_t>(level)];
            if (const vantel::HiddenTempleLevelData* step = RowAt(shared.hiddenTempleLevelData, levelId)) {
                AddEffect(stats, step->effectType, step->effectValue);
            }
        }
    }
}

void OrbRules::UpdateFromOpponentView(const JsonObject& view) {
    if (const JsonValue* temple = view.Find("hiddenTemple"); temple && temple->IsObject()) {
        UpdateHiddenTempleData(temple->As<vantel::ResponseGetMyHiddenTemple>().hiddenTemples);
    }
    // Last, and also without orbs: the skill stats that end it read every other source.
    std::vector<vantel::OrdDto> orbs;
    if (const JsonValue* orb = view.Find("orb"); orb && orb->IsObject()) {
        orbs = orb->As<vantel::ResponseGetOrbList>().orbList;
    }
    UpdateOrbData(orbs);
}

void OrbRules::OnRecordsReplaced() {
    orbEffectStats.Clear();
    orbSetMap.Clear();
    setOrbPkIdMap.Clear();
}

}  // namespace ember
