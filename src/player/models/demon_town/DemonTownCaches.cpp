/*
 * Joins table rows with the server's records for a building, its upgrade steps and the currencies
 * it stores, and lets the stores grow on the client between two answers. A record enters through
 * `DemonTownBuildingCache::UpdateServerData`, which hands each production record to a store; the
 * store then restarts its loop and reckons its reminder. Amounts live in the player's items and
 * not in the stores, so spending and producing work on the same count. Caps, lead times and
 * outputs come from the row of the building's current level. An upgrade call spends the cost
 * locally, and an answer with a higher level makes the town be fetched again.
 */
#include "player/models/demon_town/DemonTownCaches.h"

#include <algorithm>
#include <cmath>

#include "core/math/Numbers.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "core/time/TimeManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "player/UserInfoManager.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/Mine.h"
#include "player/models/demon_town/TownNotices.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "sdk/web/Unanswered.h"
#include "session/QXVantelManager.h"
#include "session/demon_town/DemonTownCalls.h"
#include "tables/shared/PassRows.h"
#include "tables/types/LogSourceType.h"

namespace ember::Player {
namespace {

constexpr TextId BUILT_TEXT{21352};
constexpr TextId UPGRADED_TEXT{21353};
constexpr double PERCENT = 100;
constexpr double PRODUCTION_TICK_SECONDS = 1;
constexpr int NOT_LISTED = -1;

DemonTownCalls& Calls() {
    return QXVantelManager::Instance().Of<DemonTownCalls>();
}

// Without a user manager a stat counts as 0, which leaves caps at the table's value and the speed
// at 1.
double TotalStat(StatType type) {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->TotalStats().GetTotalBattleStat(type) : 0;
}

/// The raised cap of 20200 to 20202 and the stat that raises each.
std::optional<StatType> CapStatOf(int currencyKey) {
    switch (currencyKey) {
        case ProductionCurrencyChache::REFINED_TIMBER:
            return StatType::REFINED_TIMBER_MAX_UP;
        case ProductionCurrencyChache::ETERNAL_SAP:
            return StatType::ETERNAL_SAP_MAX_UP;
        case ProductionCurrencyChache::SACRED_TREE_ESSENCE:
            return StatType::SACRED_TREE_ESSENCE_MAX_UP;
        default:
            return std::nullopt;
    }
}

float SeasonPassPickaxeBuff() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
                      vantel::SeasonPassType::Mine, vantel::BuffType::PICKAXE_MAX_UP)
                : 0;
}

// Stands in for a building without rows. It is static because callers get a reference, which must
// stay valid after the return.
const DemonTownBuildingUpgradeCache& EmptyRow() {
    static const DemonTownBuildingUpgradeCache none;
    return none;
}

// Reads a list from a row that may be absent. The fallback is static, since the getters pass the
// reference on and a local list would be gone by then.
template <class Value>
const std::vector<Value>& Or(const vantel::DemonTownBuildingUpgradeData* row,
                             std::vector<Value> vantel::DemonTownBuildingUpgradeData::* field) {
    static const std::vector<Value> none;
    return row ? row->*field : none;
}

/// A time of the records, moved on, in the form that the records use.
std::string IsoUtc(DateTime utc) {
    return GameExtensions::ToIsoString(utc.WithKind(DateTimeKind::Utc));
}

// Korean time is nine hours ahead of UTC all year, so 09:30 there becomes 00:30. The kind is then
// set to UTC to match the shifted hours.
DateTime NowUtc() {
    return TimeManager::ServerTimeKstNow().AddHours(-9).WithKind(DateTimeKind::Utc);
}

// The fetch comes first, so that the count uses the new levels. The manager is looked up after the
// wait, as there may be none by then.
Task<> RefetchTownAndRecount() {
    co_await DemonTown::AsyncGetMyDemonTown();
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->TotalStats().UpdateUserBattlePower(true);
    }
}

}  // namespace

