/*
 * Keeps the player's copy of the troop's shared storage, with its combine counts, and the table of
 * marks by type. Both storage requests pass through KeepStorage, which replaces the counts and the
 * list only after a success. The marks come from the shared tables and are built at Init, so
 * ColorAt finds nothing before that. Each storage entry works out its own sort order, expiry and
 * grade from the server's record.
 */
#include "player/models/shock_troop/ShockTroop.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/models/orbs/OrbCache.h"
#include "player/rewards/RewardGrants.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::Player {

namespace {

/// Wide enough that no id of one kind reaches the next kind's.
constexpr int ORDER_PER_KIND = 100'000;
/// Where a package sells nothing that the tables know, this row stands in, as the old client read it.
constexpr int64_t NO_ITEM_ID = 0;

int ItemGrade(int64_t itemId) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    return item ? item->Grade : 0;
}

/// The storage is shared by the troop, so an entry may name an orb that these tables no longer hold.
int OrbGrade(int orbId) {
    const std::shared_ptr<OrbCache>* orb = Orb::OrbIdMap->Find(orbId);
    return orb ? (*orb)->Grade() : 0;
}

int PackageGrade(int packageId) {
    const StoreInfoData* product = GameExtensions::FindPackageProduct(UserInfoManager::Instance(), packageId);
    return ItemGrade(product ? product->SellItemId : NO_ITEM_ID);
}

ShockTroopCalls& Session() {
    return QXVantelManager::Instance().Of<ShockTroopCalls>();
}

Resettable<bool> combining;

/// Marks a combine as on its way until it ends, by an answer or an error.
class CombineOnItsWay {
public:
    CombineOnItsWay() { *combining = true; }
    ~CombineOnItsWay() { *combining = false; }
    CombineOnItsWay(const CombineOnItsWay&) = delete;
    CombineOnItsWay& operator=(const CombineOnItsWay&) = delete;
};

}  // namespace

// The kind weighs more than the id: kind 3 with id 250 gives 300,250, and kind 4 with id 1 gives
// 400,001. The grouping holds while ids stay between 0 and 99,999.
int ShockTroopStorageCache::itemOrder() const {
    // Both come from the server: taken wide and held within an int.
    const int64_t order = int64_t{serverData.objectId} + int64_t{serverData.objectType} * ORDER_PER_KIND;
    // A kind of 30,000 would give 3,000,000,000, which does not fit an int, so it is held at
    // 2,147,483,647 instead of wrapping to a negative order.
    return static_cast<int>(
        std::clamp<int64_t>(order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

DateTime ShockTroopStorageCache::ExpiredTime() const {
    return GameExtensions::KstOfUtcTextOrNow(serverData.expiredTime);
}

TimeSpan ShockTroopStorageCache::LeftTimeUntilExpiredTime() const {
    return ExpiredTime() - TimeManager::ServerTimeKstNow();
}

int ShockTroopStorageCache::GetGrade() const {
    switch (static_cast<MailType>(serverData.objectType)) {
        case MailType::Normal:
            return ItemGrade(serverData.objectId);
        case MailType::Orb:
            return OrbGrade(serverData.objectId);
        case MailType::PackageItem:
            return PackageGrade(serverData.objectId);
        default:
            return 0;
    }
}

// With a maximum of 30, 12 combines used leave 18, and 32 used leave 0 rather than -2.
int ShockTroop::LeftCombineCount() {
    return std::max(*MaxCombineCount - *CombineCount, 0);
}

void ShockTroop::Init(const vantel::ResponseMyShockTroopDto&) {
    SetShockTroopMarkData();
}

ShockTroop::MarkMap ShockTroop::BuildMarkMap() {
    MarkMap marks;
    for (const vantel::ShockTroopsMarkData& row : SharedData().shockTroopMarkData) {
        // The order within a list must stay that of the table, because a mark names its colour by
        // position.
        marks[row.markType].push_back(row);
    }
    return marks;
}

void ShockTroop::SetShockTroopMarkData() {
    *ShockTroopMarkMap = BuildMarkMap();
}

// Uses find, so that asking for a missing list does not add an empty one. The pointer leads into
// the map and is void once SetShockTroopMarkData replaces it.
const vantel::ShockTroopsMarkData* ShockTroop::ColorAt(int colorId) {
    const auto colors = ShockTroopMarkMap->find(vantel::GuildMarkType::Color);
    if (colors == ShockTroopMarkMap->end() || colorId < 0 || colorId >= std::ssize(colors->second)) {
        return nullptr;
    }
    return &colors->second[static_cast<size_t>(colorId)];
}

void ShockTroop::UpdateShockTroopStorageList(const std::vector<vantel::StorageUnitDto>& storageDatas) {
    ShockTroopStorageCaches->clear();
    for (const vantel::StorageUnitDto& data : storageDatas) {
        ShockTroopStorageCaches->emplace_back(data);
    }
}

Task<vantel::ResponseGetShockTroopStorageList> ShockTroop::AsyncGetShockTroopStorageList() {
    return KeepStorage(Session().AsyncGetShockTroopStorageList());
}

// Only reports: starting a combine does not test it, so a caller has to ask here first.
bool ShockTroop::IsCombining() {
    return *combining;
}

Task<vantel::ResponseGetShockTroopStorageList> ShockTroop::AsyncShockTroopStorageCombine() {
    // Has to live in this coroutine's frame until the answer is in. If the task were simply
    // returned, as the plain fetch does, the mark would be gone before the request ended.
    const CombineOnItsWay onItsWay;
    co_return co_await KeepStorage(Session().AsyncShockTroopStorageCombine());
}

// Takes the request by value, so that the coroutine owns it while it waits. There is no await
// between the counts and the list, so both change in one step.
Task<vantel::ResponseGetShockTroopStorageList> ShockTroop::KeepStorage(
    Task<vantel::ResponseGetShockTroopStorageList> request) {
    vantel::ResponseGetShockTroopStorageList res = co_await std::move(request);
    if (res.IsSuccess()) {
        *MaxCombineCount = res.maxCombineCount;
        *CombineCount = res.combineCount;
        UpdateShockTroopStorageList(res.storage);
    }
    co_return res;
}

}  // namespace ember::Player
