/*
 * Draws a daily set of discounted offers, prices them and sells each once. InitBlackMarket and
 * ResetBlackMarket both go through RefreshBlackMarket, which fills the slots one by one with
 * DrawSlot and replaces the stored list only when all are drawn. A purchase passes
 * CanBuyBlackMarketItem, then pays through the item rules, whose callback leads to OnPurchasePaid
 * and HandOver. All of this shares records.blackMarketData, where the reset count tells whether a
 * draw succeeded and the last reset time decides when offers expire.
 */
#include "player/rules/black_market/BlackMarketRules.h"

#include <charconv>
#include <cmath>

#include "core/log/DebugWrapper.h"
#include "core/math/Chance.h"
#include "core/save/SecuredPrefs.h"
#include "engine/async/Callback.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/items/ItemRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"

namespace ember {
namespace {

constexpr int FIRST_OPENED_SLOTS = 8;

/// A row that is on no slot counts as a slot not yet open, unless more slots are open than ever are.
constexpr int MOST_OPENED_SLOTS = 10;

constexpr int HADES_ARMOR_LEVEL = 950;
constexpr int MOST_HADES_ARMOR_PIECES = 3;

constexpr int DISCOUNT_CHANCE_PERCENT = 75;
constexpr int LEAST_DISCOUNT_RANGE = 50;
constexpr int MOST_DISCOUNT = 90;
constexpr int IN_RANGE_WEIGHT = 100;
constexpr int OUT_OF_RANGE_WEIGHT = 2;
constexpr float DISCOUNT_STEP = 5;

constexpr TextId RESET_NOT_ENOUGH_COST_TEXT{9803};
constexpr TextId INVALID_ITEM_TEXT{10259};
constexpr TextId BUY_NOT_ENOUGH_COST_TEXT{10265};
constexpr TextId SOLD_OUT_TEXT{10521};
constexpr TextId NOT_OPENED_SLOT_TEXT{10490};
constexpr TextId EXPIRED_TEXT{10174};

constexpr const char* SPEND_TAG = "BLACK_MARKET_";

const BlackMarketInfoData* RowOf(int64_t id) {
    return TableManager::BlackMarketInfoTable().GetValue(id);
}

// The currencies that can be remembered for the screen. This is wider than the set with prices:
// see GetBlackMarketOriginalCostValue.
bool IsCostChoice(int64_t costId) {
    using GV = GameVariables;
    return costId == GV::BlueGemItemId || costId == GV::GemItemId || costId == GV::TopazId ||
           costId == GV::AmethystId;
}

}  // namespace

BlackMarketRules& PlayerState::BlackMarket() {
    return Rule<BlackMarketRules>();
}

void BlackMarketRules::InitBlackMarket() {
    // The count rises only with a completed draw, so a first draw that failed is tried again on
    // the next call.
    if (records.blackMarketData.BlackMarketResetCount != 0) {
        return;
    }
    records.blackMarketData.OpenedSocketCount = FIRST_OPENED_SLOTS;
    RefreshBlackMarket();
}

bool BlackMarketRules::IsOfferedAtLevel(const BlackMarketInfoData& row, int level) {
    // A bound below 1 does not apply, and both bounds are inclusive: with MinLevel 0 and MaxLevel
    // 100, level 100 is offered the row and level 101 is not.
    const bool isTooLow = row.MinLevel >= 1 && level < row.MinLevel;
    const bool isTooHigh = row.MaxLevel >= 1 && level > row.MaxLevel;
    return !isTooLow && !isTooHigh;
}

int BlackMarketRules::WeightOf(const BlackMarketInfoData& row) const {
    // The extra weight is for rows with this condition and players from level 950 on; everything
    // else keeps the row's plain chance.
    if (row.AddChanceConditionType != BlackMarketIncludeConditionType::HADES_ARMOR ||
        state.Character().GetUserLevel() < HADES_ARMOR_LEVEL) {
        return row.Chance;
    }

    int hadesPieces = 0;
    for (const auto& [key, piece] : records.equipmentMap) {
        hadesPieces += piece.ItemId == GameVariables::HadesArmorItemId ? 1 : 0;
    }
    // Up to and including three owned pieces the weight is raised; the fourth ends it.
    return hadesPieces <= MOST_HADES_ARMOR_PIECES ? row.Chance + row.AddChance : row.Chance;
}

Decimal BlackMarketRules::DrawDiscount(const BlackMarketInfoData& row) {
    // A roll of 75 or more means no discount, as does a row that has no maximum discount.
    if (row.MaxDiscountPercent <= 0 || Random::Range(0, 100) >= DISCOUNT_CHANCE_PERCENT) {
        return 0;
    }

    // The highest percent that can be picked follows the row but stays between 50 and 90: a
    // maximum of 30 gives 50, one of 95 gives 90.
    const int range =
        std::min(std::max(LEAST_DISCOUNT_RANGE, static_cast<int>(row.MaxDiscountPercent)), MOST_DISCOUNT);
    std::vector<int> weights;
    for (int percent = 0; percent <= range; ++percent) {
        const bool inRange = row.MinDiscountPercent <= percent && percent <= row.MaxDiscountPercent;
        // The index in this list is the percent itself. For a row of 10 to 30, the 21 percents
        // inside weigh 100 each, 2100 together, and the 30 others up to 50 weigh 2 each, 60
        // together.
        weights.push_back(inRange ? IN_RANGE_WEIGHT : OUT_OF_RANGE_WEIGHT);
    }
    // A negative index means that nothing was picked, and counts as 0 percent.
    const int picked = std::max(Common::GetIndexOfChances(weights), 0);
    // The picked percent is only a ceiling: the discount comes from a second roll beneath it,
    // which makes small discounts more common than the weights suggest.
    const int below = Random::Range(0, picked);
    // Rounds to the nearest multiple of 5: 22 becomes 20 and 23 becomes 25. The ceiling is at most
    // 90, itself a multiple of 5, so no draw exceeds MOST_DISCOUNT, the bound that
    // GetBlackMarketCostValue holds saved discounts to.
    return Decimal(DISCOUNT_STEP * std::nearbyint(static_cast<float>(below) / DISCOUNT_STEP));
}

std::optional<UserBlackMarketItemData> BlackMarketRules::DrawSlot(
    const std::vector<UserBlackMarketItemData>& drawn) const {
    const int level = state.Character().GetUserLevel();
    std::vector<const BlackMarketInfoData*> candidates;
    std::vector<int> weights;
    for (const auto& [id, row] : TableManager::BlackMarketInfoTable()) {
        // A row may be on one slot at a time, because slots are later found by their row id and
        // the first match wins.
        const bool isTaken = std::ranges::any_of(drawn, [&](const auto& slot) { return slot.Id == id; });
        if (!isTaken && IsOfferedAtLevel(row, level)) {
            candidates.push_back(&row);
            weights.push_back(WeightOf(row));
        }
    }

    const int index = Common::GetIndexOfChances(weights);
    // No candidate could be picked. RefreshBlackMarket gives up its whole draw on this, while
    // MakeBlackMarketItem answers with a default slot.
    if (index < 0) {
        return std::nullopt;
    }
    const BlackMarketInfoData* row = RowOf(candidates[index]->Id);
    if (!row) {
        DebugWrapper::LogError("테이블 에러가 발생하였음");
        // Unlike the empty result above, this default item counts as a drawn slot, so
        // RefreshBlackMarket goes on.
        return UserBlackMarketItemData{};
    }
    return UserBlackMarketItemData{
        .Id = row->Id, .DiscountPercent = DrawDiscount(*row), .ItemCount = Decimal(row->Count)};
}

// Draws one offer that is not in the current list. It neither stores the offer nor saves.
UserBlackMarketItemData BlackMarketRules::MakeBlackMarketItem() const {
    return DrawSlot(records.blackMarketData.ItemList).value_or(UserBlackMarketItemData{});
}

void BlackMarketRules::RefreshBlackMarket() {
    // The whole market is drawn before any of it changes: a table with too few rows for the player keeps the
    // offer that stands.
    std::vector<UserBlackMarketItemData> slots;
    for (int slot = 0; slot < GameVariables::MaxBlackMarketItemCount; ++slot) {
        // Passing the slots drawn so far, not the stored list, lets yesterday's rows come up again
        // while keeping the new set free of repeats.
        auto drawn = DrawSlot(slots);
        if (!drawn) {
            DebugWrapper::LogError("테이블 에러가 발생하였음");
            return;
        }
        slots.push_back(*drawn);
    }

    UserBlackMarketData& market = records.blackMarketData;
    // ResetBlackMarket compares this count to learn whether the draw went through, so it must
    // change only here, after the last slot is drawn.
    market.BlackMarketResetCount += 1;
    market.LastResetTime = services.ServerTimeTick();
    market.ItemList = std::move(slots);
    services.Save(LocalSaveDataType::BLACK_MARKET);
}

int64_t BlackMarketRules::GetRemainResetBlackMarketTime() const {
    const int64_t lastReset = records.blackMarketData.LastResetTime;
    if (lastReset == 0) {
        return 0;
    }
    const int64_t now = services.ServerTimeTick();
    const bool isSameDay = lastReset / TimeSpan::TICKS_PER_DAY == now / TimeSpan::TICKS_PER_DAY;
    // Ticks left until the server's midnight: at 18:00 that is six hours' worth. Within the day
    // the result is at least 1, so 0 can stand for an expired or never drawn market.
    return isSameDay ? TimeSpan::TICKS_PER_DAY - now % TimeSpan::TICKS_PER_DAY : 0;
}

bool BlackMarketRules::CanResetBlackMarket(ResetBlackMarketErrorType& errorType) const {
    // An expired market is free to redraw, so the player's stock matters only while the day still
    // runs. Nothing is taken here.
    if (GetRemainResetBlackMarketTime() == 0 ||
        state.Items().CheckItemEnough(GameVariables::ResetBlackMarketItemId,
                                      GameVariables::ResetBlackMarketCostValue)) {
        return Allow(errorType);
    }
    return Refuse(errorType, ResetBlackMarketErrorType::NOT_ENOUGH_COST);
}

bool BlackMarketRules::ResetBlackMarket(ResetBlackMarketErrorType& errorType) {
    if (!CanResetBlackMarket(errorType)) {
        return false;
    }

    const int resetsBefore = records.blackMarketData.BlackMarketResetCount;
    // A completed draw sets the reset time to now, after which the market no longer counts as
    // expired. A caller that needs to know whether this redraw was free must ask before calling.
    RefreshBlackMarket();
    services.Save(LocalSaveDataType::BLACK_MARKET);
    // Also false when the table could not fill the market. The old offers then stand, and
    // errorType is as CanResetBlackMarket left it, so the caller must go by the return value
    // before charging.
    return records.blackMarketData.BlackMarketResetCount != resetsBefore;
}

void BlackMarketRules::ShowResetBlackMarketErrorNotice(ResetBlackMarketErrorType errorType) {
    if (errorType == ResetBlackMarketErrorType::NOT_ENOUGH_COST) {
        services.ShowNotice(RESET_NOT_ENOUGH_COST_TEXT);
    } else if (errorType != ResetBlackMarketErrorType::NONE) {
        DebugWrapper::LogErrorFormat("{0} 은 정의 되어 있지 않음", static_cast<int>(errorType));
    }
}

// The price before any discount. A missing row gives the largest decimal; a currency other than
// the two below gives 0, which GetBlackMarketCostValue turns into the largest decimal as well.
Decimal BlackMarketRules::GetBlackMarketOriginalCostValue(int64_t id, int64_t costId) {
    const BlackMarketInfoData* row = RowOf(id);
    if (!row) {
        return Decimal::MaxValue();
    }
    if (costId == GameVariables::AmethystId) {
        return Decimal(row->CostFreeGem);
    }
    if (costId == GameVariables::GemItemId) {
        return Decimal(row->CostRedgem);
    }
    return 0;
}

// Answers 0 for id 0 alone; every other failure gives the largest decimal, so that a broken price
// can never look like a free offer.
Decimal BlackMarketRules::GetBlackMarketCostValue(int64_t id, int64_t costId) const {
    if (id == 0) {
        return 0;
    }
    if (!RowOf(id)) {
        return Decimal::MaxValue();
    }

    const UserBlackMarketItemData* slot = GetBlackMarketItem(id);
    // A save can hold any discount; one that no draw gives prices the slot out of reach.
    if (slot && (slot->DiscountPercent < 0 || slot->DiscountPercent > MOST_DISCOUNT)) {
        DebugWrapper::LogErrorFormat("The black market row {0} holds a discount of {1}", id,
                                     slot->DiscountPercent);
        return Decimal::MaxValue();
    }
    // A row on no slot is priced without a discount. The currency is passed along because the
    // discount can depend on it.
    const Decimal discount = slot ? slot->GetDiscountPercentIncludeRedGemDiscountEvent(costId) : Decimal(0);
    const Decimal original = GetBlackMarketOriginalCostValue(id, costId);
    if (original == 0) {
        DebugWrapper::LogErrorFormat("The black market row {0} has no price in {1}", id, costId);
        return Decimal::MaxValue();
    }

    // The fraction is dropped: 250 at 35 percent off is 162.5, so 162.
    const Decimal price = Truncate(original - original * discount / 100);
    // Truncation can bring a small price to nothing: 5 at 90 percent off is 0.5, so 0, and the
    // offer becomes unaffordable instead of free.
    if (price <= 0) {
        DebugWrapper::LogErrorFormat("암시장 가격 구하는데 final cost 가 0 임 {0} , {1}", price, original);
        return Decimal::MaxValue();
    }
    return price;
}

bool BlackMarketRules::CanBuyBlackMarketItem(int64_t id, int64_t costId,
                                             BuyBlackMarketItemErrorType& errorType) const {
    using enum BuyBlackMarketItemErrorType;
    if (!RowOf(id)) {
        return Refuse(errorType, TABLE_ERROR);
    }
    // A price that could not be formed is not refused here: being the largest decimal, it fails
    // the stock check at the end as NOT_ENOUGH_COST.
    const Decimal price = GetBlackMarketCostValue(id, costId);
    if (price == 0) {
        return Refuse(errorType, UNKOWN_ERROR);
    }

    const auto& slots = records.blackMarketData.ItemList;
    const auto slot = std::ranges::find(slots, id, &UserBlackMarketItemData::Id);
    const int opened = records.blackMarketData.OpenedSocketCount;
    if (slot == slots.end()) {
        return Refuse(errorType, opened <= MOST_OPENED_SLOTS ? NOT_OPENED_SLOT : INVALID_ITEM);
    }
    // A slot's place in the list decides whether it is open: with 8 opened, places 0 to 7 can be
    // bought and place 8 cannot.
    if (slot - slots.begin() >= opened) {
        return Refuse(errorType, NOT_OPENED_SLOT);
    }
    // Offers of a day that has ended are gone, even to a purchase opened before midnight.
    if (IsExpiredBlackMarketTime()) {
        return Refuse(errorType, EXPIRED);
    }
    if (slot->IsSoldOut) {
        return Refuse(errorType, SOLD_OUT);
    }
    if (!state.Items().CheckItemEnough(costId, price)) {
        return Refuse(errorType, NOT_ENOUGH_COST);
    }
    return Allow(errorType);
}

bool BlackMarketRules::BuyBlackMarketItem(int64_t id, int64_t costId, Decimal price,
                                          BuyBlackMarketItemErrorType& errorType,
                                          std::function<void()> onHandedOver) {
    if (!CanBuyBlackMarketItem(id, costId, errorType)) {
        return false;
    }
    const BlackMarketInfoData* row = RowOf(id);
    if (!GetBlackMarketItem(id)) {
        return Refuse(errorType, BuyBlackMarketItemErrorType::INVALID_ITEM);
    }

    if (!PaysForPurchases()) {
        HandOver(id);
        services.Save(LocalSaveDataType::BLACK_MARKET);
        // On this path onHandedOver runs before the method returns, so a caller must have
        // everything it uses ready before the call.
        if (onHandedOver) {
            onHandedOver();
        }
        return true;
    }

    // Red gems are taken by the backend, so the item comes when it agrees.
    const SpendOptions options{.tag = SPEND_TAG + row->ResName,
                               .callback = Callback(this, [this, id, onHandedOver = std::move(onHandedOver)] {
                                   // The callback carries the id, not a pointer to the slot: a
                                   // redraw while the payment is pending replaces the list and
                                   // would leave such a pointer dangling.
                                   OnPurchasePaid(id, onHandedOver);
                               })};
    return state.Items().UseItem(costId, price, LogSourceType::black_market, options);
}

void BlackMarketRules::OnPurchasePaid(int64_t id, const std::function<void()>& onHandedOver) {
    HandOver(id);
    // HandOver changed both the market and the player's items, so both go up together.
    services.SaveChangedDataToServer(PlayerServices::CERTAIN_UPLOAD,
                                     {LocalSaveDataType::BLACK_MARKET, LocalSaveDataType::ITEM});
    if (onHandedOver) {
        onHandedOver();
    }
}

void BlackMarketRules::HandOver(int64_t id) {
    // The row and the slot are looked up separately, so a paid item is still given when its offer
    // has left the list in the meantime. The amount comes from the table, not from the slot's
    // ItemCount.
    if (const BlackMarketInfoData* row = RowOf(id)) {
        state.Items().AddItemCount(row->ItemId, Decimal(row->Count), LogSourceType::black_market);
    }
    if (UserBlackMarketItemData* slot = GetBlackMarketItem(id)) {
        slot->IsSoldOut = true;
    }
    state.ActivityLog().AddUserActivityLog(ActivityType::BUY_BLACK_MARKET_ITEM, Decimal(id));
}

void BlackMarketRules::ShowBuyBlackMarketItemErrorNotice(BuyBlackMarketItemErrorType errorType) {
    using enum BuyBlackMarketItemErrorType;
    // Each known case returns, so only a number outside the enum reaches the log line below.
    switch (errorType) {
        case NONE:
            return;
        case INVALID_ITEM:
            return services.ShowNotice(INVALID_ITEM_TEXT);
        case NOT_ENOUGH_COST:
            return services.ShowNotice(BUY_NOT_ENOUGH_COST_TEXT);
        case TABLE_ERROR:
            return services.ShowNotice(TABLE_ERROR_TEXT);
        case UNKOWN_ERROR:
            return services.ShowNotice(UNKNOWN_ERROR_TEXT);
        case SOLD_OUT:
            return services.ShowNotice(SOLD_OUT_TEXT);
        case NOT_OPENED_SLOT:
            return services.ShowNotice(NOT_OPENED_SLOT_TEXT);
        case EXPIRED:
            return services.ShowNotice(EXPIRED_TEXT);
    }
    DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 에러타입이기 때문에 노티스를 표시할 수 없음",
                                 static_cast<int>(errorType));
}

