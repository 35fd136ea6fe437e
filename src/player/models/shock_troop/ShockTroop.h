#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/Resettable.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember::Player {

/// One entry of the troop's storage as the screens show it: the server's record with what they sort and
/// count down by.
class ShockTroopStorageCache {
public:
    explicit ShockTroopStorageCache(vantel::StorageUnitDto serverData) : serverData(std::move(serverData)) {}

    const vantel::StorageUnitDto& ServerData() const { return serverData; }
    const vantel::MailBundleDto& Bundle() const { return serverData.bundle; }
    int StorageId() const { return serverData.storageId; }
    int ObjectType() const { return serverData.objectType; }
    int ObjectId() const { return serverData.objectId; }
    int Amount() const { return serverData.amount; }
    const std::string& ExpiredTimeStr() const { return serverData.expiredTime; }
    const std::string& CreatedTime() const { return serverData.createdTime; }

    /// Groups the entries by kind, then by id.
    int itemOrder() const;
    /// In Korean time; an entry without an expiry reads as now.
    DateTime ExpiredTime() const;
    /// Zero or less once expired.
    TimeSpan LeftTimeUntilExpiredTime() const;
    /// The item's, the orb's or the grade of the item that a package sells; 0 for every other kind.
    int GetGrade() const;

private:
    vantel::StorageUnitDto serverData;
};

/// The shock troops' side of the player: the troop's shared storage, which its leaders merge and divide, and
/// the mark table by layer, from which every troop's mark is drawn. A mark unit names its picture by `markId`
/// and its colour by `colorId`, the position of a row in the `Color` list. The troop itself, its members and
/// roles, the session keeps (`ShockTroopCalls`).
class ShockTroop {
public:
    using MarkMap = std::map<vantel::GuildMarkType, std::vector<vantel::ShockTroopsMarkData>>;

    static inline Resettable<std::vector<ShockTroopStorageCache>> ShockTroopStorageCaches;
    static inline Resettable<MarkMap> ShockTroopMarkMap;
    /// As the server last told.
    static inline Resettable<int> MaxCombineCount;
    static inline Resettable<int> CombineCount;

    /// Never below 0.
    static int LeftCombineCount();
    /// A combine is on its way: the server counts every one it hears, so another would spend a second of
    /// the day's combines for nothing.
    static bool IsCombining();

    /// The load at login hands the troop, which the session has already fetched: only the marks are built.
    static void Init(const vantel::ResponseMyShockTroopDto& res);
    /// Each row of the shared mark table, in table order, in the list of its type.
    static MarkMap BuildMarkMap();
    /// Replaces the map: each row of the shared mark table, in table order, joins the list of its type.
    static void SetShockTroopMarkData();
    /// The colour row at a unit's `colorId`; null outside the list.
    static const vantel::ShockTroopsMarkData* ColorAt(int colorId);

    static void UpdateShockTroopStorageList(const std::vector<vantel::StorageUnitDto>& storageDatas);

    /// On success, the counts and the list follow the answer; a refusal is handed back and changes nothing.
    static Task<vantel::ResponseGetShockTroopStorageList> AsyncGetShockTroopStorageList();
    static Task<vantel::ResponseGetShockTroopStorageList> AsyncShockTroopStorageCombine();

private:
    static Task<vantel::ResponseGetShockTroopStorageList> KeepStorage(
        Task<vantel::ResponseGetShockTroopStorageList> request);
};

}  // namespace ember::Player