bool BuildingConditionData::CanUpgrade() const {
    UserInfoManager* user = UserInfoManager::Find();
    switch (type) {
        case BuildingConditionType::BUILDING: {
            // A building id without a cache fails the condition.
            const DemonTownBuildingCache* building =
                DemonTown::GetDemonTownBuildingCacheByBuildingId(buildingId);
            return building && building->Level() >= value;
        }
        case BuildingConditionType::USER_LEVEL:
            return user && user->Character().GetUserLevel() >= value;
        case BuildingConditionType::STAGE_ID:
            return user && user->Stages().GetLastAdventureStageId() >= value;
        case BuildingConditionType::MINE_LEVEL:
            // As long as no mine status is held, the floor condition counts as met.
            return !Mine::LastMineStatusCache->has_value() || (*Mine::LastMineStatusCache)->Floor() >= value;
    }
    // Reached by a type outside the cases above, which blocks nothing.
    return true;
}

// Keeps a pointer to the table row, so the row must outlive this cache. The conditions are derived
// here and not at each check.
DemonTownBuildingUpgradeCache::DemonTownBuildingUpgradeCache(const vantel::DemonTownBuildingUpgradeData& row)
    : row(&row) {
    SetBuildConditionData();
}

// Needs a cache built from a table row. The getters below accept the empty one and answer 0 or an
// empty list.
const vantel::DemonTownBuildingUpgradeData& DemonTownBuildingUpgradeCache::Row() const {
    return *row;
}

int DemonTownBuildingUpgradeCache::Id() const {
    return row ? row->id : 0;
}

int DemonTownBuildingUpgradeCache::Level() const {
    return row ? row->level : 0;
}

int DemonTownBuildingUpgradeCache::BuildingId() const {
    return row ? row->buildingId : 0;
}

const std::vector<int>& DemonTownBuildingUpgradeCache::UpgradeConditionBuildingIds() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::upgradeConditionBuildingIds);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::UpgradeConditionBuildingLevels() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::upgradeConditionBuildingLevels);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::EtcConditions() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::etcConditions);
}

int DemonTownBuildingUpgradeCache::MinUserLevel() const {
    return row ? row->minUserLevel : 0;
}

int DemonTownBuildingUpgradeCache::MinStageId() const {
    return row ? row->minStageId : 0;
}

const std::vector<int>& DemonTownBuildingUpgradeCache::UpgradeCostCurrencyIds() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::upgradeCostCurrencyIds);
}

const std::vector<double>& DemonTownBuildingUpgradeCache::UpgradeCostCurrencyAmounts() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::upgradeCostCurrencyAmounts);
}

int DemonTownBuildingUpgradeCache::UpgradeSeconds() const {
    return row ? row->upgradeSeconds : 0;
}

int DemonTownBuildingUpgradeCache::TotemCount() const {
    return row ? row->totemCount : 0;
}

const std::vector<vantel::SoulEffectType>& DemonTownBuildingUpgradeCache::HoldingEffectTypes() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::holdingEffectTypes);
}

const std::vector<float>& DemonTownBuildingUpgradeCache::HoldingEffectValues() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::holdingEffectValues);
}

const std::vector<vantel::SoulEffectType>& DemonTownBuildingUpgradeCache::BuffTypes() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::buffTypes);
}

const std::vector<float>& DemonTownBuildingUpgradeCache::BuffValues() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::buffValues);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::OutputCurrencyIds() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::outputCurrencyIds);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::OutputCurrencyAmounts() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::outputCurrencyAmounts);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::MaxCurrencyAmounts() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::maxCurrencyAmounts);
}

const std::vector<int>& DemonTownBuildingUpgradeCache::LeadTimeSeconds() const {
    return Or(row, &vantel::DemonTownBuildingUpgradeData::leadTimeSeconds);
}

void DemonTownBuildingUpgradeCache::SetBuildConditionData() {
    using enum BuildingConditionData::BuildingConditionType;
    conditions.clear();
    if (!row) {
        return;
    }
    // The two lists run in parallel: ids {2, 3} with levels {5, 4} ask for building 2 at level 5
    // and building 3 at level 4. `at` throws if the levels are the shorter list.
    for (size_t i = 0; i < row->upgradeConditionBuildingIds.size(); ++i) {
        conditions.push_back(
            {BUILDING, row->upgradeConditionBuildingIds[i], row->upgradeConditionBuildingLevels.at(i)});
    }
    // The mine's own conditions are floors; another building's are the mine's level.
    const bool isMine = row->buildingId == static_cast<int>(DemonTownBuildingType::Mine);
    for (const int value : row->etcConditions) {
        conditions.push_back({isMine ? MINE_LEVEL : BUILDING, 0, value});
    }
    // A minimum of 0 asks for nothing, so no condition is added for it.
    if (row->minUserLevel > 0) {
        conditions.push_back({USER_LEVEL, 0, row->minUserLevel});
    }
    if (row->minStageId >= 1) {
        conditions.push_back({STAGE_ID, 0, row->minStageId});
    }
}

