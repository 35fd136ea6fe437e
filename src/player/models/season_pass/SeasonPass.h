#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Resettable.h"
#include "player/models/season_pass/PassOfferCache.h"
#include "sdk/cloud/season_pass/SeasonPassRecords.h"
#include "tables/shared/PassRows.h"

namespace ember::Player {

/// One season pass: its row joined with the server's record, which is empty for a pass never bought.
class SeasonPassCache : public PassOfferCache {
public:
    SeasonPassCache(const vantel::SeasonPassData& data, vantel::ServerDataSeasonPass serverData);

    vantel::SeasonPassType SeasonPassType() const { return _data->seasonPassType; }
    /// Held until its end time, rather than by another model's state.
    bool IsSeasonPass() const { return _data->isSeasonPass; }
    int BasePriceCurrencyAmount() const { return _data->priceCurrencyAmount; }
    const std::string& BaseProductId() const { return _data->productId; }
    const std::vector<int>& PurchaseRewardMailBundleIds() const { return _data->purchaseRewardMailBundleIds; }
    const std::vector<int>& DailyRewardMailBundleIds() const { return _data->dailyRewardMailBundleIds; }
    const std::vector<int>& BuffIds() const { return _data->buffIds; }

    std::string IconResName() const;
    /// The icon in the season pass atlas.
    std::string IconSprite() const { return IconResName(); }

    /// The ad pass sells for the ad-removal package in effect.
    int PriceCurrencyAmount() const { return GetPriceCurrencyAmount(); }
    int GetPriceCurrencyAmount() const;
    std::string ProductId() const { return GetProductId(); }
    std::string GetProductId() const;
    float WorthValue() const { return GetWorthValue(); }
    float GetWorthValue() const;

    /// In Korean time; now when the server gave none.
    DateTime EndTime() const;
    const vantel::ServerDataSeasonPass& ServerData() const { return _serverData; }

    /// The pass's buffs by type, the first of a type winning.
    const OrderedMap<vantel::BuffType, const vantel::SeasonPassBuffData*>& BuffDic() const;
    /// The buff's value while the pass is held; 0 otherwise or for a buff the pass lacks.
    float GetBuffDataByType(vantel::BuffType buffType) const;
    bool GetHasPass() const;
    /// Whether the pass is offered at all.
    bool IsOpen() const;
    /// The time left in green, or "Inactive" in red, for the lists.
    std::string GetStateText() const;

private:
    const vantel::SeasonPassData* _data;
    vantel::ServerDataSeasonPass _serverData;
    /// Read once, since the buffs ask on every hit; none for a record without one.
    std::optional<DateTime> _endTime;
    mutable std::optional<OrderedMap<vantel::BuffType, const vantel::SeasonPassBuffData*>> _buffDic;
};

/// Season passes: one pass per content (the boss raid, the mine, the invasion and so on), each held for its
/// period or by another feature's state. A held pass grants buffs that many rules read, and some pay a daily
/// reward. The server keeps the passes; this joins them with the rows and runs their requests.
class SeasonPass {
public:
    /// One per `seasonPassData` row, in table order.
    static inline Resettable<std::vector<std::shared_ptr<SeasonPassCache>>> SeasonPassCaches;
    /// A daily reward waits; the screens' red dots show it.
    static inline Resettable<bool> CanReceiveReward;
    static inline Resettable<Signal<>> OnChange;
    /// The first row of a type.
    static inline Resettable<OrderedMap<vantel::SeasonPassType, std::shared_ptr<SeasonPassCache>>>
        SeasonPassByTypeMap;

    /// Every type a caller names has a row; one without throws.
    static SeasonPassCache& GetSeasonPassCacheByType(vantel::SeasonPassType type);
    /// Whether the player holds the pass of that type now; false for a type without a row.
    static bool HasSeasonPass(vantel::SeasonPassType type);
    /// The buff of the pass of that type, 0 while it is not held or has no row.
    static float BuffValueOf(vantel::SeasonPassType type, vantel::BuffType buffType);
    static void SetCanReceiveReward(bool value) { *CanReceiveReward = value; }

    /// At every login, from the integrated load.
    static void Init(const vantel::ResponseGetMySeasonPass& res);
    static void UpdateSeasonPassList(const std::vector<vantel::ServerDataSeasonPass>& seasonPasses);
    static void OnChangeSeasonPass();
    static void OpenSeasonPassInfoPopUp(vantel::SeasonPassType seasonPassType);

    static Task<std::optional<vantel::ResponseGetMySeasonPass>> AsyncGetMySeasonPass();
    /// True when the server sold it; the caller fetches the passes again.
    static Task<bool> AsyncPurchaseSeasonPass(int seasonPassId);
    /// Shows what the day's reward paid and takes the new state.
    static Task<bool> AsyncReceiveSeasonPassDailyReward();
};

}  // namespace ember::Player
