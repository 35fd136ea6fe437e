/*
 * Ties event types to the record each may carry, and reports a handler that wants a different one.
 * The lookup returns type information, which the bus compares with what an event holds before any
 * handler runs. The error is raised later, when a view is converted to a record it does not hold.
 */
#include "ui/events/EventData.h"

#include "engine/async/Ref.h"

namespace ember {

void IEventData::ThrowNotCarried(const std::type_info& wanted) const {
    // An empty view has no type to name.
    const std::string carried = type ? TypeName(*type) : "nothing";
    throw InvalidOperationError(
        Format("A handler wants {0}, but its event carries {1}.", TypeName(wanted), carried));
}

// A new event that carries a record needs a case here, or UIEventManager::Call throws as soon as
// it is raised with that record. The result points to a typeid object, which lasts as long as the
// program, so nobody has to free it.
const std::type_info* RecordOf(UIEventType type) {
    using enum UIEventType;
    switch (type) {
        case EVENT_REGISTER_COLLECTION_ITEM:
            return &typeid(RegisterCollectionItemEventData);
        case EVENT_STAGE_SELECT:
            return &typeid(StageSelectEventData);
        case EVENT_UPDATE_COST_VALUE:
            return &typeid(UpdateCostValueEventData);
        case EVENT_UPDATE_EXP:
        // Both events share one record, so the same handler can serve either.
        case EVENT_OPEN_SKILL_SLOT:
            return &typeid(UpdateUserExpEventData);
        case EVENT_USE_SKILL:
            return &typeid(UseSkillEventData);
        case EVENT_DROP_ITEM:
            return &typeid(DropItemEventData);
        case EVENT_UPDATE_PLAYER_EFFECT:
            return &typeid(UpdatePlayerEffectEventData);
        case EVENT_SUMMON_DOLL:
            return &typeid(SummonDollEventData);
        case EVENT_SUMMON_OFF_DOLL:
            return &typeid(SummonOffDollEventData);
        case UPDATE_DAY_MISSION:
            return &typeid(UpdateMissionEventData);
        case UPDATE_ACHIEVEMENT:
            return &typeid(UpdateAchievementEventData);
        case UPDATE_TRAINING_MISSION:
            return &typeid(UpdateTrainingMissionEventData);
        case UPDATE_USER_POWER:
            return &typeid(UpdateUserPowerEventData);
        case EVENT_CLEAR_STAGE:
            return &typeid(ClearStageEventData);
        case UPDATE_LEVEL_MISSION:
            return &typeid(UpdateLevelMissionEventData);
        case TRAIT_SLOT_CLICK_EVENT:
            return &typeid(ClickTraitSlotEventData);
        case EVENT_SHOW_COLLECTION_EQUIPMENT_INFO:
            return &typeid(ShowCollectionEquipmentInfo);
        default:
            // Null marks an event that carries nothing.
            return nullptr;
    }
}

}  // namespace ember