// An empty list counts as met, so a row without demands, or no row at all, passes.
bool DemonTownBuildingUpgradeCache::CheckUpgradeCondition() const {
    return std::ranges::all_of(conditions, &BuildingConditionData::CanUpgrade);
}

bool DemonTownBuildingUpgradeCache::CheckUpgradeCurrency() const {
    UserInfoManager* user = UserInfoManager::Find();
    const std::vector<int>& ids = UpgradeCostCurrencyIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        // The amounts run parallel to the ids, and `at` throws if one is missing. Without a user
        // manager any cost fails, while a step that costs nothing still passes.
        if (!user || !user->Items().CheckItemEnough(ids[i], Decimal(UpgradeCostCurrencyAmounts().at(i)))) {
            return false;
        }
    }
    return true;
}

// The store keeps a reference to the building that creates it and reads the level's row through
// it, so it must not be used after that building is gone.
ProductionCurrencyChache::ProductionCurrencyChache(DemonTownBuildingCache& building) : building(building) {}

// Cancels the token so that a loop still waiting does not go on for a store that no longer exists.
ProductionCurrencyChache::~ProductionCurrencyChache() {
    StopTimer();
}

// Reads the items each time, so a spend elsewhere shows here at once. Without a user manager the
// store counts as empty.
int64_t ProductionCurrencyChache::Amount() const {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? GameExtensions::ToLong(user->Items().GetItemCount(CurrencyKey())) : 0;
}

DateTime ProductionCurrencyChache::LastChargedTime() const {
    return GameExtensions::KstOfUtcTextOrNow(serverData.lastChargedTime);
}

DateTime ProductionCurrencyChache::NextProductionTime() const {
    return LastChargedTime().AddClamped(TimeSpan::FromSeconds(LeadTime()));
}

// Turns negative once the next batch is overdue, which is what `Produce` tests.
TimeSpan ProductionCurrencyChache::LeftTimeNextProduction() const {
    return NextProductionTime() - TimeManager::ServerTimeKstNow();
}

// Expects the caller to have written the record's amount into the items already; `UpdateCache`
// writes it itself.
void ProductionCurrencyChache::UpdateServerData(const vantel::ProductionCurrencyDto& record) {
    serverData = record;
    OnTimer();
    UpdateLocalPush();
}

void ProductionCurrencyChache::UpdateCache(const vantel::ProductionCurrencyDto& record) {
    serverData = record;
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Items().SetItem(record.currencyKey, Decimal(record.amount));
    }
    OnTimer();
    UpdateLocalPush();
}

// `weak_from_this` needs the store to be owned by a `shared_ptr`. Otherwise the pointer is empty
// and the loop ends at its first check.
void ProductionCurrencyChache::OnTimer() {
    ProductionLoop(weak_from_this(), timerCts.Restart());
}

void ProductionCurrencyChache::StopTimer() {
    timerCts.Cancel();
}

// The position of this currency among the outputs of the current level. The lists of caps, lead
// times and amounts use the same positions.
int ProductionCurrencyChache::OutputIndex() const {
    const std::vector<int>& outputs = building.CurDemonTownBuildingUpgradeCache().OutputCurrencyIds();
    const auto found = std::ranges::find(outputs, CurrencyKey());
    return found == outputs.end() ? NOT_LISTED : static_cast<int>(found - outputs.begin());
}

// With outputs {20200, 20201} and caps {500, 300}, the store of 20201 gets 300. A currency that
// the level does not produce, or a list too short for it, gives 0.
int ProductionCurrencyChache::OutputValue(const std::vector<int>& values) const {
    const int index = OutputIndex();
    return index == NOT_LISTED || static_cast<size_t>(index) >= values.size()
               ? 0
               : values[static_cast<size_t>(index)];
}

