#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Fields.h"
#include "player/records/OrdealDungeonResetType.h"
#include "tables/shared/ResetType.h"
#include "tables/types/BossDollType.h"
#include "tables/types/ItemType.h"

namespace ember {

/// The progress of one ranking event.
struct UserRankingEventLogData {
    int EventId = 0;
    std::string Period;  // "start~end"
    int TotalProcessAmount = 0;
    OrderedMap<int, int> CurrencyDataMap;  // Amounts by currency key.

    void Describe(Fields& f);
};

/// The progress of one mission of the mission pass, on one day.
struct UserMissionPassLogData {
    int MissionId = 0;
    std::string Period;  // "start~end"
    int TotalProcessAmount = 0;
    OrderedMap<int, int> CurrencyDataMap;  // Amounts by currency key.

    void Describe(Fields& f);
};

/// What is saved as `MISSION_PASS_LOG`: by day, then mission id.
struct UserMissionPassLogSaveData {
    OrderedMap<std::string, OrderedMap<int, UserMissionPassLogData>> missionPassLogMap;

    void Describe(Fields& f);
};

/// One reset of the ordeal dungeon.
struct UserOrdealDungeonResetLogData {
    OrdealDungeonResetType ResetType{};
    std::string ResetTime;
    int Floor = 0;  // The last one cleared before it.

    void Describe(Fields& f);
};

/// What is saved as `ORDEAL_DUNGEON_RESET_LOG`: by day.
struct UserOrdealDungeonResetLogSaveData {
    OrderedMap<std::string, std::vector<UserOrdealDungeonResetLogData>> ordealDungeonResetLogMap;

    void Describe(Fields& f);
};

/// The limit breaks tried on one accessory, on one day.
struct AccessoryLimitBreakLogData {
    int64_t Dbkey = 0;
    OrderedMap<int, int> TryCountMap;  // By the level tried.

    void Describe(Fields& f);
};

/// What is saved as `ACCESSORY_LIMIT_BREAK_LOG`: by day, then key.
struct AccessoryLimitBreakLogSaveData {
    OrderedMap<std::string, OrderedMap<int64_t, AccessoryLimitBreakLogData>> accessoryLimitBreakLogMap;

    void Describe(Fields& f);
};

/// The results of one batch of upgrades to a boss doll's slot.
struct BossDollSlotUpgradeLogData {
    ember::BossDollType BossDollType{};
    ItemType SlotItemType{};
    int64_t TryCnt = 0;
    int64_t SuccessCnt = 0;
    int64_t FailCnt = 0;

    void Describe(Fields& f);
};

/// What is saved as `BOSSDOLL_SLOT_UPGRADE_LOG`: by date and time.
struct BossDollSlotUpgradeLogSaveData {
    OrderedMap<std::string, BossDollSlotUpgradeLogData> bossDollSlotUpgradeLogMap;

    void Describe(Fields& f);
};

}  // namespace ember
