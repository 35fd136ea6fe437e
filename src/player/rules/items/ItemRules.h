#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "player/records/ItemRecords.h"
#include "player/rules/Rules.h"
#include "player/rules/items/SpendOptions.h"
#include "tables/types/LogSourceType.h"
#include "tables/values/SummonData.h"

namespace ember {

struct ItemInfoData;

/// The player's stock of every item but equipment. Each reward and each cost of the game passes through here.
/// It also hands out the keys that tell one owned thing from another.
class ItemRules : public Rules {
public:
    using Rules::Rules;

    /// A whole number. Unless `isSingle`, it includes the other ids that the item's currency is held under.
    Decimal GetItemCount(int64_t id, bool isSingle = false) const;
    bool CheckItemEnough(int64_t id, Decimal count, bool isSingle = false) const;

    /// Null for an item that was never held.
    UserItemInfo* GetUserItemInfo(int64_t id) const;

    /// What is held at least once: of these types, or with these ids. An empty filter takes all.
    std::vector<UserItemInfo*> GetUserItemList(const std::vector<ItemType>& types = {}) const;
    std::vector<UserItemInfo*> GetUserItemList(const std::vector<int>& currencyKeys) const;

    /// Null for an id that is not in the item table.
    UserItemInfo* SetItem(int64_t id, Decimal count);

    /// Equipment becomes that many new pieces. Null for equipment, an unknown id or a negative count.
    UserItemInfo* AddItemCount(int64_t id, Decimal count, LogSourceType source);

    /// How many pieces a count of equipment grants: a part counts whole, and no more than the largest bag
    /// holds, so that a count from a save or a mail cannot keep the game granting for ever.
    static int64_t PiecesOf(Decimal count);

    /// When the player cannot pay, this is false and nothing at all happens.
    bool UseItem(int64_t id, Decimal count, LogSourceType source, const SpendOptions& options = {});

    /// Starts the pass of a pass item (the ad pass or the torch pass) by using one: the one way a pass is
    /// granted, whether it was bought for red gems or in the store.
    void GrantPass(int64_t passItemId);

    /// Only tells the backend; `UseItem` lowers the count as well.
    Task<> ItemConsumeAsync(int64_t paidItemId, Decimal count, SpendOptions options);

    /// Only materials, consumables and normal items carry the mark.
    void SetItemNew(UserItemInfo* item, bool isNew);

    /// Grants every row of a summon group, and lists them. Absent for an unknown group.
    std::optional<std::vector<SummonData>> SummonItem(int groupNo);

    /// Grants one row of a box that the player holds, drawn by weight. The caller then spends the box.
    std::optional<SummonData> UseGachaItemBox(int64_t boxItemId);

    /// Takes away retired items, and marks as cleared the stages that must have been.
    void AdjustInvalidData();

    /// Gives a key that has never been used.
    int64_t IncreaseSavedDBKey();

    /// Moves the next key past all that are in use, should the records have been saved apart.
    void InitSavedDBKey();

private:
    // Where a snapshot differs.
    bool CountsWholeCurrencies() const { return !services.IsSnapshot(); }
    bool KeepsEmptyRecords() const { return !services.IsSnapshot(); }
    bool RefusesNegativeGains() const { return !services.IsSnapshot(); }
    bool LogsUnknownSummons() const { return services.IsSnapshot(); }
    bool IsEquipment(const ItemInfoData& row) const;

    Decimal CountOfKey(int64_t id) const;
    std::vector<int64_t> SharedKeysOf(int64_t id, bool isSingle) const;
    std::vector<UserItemInfo*> ListItems(bool takesAll,
                                         const std::function<int64_t(const ItemInfoData&)>& matchesOf) const;

    void AddPieces(int64_t id, Decimal count, int upgrade, LogSourceType source);
    void GrantSummoned(int64_t id, Decimal count, int upgrade);
    void ReportGain(int64_t id, Decimal count, Decimal before, LogSourceType source);

    void Deduct(int64_t id, Decimal count, bool isSingle);
    void ApplyEffectOfUse(int64_t id, Decimal count, LogSourceType source);
    void ActivatePass(int64_t passItemId, int64_t storeId, TextId notice);
    void ConfirmSpend(int64_t id, Decimal count, SpendOptions options);
    /// For the activity log and the use-item event.
    void CountUse(int64_t id, Decimal count);

    void ClearStagesOfTheme(int64_t themeId, int lastStageNo);
};

}  // namespace ember