int ProductionCurrencyChache::GetLimitAmount() const {
    const int base = OutputValue(building.CurDemonTownBuildingUpgradeCache().MaxCurrencyAmounts());
    if (CurrencyKey() == PICKAXE) {
        // The pickaxe bonuses are flat numbers, and each loses its fraction before the sum: 1.6
        // and 2.7 add 3, not 4.
        return base + static_cast<int>(SeasonPassPickaxeBuff()) +
               static_cast<int>(TotalStat(StatType::PICKAXE_MAX_UP));
    }
    if (const std::optional<StatType> stat = CapStatOf(CurrencyKey())) {
        // Here the stat is a percentage of the level's cap, rounded down: a cap of 250 raised by
        // 15 percent gains 37.5, so 37, and becomes 287.
        const float raised =
            static_cast<float>(base) * static_cast<float>(TotalStat(*stat)) / static_cast<float>(PERCENT);
        return base + static_cast<int>(std::floor(raised));
    }
    return base;
}

// A charging stat of 25 gives a speed of 1.25; other currencies stay at 1.
double ProductionCurrencyChache::GetProductionSpeed() const {
    return CurrencyKey() == PICKAXE ? 1 + TotalStat(StatType::PICKAXE_CHARGING_SPEED_UP) / PERCENT : 1;
}

int ProductionCurrencyChache::GetLeadTime() const {
    const int lead = OutputValue(building.CurDemonTownBuildingUpgradeCache().LeadTimeSeconds());
    if (CurrencyKey() != PICKAXE) {
        return lead;
    }
    // A higher speed shortens the wait: 600 seconds at a speed of 1.25 become 480. A fraction of a
    // second is dropped.
    return static_cast<int>(std::floor(static_cast<float>(lead / GetProductionSpeed())));
}

int ProductionCurrencyChache::GetProductionPerLeadTime() const {
    return OutputValue(building.CurDemonTownBuildingUpgradeCache().OutputCurrencyAmounts());
}

// One step of the loop; false ends it. A currency that the level does not produce has a table cap
// of 0, so without a bonus it counts as full and its loop stops at once.
bool ProductionCurrencyChache::Produce() {
    const int cap = LimitAmount();
    if (Amount() >= cap) {
        // A full store moves its stamp to now and ends its loop. It grows again only after
        // `OnTimer` has started a new one, as each new record does.
        serverData.lastChargedTime = IsoUtc(NowUtc());
        return false;
    }
    // At most one batch is paid per call, so a backlog is worked off one batch per tick. With a
    // lead time of 600 seconds and a stamp of 10:00:00, a check at 10:30:05 pays the first of
    // three batches and the next two ticks pay the others.
    if (LeftTimeNextProduction() < TimeSpan()) {
        const DateTime charged = GameExtensions::ToDateTime(serverData.lastChargedTime);
        // The stamp moves on from its old value and not from now, so waiting time is not lost: a
        // batch due at 10:10:00 and noticed a second later leaves the next one due at 10:20:00.
        serverData.lastChargedTime = IsoUtc(charged.AddSeconds(LeadTime()));
        if (UserInfoManager* user = UserInfoManager::Find()) {
            // The last batch may not fit whole: 98 plus 5 under a cap of 100 gives 100.
            user->Items().SetItem(CurrencyKey(),
                                  Decimal(std::clamp<int64_t>(Amount() + ProductionPerLeadTime(), 0, cap)));
        }
        DemonTown::OnChange->Emit();
    }
    return true;
}

Task<> ProductionCurrencyChache::ProductionLoop(std::weak_ptr<ProductionCurrencyChache> self,
                                                CancellationToken token) {
    // The first check comes once the record's amount has been written.
    co_await NextFrame(token);
    while (!token.IsCancellationRequested()) {
        // The strong pointer lasts for one pass, its wait included. Once the building has dropped
        // the store, the end of the pass frees it and the loop stops.
        const std::shared_ptr<ProductionCurrencyChache> cache = self.lock();
        if (!cache || !cache->Produce()) {
            co_return;
        }
        co_await DelayRealtime(PRODUCTION_TICK_SECONDS, token);
    }
}

