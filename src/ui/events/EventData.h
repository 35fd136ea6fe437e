#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Decimal.h"
#include "ui/events/EffectData.h"
#include "ui/events/UIEventType.h"

namespace ember {

// The bus only carries these. They are defined with the tables and the screens.
enum class AchievementType;
enum class BossDollType;
enum class MissionType;
class UITraitSlot;

/// A view of the record that an event carries, or of none. It is good only while the event is being raised.
///
/// It converts to its record, so a handler simply takes that as its parameter. A handler that hears events of
/// several kinds takes the view, and asks it with `As`.
class IEventData {
public:
    IEventData() = default;

    template <class Record>
        requires std::is_aggregate_v<Record>
    IEventData(const Record& record) : record(&record), type(&typeid(Record)) {}

    /// Null when the event carries nothing.
    const std::type_info* Type() const { return type; }

    /// Null when the event carries another record, or none.
    template <class Record>
    const Record* As() const {
        return type && *type == typeid(Record) ? static_cast<const Record*>(record) : nullptr;
    }

    template <class Record>
        requires std::is_aggregate_v<Record>
    operator const Record&() const {
        const Record* found = As<Record>();
        if (!found) {
            ThrowNotCarried(typeid(Record));
        }
        return *found;
    }

private:
    [[noreturn]] void ThrowNotCarried(const std::type_info& wanted) const;

    const void* record = nullptr;
    const std::type_info* type = nullptr;
};

/// The record that events of this type carry, or null.
const std::type_info* RecordOf(UIEventType type);

/// `EVENT_REGISTER_COLLECTION_ITEM`
struct RegisterCollectionItemEventData {
    int64_t CollectionId = 0;
};

/// `EVENT_STAGE_SELECT`
struct StageSelectEventData {
    int64_t StageId = 0;
    bool IsRetry = false;
    int AutoPlayCount = 0;
};

/// `EVENT_UPDATE_COST_VALUE`: the amount of an item that is now held.
struct UpdateCostValueEventData {
    int64_t Id = 0;
    Decimal CostValue;
};

/// `EVENT_UPDATE_EXP`, and all zero for `EVENT_OPEN_SKILL_SLOT`
struct UpdateUserExpEventData {
    int64_t PrevLevel = 0;
    int64_t Level = 0;
    Decimal Exp;
    bool UpdateLevel = false;
};

/// `EVENT_USE_SKILL`
struct UseSkillEventData {
    int64_t SkillId = 0;
};

/// `EVENT_UPDATE_PLAYER_EFFECT`: the raiser's own list, not a copy.
struct UpdatePlayerEffectEventData {
    const std::vector<EffectData>& EffectList;
};

/// `EVENT_SUMMON_DOLL`
struct SummonDollEventData {
    int64_t DollId = 0;
    BossDollType CurBossDollType{};
};

/// `EVENT_SUMMON_OFF_DOLL`
struct SummonOffDollEventData {
    int64_t DollId = 0;
    BossDollType CurBossDollType{};
};

/// `UPDATE_DAY_MISSION`
struct UpdateMissionEventData {
    MissionType Type{};
};

/// `UPDATE_TRAINING_MISSION`
struct UpdateTrainingMissionEventData {
    bool ResetUI = false;
};

/// `UPDATE_ACHIEVEMENT`
struct UpdateAchievementEventData {
    AchievementType Type{};
};

/// `UPDATE_USER_POWER`: the battle power before and after.
struct UpdateUserPowerEventData {
    double CurPower = 0;
    double NextPower = 0;
};

/// `EVENT_CLEAR_STAGE`
struct ClearStageEventData {
    int64_t StageId = 0;
};

/// `UPDATE_LEVEL_MISSION`
struct UpdateLevelMissionEventData {
    int64_t DBKey = 0;
};

/// `EVENT_DROP_ITEM`
struct DropItemEventData {
    int64_t ItemId = 0;
    Decimal ItemCount;
};

/// `TRAIT_SLOT_CLICK_EVENT`
struct ClickTraitSlotEventData {
    UITraitSlot* Slot = nullptr;
};

/// `EVENT_SHOW_COLLECTION_EQUIPMENT_INFO`
struct ShowCollectionEquipmentInfo {
    int64_t ItemId = 0;
    int Upgrade = 0;
};

}  // namespace ember
