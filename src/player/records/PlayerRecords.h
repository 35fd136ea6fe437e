#pragma once

#include "player/records/ActivityLogRecords.h"
#include "player/records/ChatRecords.h"
#include "player/records/CompanionRecords.h"
#include "player/records/DollRecords.h"
#include "player/records/EventRecords.h"
#include "player/records/ItemRecords.h"
#include "player/records/LogRecords.h"
#include "player/records/MissionRecords.h"
#include "player/records/PowerRecords.h"
#include "player/records/RelicRecords.h"
#include "player/records/RuneRecords.h"
#include "player/records/ShopRecords.h"
#include "player/records/SkillRecords.h"
#include "player/records/StageRecords.h"
#include "player/records/StatRecords.h"
#include "player/records/TimeAttackRecords.h"
#include "player/records/UserEtcInfo.h"
#include "player/records/UserSubInfo.h"
#include "player/records/UserUploadTimeData.h"

namespace ember {

/// All that is saved of one player. Each member is one saved record, and so is each base class, which gathers
/// several fields into one. A map is keyed by its entries' ids unless it says otherwise.
///
/// A record is its own stored form: its defaults are what a missing field loads as. Where a new one starts
/// with other values, it has a constructor.
struct PlayerRecords : UserStatSaveData,
                       UserItemSaveData,
                       UserDollSaveData,
                       UserRuneSaveData,
                       UserSkillSaveData,
                       UserMissionSaveData,
                       UserDarkPowerSaveData,
                       UserMissionPassLogSaveData,
                       UserOrdealDungeonResetLogSaveData,
                       AccessoryLimitBreakLogSaveData,
                       BossDollSlotUpgradeLogSaveData {
    /// A player at level 1 who owns nothing.
    PlayerRecords();

    UserSubInfo userSubDataInfo;
    UserStageInfo userStageInfo;
    NumberKeyedMap<BossDollType, UserBossDollData> bossDollMap;
    OrderedMap<int, UserMystericPowerInfo> mystericPowerMap;  // By group.
    OrderedMap<int64_t, UserDarkPowerInfo> darkPowerMap;
    UserLevelMissionGroupInfo levelMissionGroupInfo;
    OrderedMap<int64_t, UserAttendanceInfo> attendanceMap;
    NumberKeyedMap<AchievementType, UserAchievementInfo> achievementMap;
    UserSiegeInfo siegeInfo;
    NumberKeyedMap<GameEventType, UserEventData> userEventMap;
    std::vector<UserPurchaseLogData> purchaseLogList;
    UserActivityLogGroupData activityLogGroupInfo;
    UserTraitData userTraitData;
    UserUploadTimeData userUploadTimeData;
    OrderedMap<int64_t, UserSkillStoneData> skillStoneMap;  // By key.
    OrderedMap<int64_t, UserSkillStoneCollectionData> skillStoneCollectionMap;
    OrderedMap<int, UserRelicData> relicMap;  // By relic type.
    UserBlackMarketData blackMarketData;
    OrderedMap<int64_t, UserStatBookData> statBookMap;
    OrderedMap<int64_t, UserAideInfoData> aideMap;
    OrderedMap<int64_t, UserArtifactData> artifactMap;
    OrderedMap<int64_t, UserSkillStonePresetData> skillStonePresetMap;  // By index.
    UserPhantomGroupInfoData phantomGroupData;
    NumberKeyedMap<SpecialEquipmentType, UserSpecialEquipmentInfoData> specialEquipmentMap;
    OrderedMap<int64_t, UserMonsterRelationshipData> monsterRelationshipMap;
    OrderedMap<int64_t, UserSoldierInfoData> soldierInfoMap;
    OrderedMap<int, UserPotionGroupInfoData> potionGroupInfoMap;  // By group.
    OrderedMap<int64_t, UserFoodInfoData> foodInfoMap;
    UserSpecialRelicDatabase specialRelicDatabase;
    UserChatBlockDatabase chatBlockData;
    UserInstantPackageDatabase instantPackageData;
    UserTimeAttackDatabase timeAttackData;
    std::vector<ReportHistoryDto> reportHistoryList;                      // Oldest first.
    OrderedMap<std::string, UserRankingEventLogData> rankingEventLogMap;  // By the event's uuid.
    UserEtcInfo userEtcInfo;

    // Ids of what has been obtained and not yet looked at.
    std::vector<int> newSoulList;
    std::vector<int> newWingList;
    std::vector<int> newOrbList;
    std::vector<int> newEgoList;
    std::vector<int> newCarriageList;
    std::vector<int> newAppearanceList;
    std::vector<int> newBeastDemonList;
};

}  // namespace ember
