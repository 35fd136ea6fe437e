/*
 * Classifies item ids for bookkeeping: which activity counters follow an item, which ids share its
 * currency, whether the server counts it, which user property it falls under and whether it is
 * seasonal. The answers come from fixed lists of game variables or from the shared currency table.
 * Nothing here keeps state or changes a balance, and an id that no list or row knows gets an empty
 * or false answer.
 */
#include "player/rules/items/Currencies.h"

#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::Currencies {
namespace {

constexpr int64_t DROP_POTION_ITEM_ID = 3003;

}  // namespace

std::optional<Activities> ActivitiesOf(int64_t itemId) {
    using enum ActivityType;
    // Each entry pairs the counter for gaining an item with the one for using it. The second may
    // be absent, as for the event box, so a caller has to check it before counting a use. The
    // event box's id comes from a call, so the table is built anew each time.
    const std::pair<int64_t, Activities> counted[] = {
        {GameVariables::GoldItemId, {ADDED_GOLD_COUNT, USED_GOLD_COUNT}},
        {GameVariables::BlueGemItemId, {ADDED_BLUE_GEM_COUNT, USED_BLUE_GEM_COUNT}},
        {GameVariables::GemItemId, {ADDED_RED_GEM_COUNT, USED_RED_GEM_COUNT}},
        {GameVariables::AutoClearTickerId, {ADDED_AUTO_PLAY_TICKET, USED_AUTO_CLEAR_TICKET}},
        {GameVariables::MileageItemId, {ADDED_MILEAGE_COUNT, USED_MILEAGE_COUNT}},
        {GameVariables::BriskCoinId, {ADDED_BRISK_COIN_COUNT, USED_BRISK_COIN_COUNT}},
        {GameVariables::TopazId, {ADDED_TOPAZ_COUNT, USED_TOPAZ_COUNT}},
        {GameVariables::BriskCoinId2, {ADDED_BRISK_COIN_2_COUNT, USED_BRISK_COIN_2_COUNT}},
        {GameVariables::AmethystId, {ADDED_AMETHYST_COUNT, USED_AMETHYST_COUNT}},
        {GameVariables::ThanksgivingEventBoxId(), {ADDED_SPECIAL_EVENT_2022_BOX, std::nullopt}},
        {GameVariables::BriskCoinId3, {ADDED_BRISK_COIN_3_COUNT, USED_BRISK_COIN_3_COUNT}},
        {GameVariables::GlassOfBloodItemId, {ADDED_GLASS_OF_BLOOD, USED_GLASS_OF_BLOOD}},
    };

    for (const auto& [id, activities] : counted) {
        if (id == itemId) {
            return activities;
        }
    }
    return std::nullopt;
}

// Rows of these three types share a label without being the same currency, so `KeysOf` must not
// group them.
bool IsOneCurrency(vantel::CurrencyType type) {
    using enum vantel::CurrencyType;
    return type != ETC && type != None && type != Undefined;
}

// Goes from the id to its currency type, then gathers every row of that type, the id's own
// included. If rows 1 and 2 share a type and row 3 is `ETC`, id 1 gives 1 and 2, while id 3 gives
// nothing.
std::vector<int64_t> KeysOf(int64_t itemId) {
    const auto& currencies = SharedData().currencyData;
    const vantel::CurrencyData* own = currencies.Find(&vantel::CurrencyData::key, itemId);
    if (!own || !IsOneCurrency(own->currencyType)) {
        return {};
    }

    std::vector<int64_t> keys;
    for (const vantel::CurrencyData& currency : currencies) {
        if (currency.currencyType == own->currencyType) {
            keys.push_back(currency.key);
        }
    }
    return keys;
}

bool IsServerCounted(int64_t itemId) {
    // Answered before the table is read, so it holds whatever the gem's row says, or without one.
    if (itemId == GameVariables::GemItemId) {
        return true;
    }
    const vantel::CurrencyData* currency = SharedData().currencyData.Find(&vantel::CurrencyData::key, itemId);
    return currency && currency->isSync;
}

// The views point at string literals and stay valid for the whole run. An id can stand under one
// label only, since a repeated case would not compile.
std::string_view UserPropertyOf(int64_t itemId) {
    switch (itemId) {
        case GameVariables::GoldItemId:
            return "currency_0";
        case GameVariables::BlueGemItemId:
        case GameVariables::GemItemId:
        case GameVariables::MileageItemId:
        case GameVariables::DarkStoneId:
        case GameVariables::AmethystId:
            return "currency_1";
        case GameVariables::ChallengeKeyItemId:
        case GameVariables::MonsterMeatId:
        case GameVariables::AutoClearTickerId:
        case GameVariables::UpgradeStoneItemId:
            return "currency_2";
        case GameVariables::ExpPotionItemId:
        case GameVariables::GoldPotionIItemId:
        case DROP_POTION_ITEM_ID:
            return "currency_3";
        default:
            return "";
    }
}

bool IsSeasonal(int64_t itemId) {
    // These ids come from calls, so they are compared at run time and could not serve as case
    // labels unless the calls were constant expressions.
    return itemId == GameVariables::ThanksgivingEventCostId() ||
           itemId == GameVariables::ThanksgivingFieldBossDropItemId() ||
           itemId == GameVariables::ThanksgivingDrawEventCostId();
}

}  // namespace ember::Currencies
