/*
 * Describes the log records to `Fields`: ranking events, mission passes, ordeal dungeon resets,
 * accessory limit breaks and boss doll slot upgrades. Apart from the ranking log, the entry types
 * here have a save record that wraps them in a single map.
 */
#include "player/records/LogRecords.h"

namespace ember {

void UserRankingEventLogData::Describe(Fields& f) {
    f("EventId", EventId);
    f("Period", Period);
    f("TotalProcessAmount", TotalProcessAmount);
    f("CurrencyDataMap", CurrencyDataMap);
}

void UserMissionPassLogData::Describe(Fields& f) {
    f("MissionId", MissionId);
    f("Period", Period);
    f("TotalProcessAmount", TotalProcessAmount);
    f("CurrencyDataMap", CurrencyDataMap);
}

void UserMissionPassLogSaveData::Describe(Fields& f) {
    // The key starts with a capital where the member does not, as in the other save records below.
    f("MissionPassLogMap", missionPassLogMap);
}

void UserOrdealDungeonResetLogData::Describe(Fields& f) {
    f("ResetType", ResetType);
    f("ResetTime", ResetTime);
    f("Floor", Floor);
}

void UserOrdealDungeonResetLogSaveData::Describe(Fields& f) {
    f("OrdealDungeonResetLogMap", ordealDungeonResetLogMap);
}

void AccessoryLimitBreakLogData::Describe(Fields& f) {
    f("Dbkey", Dbkey);
    f("TryCountMap", TryCountMap);
}

void AccessoryLimitBreakLogSaveData::Describe(Fields& f) {
    f("AccessoryLimitBreakLogMap", accessoryLimitBreakLogMap);
}

void BossDollSlotUpgradeLogData::Describe(Fields& f) {
    f("BossDollType", BossDollType);
    f("SlotItemType", SlotItemType);
    // Tries, successes and failures are stored as three separate numbers; none is worked out from
    // the others here.
    f("TryCnt", TryCnt);
    f("SuccessCnt", SuccessCnt);
    f("FailCnt", FailCnt);
}

void BossDollSlotUpgradeLogSaveData::Describe(Fields& f) {
    f("BossDollSlotUpgradeLogMap", bossDollSlotUpgradeLogMap);
}

}  // namespace ember