void ProductionCurrencyChache::UpdateLocalPush() const {
    // Pickaxes are the one currency with a full-store reminder.
    if (CurrencyKey() != PICKAXE) {
        return;
    }
    const vantel::LocalPush* row = TownNotices::ActiveLocalPush(vantel::LocalPushType::PickaxMax);
    // A store that is already full has nothing to wait for, so an older reminder is taken back
    // too.
    if (!row || Amount() >= LimitAmount()) {
        TownNotices::RemoveLocalPush(vantel::LocalPushType::PickaxMax, CurrencyKey());
        return;
    }
    // Counts one lead time for each missing piece, from the last charge on: 3 missing at 600
    // seconds each put the reminder 30 minutes after the stamp.
    const int64_t missing = std::clamp<int64_t>(LimitAmount() - Amount(), 0, LimitAmount());
    TownNotices::CreateLocalPush(*row, vantel::LocalPushType::PickaxMax, CurrencyKey(),
                                 LastChargedTime().AddClamped(TimeSpan::FromSeconds(LeadTime()) * missing),
                                 Localization::Dev(row->descLmk, TownNotices::UserName()));
}

// The record gets its id at once, so it names its building before the first answer arrives.
DemonTownBuildingCache::DemonTownBuildingCache(const vantel::DemonTownBuildingData& row) : row(&row) {
    serverData.buildingId = row.id;
}

std::string DemonTownBuildingCache::Name() const {
    return Localization::Dev(row->nameLmk);
}

std::string DemonTownBuildingCache::IconResName() const {
    return Format("qx_ui_icon_building_{0}", Id());
}

int DemonTownBuildingCache::MaxLevel() const {
    const DemonTown::UpgradeList rows = DemonTown::GetDemonTownBuildingUpgradeCacheByBuildingId(Id());
    // Relies on the rows being in level order, so that the last one holds the highest level.
    return rows.empty() ? 0 : rows.back()->Level();
}

const DemonTownBuildingUpgradeCache& DemonTownBuildingCache::CurDemonTownBuildingUpgradeCache() const {
    const auto* rows = DemonTown::DemonTownBuildingUpgradeByBuildingIdMap->Find(Id());
    if (!rows || rows->empty()) {
        return EmptyRow();
    }
    // The level serves as index and is held within the list: with three rows, level 5 takes the
    // last. A negative level is raised to 0 before the cast, which would otherwise turn it into a
    // huge index.
    return *(*rows)[std::clamp<size_t>(static_cast<size_t>(std::max(Level(), 0)), 0, rows->size() - 1)];
}

DateTime DemonTownBuildingCache::UpgradeEndTime() const {
    return GameExtensions::KstOfUtcTextOrNow(serverData.upgradeEndTime);
}

TimeSpan DemonTownBuildingCache::LeftTimeUpgradeEnd() const {
    return UpgradeEndTime() - TimeManager::ServerTimeKstNow();
}

// The record is stored before the stores are updated, because they read their caps and lead times
// from the row of the level it brings.
void DemonTownBuildingCache::UpdateServerData(vantel::ServerDataBuilding record) {
    serverData = std::move(record);
    UpdateProductionCurrency(serverData.productionCurrencies);
    UpdateLocalPush();
}

void DemonTownBuildingCache::UpdateProductionCurrency(
    const std::vector<vantel::ProductionCurrencyDto>& records) {
    // A store whose currency is not among the records keeps its last record and its running loop.
    for (const vantel::ProductionCurrencyDto& record : records) {
        if (!productions.Contains(record.currencyKey)) {
            productions.Add(record.currencyKey, std::make_shared<ProductionCurrencyChache>(*this));
        }
        // The amount goes in first: the full-store notification is timed from it.
        if (UserInfoManager* user = UserInfoManager::Find()) {
            user->Items().SetItem(record.currencyKey, Decimal(record.amount));
        }
        productions.At(record.currencyKey)->UpdateServerData(record);
    }
}

ProductionCurrencyChache* DemonTownBuildingCache::GetProductionCurrencyCacheByCurrencyKey(
    int currencyKey) const {
    const auto* found = productions.Find(currencyKey);
    return found ? found->get() : nullptr;
}

void DemonTownBuildingCache::UpdateBuildingData(const vantel::ResponseDemonTownBuildingUpgrade& res) {
    const int newLevel = res.building.level;
    // The level has not risen, so the upgrade has just started or its end has moved. These three
    // fields are taken over and the stores are left alone.
    if (Level() >= newLevel) {
        serverData.level = res.building.level;
        serverData.status = res.building.status;
        serverData.upgradeEndTime = res.building.upgradeEndTime;
        UpdateLocalPush();
        return;
    }
    // The old level picks the text: from 0 the building was built, from any other level it was
    // upgraded. The record still has the old level here, and the fetch below brings the new one.
    const TextId text = Level() == 0 ? BUILT_TEXT : UPGRADED_TEXT;
    TownNotices::ShowCompletion(true, IconResName(), Localization::Dev(text, newLevel, Name()));
    // The refetch replaces the record; it runs on without an awaiter.
    RefetchTownAndRecount();
}