bool BlackMarketRules::IsSoldOutBlackMarketItem(int64_t id) const {
    const UserBlackMarketItemData* slot = GetBlackMarketItem(id);
    return !slot || slot->IsSoldOut;
}

int BlackMarketRules::GetOpenedBlackMarketItemCount() const {
    return records.blackMarketData.OpenedSocketCount;
}

UserBlackMarketData& BlackMarketRules::GetBlackMarketData() const {
    return records.blackMarketData;
}

std::vector<UserBlackMarketItemData>& BlackMarketRules::GetBlackMarketItemList() const {
    return records.blackMarketData.ItemList;
}

UserBlackMarketItemData* BlackMarketRules::GetBlackMarketItem(int64_t id) const {
    auto& slots = records.blackMarketData.ItemList;
    const auto slot = std::ranges::find(slots, id, &UserBlackMarketItemData::Id);
    return slot == slots.end() ? nullptr : &*slot;
}

int BlackMarketRules::GetBlackMarketResetCount() const {
    return records.blackMarketData.BlackMarketResetCount;
}

void BlackMarketRules::SetBlackMarketCostId(int64_t costId) {
    // A refused id leaves the earlier choice in place.
    if (!IsCostChoice(costId)) {
        DebugWrapper::LogError("암시장 재화로 설정되는 id 가 블루젬, 젬, 토파즈가 아님");
        return;
    }
    SecuredPrefs::SetString(GameVariables::SavedBlackMarketCostKey, std::to_string(costId));
}

int64_t BlackMarketRules::GetBlackMarketCostId() {
    if (!SecuredPrefs::HasKey(GameVariables::SavedBlackMarketCostKey)) {
        return 0;
    }

    const std::string text = SecuredPrefs::GetString(GameVariables::SavedBlackMarketCostKey);
    int64_t costId = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), costId);
    // The whole text has to be one number: parsing alone would accept "12a" as 12, so the end
    // position is checked too.
    if (error != std::errc() || end != text.data() + text.size()) {
        DebugWrapper::LogError(text + "은 알 수 없는 값");
        return 0;
    }
    return costId == GameVariables::BlueGemItemId ? GameVariables::AmethystId : costId;
}

}  // namespace ember
