#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonValue.h"
#include "player/rules/Rules.h"
#include "player/stats/StatMap.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"
#include "sdk/cloud/orb/OrbRecords.h"
#include "tables/types/StatType.h"

namespace ember {

/// What the orbs and the hidden temple add to the stats. An orb gives its main, opened sub and crafted
/// equipped effects while its holder is the equipped one of its kind and has a slot left for it, and only its
/// crafted unequipped effect otherwise; the set orbs on the equipped holders count towards their sets, whose
/// highest reached step applies. The records are the server's, so a snapshot handed the same ones computes
/// the same stats.
class OrbRules : public Rules {
public:
    using Rules::Rules;

    /// Set id to the orbs of that set on the equipped holders.
    using SetCounts = OrderedMap<int, int>;

    /// Rebuilds the orb stat source and the set counts from every owned orb, then the skill stats. Orbs whose
    /// row, crafted effect or set the tables lack add nothing of what is missing.
    void UpdateOrbData(const std::vector<vantel::OrdDto>& orbs);
    /// The orbs' own effects with the highest reached step of each set on top, then the skill stats, which
    /// read every source. Again and again the same.
    void UpdateOrbSetData();
    double GetOrbStatValue(StatType type) const;
    /// Every stat that the orbs and their sets give, in the order of `StatType`.
    std::vector<StatData> orbStatMap() const;
    /// What the orbs themselves give, before their sets.
    const StatMap& OrbEffectStats() const { return orbEffectStats; }
    const SetCounts& OrbSetMap() const { return orbSetMap; }
    /// For each set orb on an equipped holder: its set and that set's count.
    const OrderedMap<int, SetCounts>& SetOrbPkIdMap() const { return setOrbPkIdMap; }

    /// Every level reached of every altar adds its row's effect.
    void UpdateHiddenTempleData(const std::vector<vantel::ServerDataHiddenTempleAltar>& altars);

    /// The view's "hiddenTemple" and "orb" members, as the integrated load names them. An absent temple
    /// leaves its stats as they are; absent orbs are none.
    void UpdateFromOpponentView(const JsonObject& view);

    void OnRecordsReplaced() override;

private:
    bool IsHolderEquipped(const vantel::OrdDto& orb) const;
    /// The orb slots of the equipped holder of the orb's kind; only for an orb that `IsHolderEquipped`.
    int EquippedHolderSlots(const vantel::OrdDto& orb) const;
    void AddOrbEffects(const vantel::OrdDto& orb, bool isWorn);
    void AddCraftedEffect(int effectId);
    void AddSetBonuses();

    StatMap orbEffectStats;
    SetCounts orbSetMap;
    OrderedMap<int, SetCounts> setOrbPkIdMap;
};

}  // namespace ember