void DemonTownBuildingCache::UpdateLocalPush() const {
    using enum vantel::LocalPushType;
    const vantel::LocalPushType type = Level() == 0 ? BuildingBuildComplete : BuildingUpgradeComplete;
    // A building that finished, or went from building to upgrading, is no longer reminded of as it was.
    TownNotices::RemoveLocalPush(
        type == BuildingBuildComplete ? BuildingUpgradeComplete : BuildingBuildComplete, Id());
    // The notification waits for the first row of the building's kind; a table without one has none.
    const vantel::LocalPush* row = TownNotices::ActiveLocalPush(type);
    // An idle building loses its reminder here, which also clears the one left from an upgrade
    // that the server reports as ended.
    if (!serverData.IsUpgrading() || !TownNotices::ActiveLocalPush(BuildingBuildComplete) || !row) {
        TownNotices::RemoveLocalPush(type, Id());
        return;
    }
    TownNotices::CreateLocalPush(
        *row, type, Id(), UpgradeEndTime(),
        Localization::Dev(row->descLmk, TownNotices::UserName(), Level() + 1, Name()));
}

Task<vantel::ResponseDemonTownBuildingUpgrade> DemonTownBuildingCache::AsyncDemonTownBuildingUpgrade() {
    // A fetch of the town may replace the caches while the call is out.
    const std::shared_ptr<DemonTownBuildingCache> self = shared_from_this();
    vantel::ResponseDemonTownBuildingUpgrade res = co_await Calls().AsyncDemonTownBuildingUpgrade(Id());
    if (res.IsSuccess() && !res.isCustomException) {
        if (UserInfoManager* user = UserInfoManager::Find()) {
            // The cost of the level upgraded from, before the answer moves it.
            const DemonTownBuildingUpgradeCache& row = CurDemonTownBuildingUpgradeCache();
            // Ids and amounts run in parallel. The cost must be taken before `UpdateBuildingData`,
            // which may change the level that selects this row.
            for (size_t i = 0; i < row.UpgradeCostCurrencyIds().size(); ++i) {
                user->Items().UseItem(row.UpgradeCostCurrencyIds()[i],
                                      Decimal(row.UpgradeCostCurrencyAmounts().at(i)),
                                      LogSourceType::demon_town_building_upgrade);
            }
        }
        UpdateBuildingData(res);
        // Comes after the local spend because these amounts are set, not added: where the answer
        // carries a stock, the server's number replaces the one reckoned here.
        DemonTown::ApplyProductionCurrencies(res.productionCurrencies);
    }
    co_return res;
}

Task<vantel::ResponseDemonTownBuildingUpgrade>
DemonTownBuildingCache::AsyncDemonTownBuildingUpgradeAcceleration(int useAmount) {
    // Holds the building through the wait, because its members are written after the answer.
    const std::shared_ptr<DemonTownBuildingCache> self = shared_from_this();
    vantel::ResponseDemonTownBuildingUpgrade res =
        co_await Calls().AsyncDemonTownBuildingUpgradeAcceleration(Id(), useAmount);
    if (res.IsSuccess()) {
        // If the upgrade is still running, this moves its end time and its reminder. If the answer
        // has a higher level, it announces the end and fetches the town.
        UpdateBuildingData(res);
    }
    co_return res;
}

Task<vantel::ResponseDemonTownProductionSync> DemonTownBuildingCache::AsyncDemonTownProductionSync() {
    const std::shared_ptr<DemonTownBuildingCache> self = shared_from_this();
    // Asks for the outputs of the current level. A failed answer leaves the stores growing from
    // their last records.
    vantel::ResponseDemonTownProductionSync res = co_await vantel::RefusedWhenUnanswered(
        Calls().AsyncGetDemonTownProduction(CurDemonTownBuildingUpgradeCache().OutputCurrencyIds()));
    if (res.IsSuccess()) {
        UpdateProductionCurrency(res.productionCurrencies);
    }
    co_return res;
}

}  // namespace ember::Player
