#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "tables/types/EffectType.h"
#include "tables/types/EquipmentOwnerType.h"
#include "tables/values/StatData.h"

namespace ember {

class PlayerState;

NAMED_ENUM(StatChangeType,
    NONE = -1,
    NEW = 1,
    INCREASE = 2,
    DECREASE = 3);

/// One row of a list of stats. `UIEquipmentInfoPopupStatSlot` draws it.
class StatSlot {
public:
    virtual ~StatSlot() = default;

    virtual void SetUI(StatType type, double value) = 0;
    virtual void SetUI(StatType type, double left, double right) = 0;
    virtual void SetUI(StatType type, double value, StatChangeType changeType, double changeValue) = 0;
    virtual void SetCenterTitleText(const std::string& title, Color color) = 0;

    virtual void SetFontSize(int size) = 0;
    virtual void SetBold(bool isBold) = 0;
};

using StatValues = OrderedMap<StatType, double>;

/// The stats of a piece of equipment at one upgrade and at the next. The lists leave out the zeros, and begin
/// with a line of type `NOT_USED` when the piece casts a skill that the player has.
struct EquipmentStatDesc {
    std::vector<EquipmentStat> sortedStatList;
    std::vector<EquipmentStat> sortedNextStatList;
    StatValues statMap;
    StatValues nextStatMap;
};

}  // namespace ember

/// The stat lines of the equipment and rune popups.
namespace ember::CommonGame {

/// A key below 1 describes the bare item. Empty for an unknown item.
EquipmentStatDesc GetEquipmentStatDesc(PlayerState& state, int64_t itemId, int64_t equipmentDBKey,
                                       int upgrade, EquipmentOwnerType ownerType);

// The index is one of `sortedNextStatList`.

/// The value now, and after the next upgrade.
void SetEquipmentStatSlot(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                          const EquipmentStatDesc& desc);

/// The value now, and how it differs from that of the piece that is worn.
void SetEquipmentStatCompareSlot(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                                 const EquipmentStatDesc& desc, const StatValues& myStatMap);

/// Line 0 is the rune's main stat, and the others are its options.
void SetRuneStatUI(PlayerState& state, int64_t dbKey, int index, StatSlot& slot,
                   const std::vector<StatData>& statList);

// Traces of how an orb's or a soul's effect value was reached. Shipped builds log nothing.
inline void GetOrbDebugLog(EffectType, double, double, double, bool) {}
inline void GetSoulDebugLog(EffectType, double, double, double, bool) {}

}  // namespace ember::CommonGame
