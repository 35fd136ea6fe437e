/*
 * Keeps the player's stock of items in `records.itemMap` and turns gains and spends into changes
 * there, with reports to analytics and the activity log. Counts are read through `GetItemCount`,
 * which can add up the ids of a shared currency, and are written by `SetItem`, which also saves
 * and announces the change. A spend goes through `UseItem`: the count drops first, then the effect
 * follows at once or, for a tagged spend that the backend counts, once the backend has agreed, and
 * a refusal puts the price back. Gains of equipment are passed on to the equipment rules as single
 * pieces. When the services report a snapshot, whole counts, shared ids and kept empty records are
 * switched off.
 */
#include "player/rules/items/ItemRules.h"

#include <limits>

#include "engine/async/Callback.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Draws.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/events/UseItemEventRules.h"
#include "player/rules/items/Currencies.h"
#include "player/rules/items/ItemServices.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/services/AnalyticsServices.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StageRows.h"
#include "tables/rows/SummonRows.h"

namespace ember {
namespace {

constexpr TextId MONTHLY_PASS_ACTIVATED_TEXT{9947};
constexpr TextId AD_PASS_ACTIVATED_TEXT{10241};
/// The chance in 100 that makes an upload certain.
constexpr int CERTAIN_UPLOAD = 100;

// Saves may still hold these ids; `AdjustInvalidData` uses up whatever is left of them.
constexpr int64_t RETIRED_ITEM_IDS[] = {408, 410, 411, 412, 413, 414, 415, 416,
                                        417, 418, 420, 421, 423, 425, 426, 427};

const ItemInfoData* RowOf(int64_t id) {
    return TableManager::ItemInfoTable().GetValue(id);
}

/// Whether the backend hears of the spend, as a tagged spend of a currency that it counts.
bool IsSentToServer(int64_t id, const SpendOptions& options) {
    // Both parts are needed: a tag alone does not send a spend of an item that the backend leaves
    // to the save.
    return !options.tag.empty() && Currencies::IsServerCounted(id);
}

/// The server counts a spend in 32 bits, so a larger one could never be sent, and its price would be lost.
bool FitsTheServersCount(int64_t id, Decimal count, const SpendOptions& options) {
    // The fraction is cut off before the comparison because `ConfirmSpend` sends the truncated
    // count: 2147483647.5 still fits, 2147483648 does not. A spend that stays in the game has no
    // such limit.
    return !IsSentToServer(id, options) || Truncate(count) <= Decimal(std::numeric_limits<int>::max());
}

// Null for an item that is not a box. A box finds its rows through `LinkId`, not through its own
// id.
const GachaItemBoxInfoData* DrawFromBox(const ItemInfoData& box) {
    if (box.LinkType != ItemLinkType::GACHA_ITEM) {
        return nullptr;
    }
    return Draws::ByChance(TableManager::CachedGachaItemBoxInfoTable().GetValue(box.LinkId));
}

// The amount is the distance between the two counts, so that gains and spends share this method:
// 100 before and 60 after gives 40, never -40.
AnalyticsServices::CurrencyChange ChangeOf(int64_t id, LogSourceType source, Decimal before, Decimal after) {
    return {std::to_string(id), Abs(after - before).ToDouble(), source, before.ToDouble(), after.ToDouble()};
}

/// A count for each id that a currency is held under.
using KeyCounts = std::vector<std::pair<int64_t, Decimal>>;

// Each key is read alone; the shared total would count the same holdings once per key.
KeyCounts HeldOf(const ItemRules& items, const std::vector<int64_t>& keys) {
    KeyCounts held;
    for (const int64_t key : keys) {
        held.emplace_back(key, items.GetItemCount(key, true));
    }
    return held;
}

// Pairs the entries by position, so both lists must come from the same keys in the same order, as
// two calls of `HeldOf` with one key list give.
KeyCounts Subtract(KeyCounts counts, const KeyCounts& taken) {
    for (size_t i = 0; i < counts.size(); ++i) {
        counts[i].second -= taken[i].second;
    }
    return counts;
}

// Gives 0 for an empty map, which never wins against a key in use.
template <class Map>
int64_t HighestKeyOf(const Map& map) {
    int64_t highest = 0;
    for (const auto& [id, record] : map) {
        highest = std::max(highest, record.DBKey);
    }
    return highest;
}

}  // namespace

ItemRules& PlayerState::Items() {
    return Rule<ItemRules>();
}

Decimal ItemRules::GetItemCount(int64_t id, bool isSingle) const {
    if (!records.itemMap.Contains(id)) {
        return 0;
    }

    // No shared keys means that the id stands alone. Otherwise the total covers each form: 30 free
    // and 100 paid give 130 for either id, as long as that id has a record.
    const std::vector<int64_t> keys = SharedKeysOf(id, isSingle);
    if (keys.empty()) {
        return CountOfKey(id);
    }

    Decimal total;
    for (const int64_t key : keys) {
        total += CountOfKey(key);
    }
    return total;
}

bool ItemRules::CheckItemEnough(int64_t id, Decimal count, bool isSingle) const {
    return GetItemCount(id, isSingle) >= count;
}

UserItemInfo* ItemRules::GetUserItemInfo(int64_t id) const {
    return records.itemMap.Find(id);
}

std::vector<UserItemInfo*> ItemRules::GetUserItemList(const std::vector<ItemType>& types) const {
    // The count doubles as the answer: 0 leaves the item out, and a type named twice in the filter
    // lists the item twice.
    return ListItems(types.empty(),
                     [&](const ItemInfoData& row) { return std::ranges::count(types, row.Type); });
}

std::vector<UserItemInfo*> ItemRules::GetUserItemList(const std::vector<int>& currencyKeys) const {
    return ListItems(currencyKeys.empty(),
                     [&](const ItemInfoData& row) { return std::ranges::count(currencyKeys, row.Id); });
}

UserItemInfo* ItemRules::SetItem(int64_t id, Decimal count) {
    const ItemInfoData* row = RowOf(id);
    if (!row) {
        return nullptr;
    }

    // A first record takes a fresh key, which also saves the stats. Only a consumable starts out
    // marked as new; later changes of the count leave key and mark alone.
    if (!records.itemMap.Contains(id)) {
        const bool isNew = row->Type == ItemType::CONSUMABLE;
        records.itemMap.Add(id, {.DBKey = IncreaseSavedDBKey(), .ItemId = id, .IsNew = isNew});
    }
    records.itemMap.At(id).Count = count;
    // A snapshot drops a record that falls to 0 or below, so the lookup at the end then returns
    // null even for a known item. Elsewhere the record stays, and with it its key.
    if (count <= 0 && !KeepsEmptyRecords()) {
        records.itemMap.Remove(id);
    }

    if (row->Type == ItemType::COST || Currencies::IsSeasonal(id)) {
        services.Raise(UIEventType::EVENT_UPDATE_COST_VALUE, UpdateCostValueEventData{id, count});
    }
    services.Save(LocalSaveDataType::ITEM);
    return GetUserItemInfo(id);
}

UserItemInfo* ItemRules::AddItemCount(int64_t id, Decimal count, LogSourceType source) {
    if (count < 0 && RefusesNegativeGains()) {
        return nullptr;
    }
    // Equipment has no count to raise: each piece is a record of its own with the equipment rules,
    // so there is no item record to return.
    if (const ItemInfoData* row = RowOf(id); row && IsEquipment(*row)) {
        AddPieces(id, count, 0, source);
        return nullptr;
    }

    // Only this id's own count is raised, never the shared total. It is also the floored count
    // where whole numbers apply: a stored 10.7 plus 2 becomes 12.
    const Decimal before = CountOfKey(id);
    ReportGain(id, count, before, source);
    return SetItem(id, before + count);
}

bool ItemRules::UseItem(int64_t id, Decimal count, LogSourceType source, const SpendOptions& options) {
    const Decimal before = GetItemCount(id, options.isSingle);
    // All refusals come before the first change, so that a false result leaves stock, logs and
    // backend untouched. A count of 0 passes and still runs the effect.
    if (count < 0 || count > before || !FitsTheServersCount(id, count, options)) {
        return false;
    }

    std::vector<int64_t> keys = SharedKeysOf(id, options.isSingle);
    if (keys.empty()) {
        keys.push_back(id);
    }
    // `Deduct` does not tell how it split the price, so the holdings are taken before and after
    // it. With 30 free and 100 paid, a price of 50 gives 30 and 20 as the shares to refund.
    const KeyCounts heldBefore = HeldOf(*this, keys);
    Deduct(id, count, options.isSingle);
    KeyCounts paid = Subtract(heldBefore, HeldOf(*this, keys));

    services.Of<AnalyticsServices>().LogCurrencySpend(ChangeOf(id, source, before, before - count));
    // A use that the backend hears of counts once it has agreed: a refused one never happened.
    const bool waitsForServer = IsSentToServer(id, options);
    if (!waitsForServer) {
        ApplyEffectOfUse(id, count, source);
    }
    // The goods never come for a price that the backend refused, so it is not spent either. Each key gets
    // back what it paid, so that free gems do not come back as paid ones.
    SpendOptions confirmed = options;
    confirmed.onRefused = [this, paid = std::move(paid), refused = options.onRefused] {
        for (const auto& [key, amount] : paid) {
            // Added to what is held when the refusal comes, not reset to the old count, so that
            // gains made while waiting survive.
            SetItem(key, GetItemCount(key, true) + amount);
        }
        if (refused) {
            refused();
        }
    };
    if (waitsForServer) {
        // The backend may answer after this player's state has gone; what was paid for still comes.
        auto counted = Callback(this, [this, id, count, source] {
            ApplyEffectOfUse(id, count, source);
            CountUse(id, count);
        });
        // The effect and the logs come before the caller's own callback, which can thus rely on
        // them. The caller's part stands outside the guarded one, so it runs even when the guarded
        // part no longer can.
        confirmed.callback = [counted = std::move(counted), paidFor = options.callback]() mutable {
            counted();
            if (paidFor) {
                paidFor();
            }
        };
    }
    // Comes after the deduction, because a refusal adds the price back to a count that must
    // already be lowered.
    ConfirmSpend(id, count, std::move(confirmed));
    if (!waitsForServer) {
        CountUse(id, count);
    }
    return true;
}

void ItemRules::CountUse(int64_t id, Decimal count) {
    state.ActivityLog().AddUserActivityItemLog(ActivityType::USED_TOTAL_ITEM, id, count);
    state.UseItemEvent().TriggerUseItemEvent(id, count);
}

Task<> ItemRules::ItemConsumeAsync(int64_t paidItemId, Decimal count, SpendOptions options) {
    return services.Of<ItemServices>().ItemConsumeAsync(paidItemId, count, std::move(options));
}

void ItemRules::SetItemNew(UserItemInfo* item, bool isNew) {
    // An id or key of 0 marks no real record. Null is accepted, so the result of `AddItemCount`
    // can be passed on unchecked.
    if (!item || item->ItemId == 0 || item->DBKey == 0) {
        return;
    }

    const ItemInfoData* row = RowOf(item->ItemId);
    // Relies on the order of `ItemType`: a type placed between these two gets the mark as well.
    if (row && row->Type >= ItemType::MATERIAL && row->Type <= ItemType::NORMAL) {
        item->IsNew = isNew;
        services.Save(LocalSaveDataType::ITEM);
    }
}

std::optional<std::vector<SummonData>> ItemRules::SummonItem(int groupNo) {
    const auto* group = TableManager::CachedSummonItemInfoTable().GetValue(groupNo);
    if (!group) {
        return std::nullopt;
    }

    std::vector<SummonData> results;
    for (const SummonItemInfoData* entry : *group) {
        const Decimal count(entry->ItemCount);
        GrantSummoned(entry->ItemId, count, entry->Upgrade);
        results.emplace_back(SummonItemType::ITEM, entry->ItemId, count, entry->Upgrade);
    }
    return results;
}

std::optional<SummonData> ItemRules::UseGachaItemBox(int64_t boxItemId) {
    const ItemInfoData* box = RowOf(boxItemId);
    if (!box || !CheckItemEnough(boxItemId, 1)) {
        return std::nullopt;
    }

    const GachaItemBoxInfoData* prize = DrawFromBox(*box);
    // Box, stock, draw and prize row are all checked before anything is granted, so an absent
    // result means that the caller has no box to spend.
    const ItemInfoData* item = prize ? RowOf(prize->ItemId) : nullptr;
    if (!item) {
        return std::nullopt;
    }

    const Decimal count(prize->ItemCount);
    if (IsEquipment(*item)) {
        AddPieces(item->Id, count, prize->Upgrade, LogSourceType::box_item);
    } else {
        AddItemCount(item->Id, count, LogSourceType::box_item);
    }
    return SummonData(SummonItemType::ITEM, item->Id, count, prize->Upgrade);
}

void ItemRules::AdjustInvalidData() {
    for (const int64_t id : RETIRED_ITEM_IDS) {
        if (const Decimal count = GetItemCount(id); count > 0) {
            // Without a tag the spend stays in the game, so no answer from the backend is awaited.
            UseItem(id, count, LogSourceType::none);
        }
    }

    const int64_t bestOrdealId = records.userSubDataInfo.BestOrdealDungeonNormalStageId;
    if (const StageInfoData* best = TableManager::StageInfoTable().GetValue(bestOrdealId);
        best && bestOrdealId > 0) {
        // Reaching a stage implies the ones before it: a best stage numbered 12 marks each stage
        // of its theme up to 12.
        ClearStagesOfTheme(best->ThemeId, best->StageNo);
    }

    for (const int64_t siegeThemeId : records.siegeInfo.ClearMap.Keys()) {
        if (siegeThemeId != 0) {
            // A cleared siege theme has no last stage to stop at, so the limit lets every stage of
            // the theme through.
            ClearStagesOfTheme(siegeThemeId, std::numeric_limits<int>::max());
        }
    }
}

int64_t ItemRules::IncreaseSavedDBKey() {
    // The saved value is the last key handed out, so it is raised before use and saved with the
    // stats; without the save, a key could be given twice.
    const int64_t key = ++records.userStatInfo.SavedDBKey;
    services.Save(LocalSaveDataType::STAT);
    return key;
}

void ItemRules::InitSavedDBKey() {
    // The records that carry keys draw on one counter, so the highest must be sought across all of
    // them. Listings on the exchange keep theirs in a field of another name and follow separately.
    int64_t highest = std::max({HighestKeyOf(records.equipmentMap), HighestKeyOf(records.runeMap),
                                HighestKeyOf(records.itemMap), HighestKeyOf(records.skillStoneMap),
                                HighestKeyOf(records.levelMissionGroupInfo.ActiveMissionMap)});
    for (const UserExchangeItemInfo& listing : records.exchangeItemList) {
        highest = std::max(highest, listing.ExchangeDBKey);
    }

    // A counter that is level with the highest key needs no change, as the next key is one higher.
    // One that lags is moved past it: 40 saved with 50 in use becomes 51, and the next key is 52.
    if (records.userStatInfo.SavedDBKey < highest) {
        records.userStatInfo.SavedDBKey = highest + 1;
        services.Save(LocalSaveDataType::STAT);
    }
}

// A snapshot takes every type from the weapons on for equipment.
bool ItemRules::IsEquipment(const ItemInfoData& row) const {
    // The snapshot's test relies on the order of `ItemType`, so a type added after the weapons
    // counts as equipment there.
    return services.IsSnapshot() ? row.Type >= ItemType::WEAPON : IsEquipmentItemType(row.Type);
}

Decimal ItemRules::CountOfKey(int64_t id) const {
    const UserItemInfo* item = GetUserItemInfo(id);
    if (!item) {
        return 0;
    }
    return CountsWholeCurrencies() ? Floor(item->Count) : item->Count;
}

/// Empty unless several ids count as one.
std::vector<int64_t> ItemRules::SharedKeysOf(int64_t id, bool isSingle) const {
    if (isSingle || !CountsWholeCurrencies()) {
        return {};
    }

    std::vector<int64_t> keys = Currencies::KeysOf(id);
    // A currency with one id needs no sharing, so it takes the same plain path as an item that is
    // no currency.
    if (keys.size() == 1) {
        keys.clear();
    }
    return keys;
}

std::vector<UserItemInfo*> ItemRules::ListItems(
    bool takesAll, const std::function<int64_t(const ItemInfoData&)>& matchesOf) const {
    std::vector<UserItemInfo*> items;
    for (auto& [id, item] : records.itemMap) {
        // Kept empty records would otherwise show up as held items. Anything below 1 is left out,
        // a part such as 0.5 included.
        if (item.Count < 1 && KeepsEmptyRecords()) {
            continue;
        }

        if (takesAll) {
            items.push_back(&item);
        } else if (const ItemInfoData* row = RowOf(id)) {
            items.insert(items.end(), matchesOf(*row), &item);
        }
    }
    return items;
}

int64_t ItemRules::PiecesOf(Decimal count) {
    constexpr int64_t MOST_PIECES_AT_ONCE = GameVariables::ExpanedMaxEquipmentCount;
    // The limit is applied before the conversion, so a huge count never reaches the 64-bit
    // integer. A count of 2.3 gives 3 pieces; 0 or less gives none.
    return count > 0 ? std::min(Ceiling(count), Decimal(MOST_PIECES_AT_ONCE)).ToInt64() : 0;
}

void ItemRules::AddPieces(int64_t id, Decimal count, int upgrade, LogSourceType source) {
    const int64_t pieces = PiecesOf(count);
    for (int64_t piece = 0; piece < pieces; ++piece) {
        state.Equipment().AddEquipment(id, upgrade, source);
    }
}

/// A piece of equipment or a skill stone comes once, whatever the count.
void ItemRules::GrantSummoned(int64_t id, Decimal count, int upgrade) {
    const ItemInfoData* row = RowOf(id);
    if (row && IsEquipment(*row)) {
        state.Equipment().AddEquipment(id, upgrade, LogSourceType::box_item);
    } else if (row && row->Type == ItemType::SKILL_STONE) {
        state.SkillStones().AddSkillStone(row->LinkId);
    } else if (row || LogsUnknownSummons()) {
        AddItemCount(id, count, LogSourceType::box_item);
    }
}

void ItemRules::ReportGain(int64_t id, Decimal count, Decimal before, LogSourceType source) {
    auto& analytics = services.Of<AnalyticsServices>();
    if (const std::string_view property = Currencies::UserPropertyOf(id); !property.empty()) {
        analytics.RefreshUserPropertyStringValueByKey(std::string(property));
    }
    // These two sources are left out of the earn log only; the activity log below still counts
    // them.
    if (source != LogSourceType::adventure && source != LogSourceType::enhance) {
        analytics.LogCurrencyEarn(ChangeOf(id, source, before, before + count));
    }

    if (const auto activities = Currencies::ActivitiesOf(id)) {
        state.ActivityLog().AddUserActivityLog(activities->gain, count);
    }
    state.ActivityLog().AddUserActivityItemLog(ActivityType::ADDED_TOTAL_ITEM, id, count);
}

void ItemRules::Deduct(int64_t id, Decimal count, bool isSingle) {
    const std::vector<int64_t> keys = SharedKeysOf(id, isSingle);
    if (keys.empty()) {
        SetItem(id, CountOfKey(id) - count);
        return;
    }

    // Empties the keys in their spending order until one holds more than is still owed. With 30
    // free and 100 paid, a price of 50 takes the 30, leaves 20 owed and sets the paid form to 80.
    // `UseItem` has checked the total, so the keys cover the price.
    Decimal owed = count;
    for (const int64_t key : keys) {
        const Decimal held = CountOfKey(key);
        if (held > owed) {
            SetItem(key, held - owed);
            return;
        }
        owed -= held;
        SetItem(key, 0);
    }
}

// At most one branch applies, and an activity for the spend comes before the special ids. The
// passes ignore the count: using several starts the pass once.
void ItemRules::ApplyEffectOfUse(int64_t id, Decimal count, LogSourceType source) {
    const auto activities = Currencies::ActivitiesOf(id);
    if (activities && activities->spend) {
        state.ActivityLog().AddUserActivityLog(*activities->spend, count);
    } else if (id == GameVariables::ThanksgivingEventBoxId()) {
        AddItemCount(GameVariables::ThanksgivingEventCostId(), count, source);
    } else if (id == GameVariables::TorchPassId) {
        state.Store().SetMonthlyPassBuyTime(services.ServerTimeTick());
        ActivatePass(id, GameVariables::MonthlyPassStoreId, MONTHLY_PASS_ACTIVATED_TEXT);
    } else if (id == GameVariables::AdPassId) {
        state.Store().ActivateAdPass();
        ActivatePass(id, GameVariables::AdPassStoreId, AD_PASS_ACTIVATED_TEXT);
    } else if (id == GameVariables::ChallengeKeyItemId) {
        services.Of<ItemServices>().CountChallengeKeys(count.ToInt64());
    }
}

void ItemRules::GrantPass(int64_t passItemId) {
    UserItemInfo* item = AddItemCount(passItemId, 1, LogSourceType::none);
    // Done before the use, since a snapshot removes the record once its count is 0 and the pointer
    // would then lead nowhere.
    SetItemNew(item, false);
    // Untagged, so the pass starts within this call and is part of the upload below.
    UseItem(passItemId, 1, LogSourceType::store);
    // At once, as the server's missions read the pass from the save.
    services.SaveChangedDataToServer(CERTAIN_UPLOAD, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
}

void ItemRules::ActivatePass(int64_t passItemId, int64_t storeId, TextId notice) {
    services.ShowNotice(notice);
    state.Store().BuyStoreItem(storeId, 1);
    state.Passes().SetPass(passItemId, true);
}

void ItemRules::ConfirmSpend(int64_t id, Decimal count, SpendOptions options) {
    if (!IsSentToServer(id, options)) {
        // An untagged spend stands for a price that a route of the backend took already.
        if (id != GameVariables::GemItemId) {
            options.RunCallback();
        }
    } else {
        // The amount becomes part of the tag: a tag `shop` with a count of 50 is sent as
        // `shop_50`. The options are this method's own copy, so the caller's tag stays as it was.
        options.tag = Format("{0}_{1}", options.tag, count);
        // The refund writes to this player's stock, so the whole refusal, the caller's handler
        // included, is tied to the life of these rules.
        options.onRefused = Callback(this, std::move(options.onRefused));
        ItemConsumeAsync(id, Truncate(count), std::move(options));
    }
}

void ItemRules::ClearStagesOfTheme(int64_t themeId, int lastStageNo) {
    const auto* stages = TableManager::CachedStageInfoTable().GetValue(themeId);
    if (!stages) {
        return;
    }

    for (const StageInfoData* stage : *stages) {
        // Each stage is compared, so the rows need not be sorted by number.
        if (stage->StageNo <= lastStageNo) {
            state.Stages().AddClearStage(stage->Id);
        }
    }
}

}  // namespace ember
