/*
 * Prices equipment, lists it for sale and pays out listings whose time has come.
 * CanAddExchangeItem decides whether a piece may go, AddExchangeItem moves a copy of it from the
 * inventory into records.exchangeItemList with an end time, and from then on ReceiveExchangeReward
 * turns the listing into blue gems, while CancelExchangeItem hands the piece back. No timer runs
 * here: a listing counts as sold once the server's tick has reached its stored EndTime. A listing
 * has a key of its own, drawn from the item rules, which is not the key of the piece.
 */
#include "player/rules/exchange/ExchangeRules.h"

#include <algorithm>
#include <ranges>

#include "core/log/DebugWrapper.h"
#include "engine/base/Random.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/Refusals.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/boss_dolls/BossDollEquipmentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/rules/missions/QuestRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/passes/PassRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/GameStatusRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int64_t TICKS_PER_MINUTE = 600'000'000;
constexpr int REGISTER_LIMIT = 10;
constexpr int REGISTER_LIMIT_WITH_PASS = 40;
constexpr int LONGEST_PASS_WAIT_MINUTES = 9;
constexpr int PERCENT = 100;

constexpr TextId NOT_HELD_TEXT{10520};
constexpr TextId LOCKED_TEXT{10448};
constexpr TextId MAX_REGISTER_TEXT{9685};
constexpr TextId IN_USE_TEXT{9713};

}  // namespace

ExchangeRules& PlayerState::Exchange() {
    return Rule<ExchangeRules>();
}

Decimal ExchangeRules::GetExchangeBasePrice(int64_t itemId, int upgrade) const {
    const ItemInfoData* row = TableManager::ItemInfoTable().GetValue(itemId);
    if (!row) {
        DebugWrapper::LogErrorFormat("{0} 를 가진 데이터가 없음", itemId);
        return 0;
    }
    if (upgrade < GameVariables::MinExchangeUpgrade) {
        return 0;
    }

    // A saved upgrade past what the upgrades reach is worth no more than the top one, as its stats are.
    const int reached = std::min(upgrade, GameVariables::MaxEquipmentUpgrade);
    // The lowest upgrade that sells keeps the plain sell price, and each level above it multiplies
    // once more. With a lowest level of 5, a +7 piece is worth SellPrice times UpgradeConstant
    // squared, rounded up at the end.
    float factor = 1;
    for (int level = GameVariables::MinExchangeUpgrade + 1; level <= reached; ++level) {
        factor *= GameVariables::UpgradeConstant;
    }
    // The top price of the largest sell price passes what an int holds, so the ceiling is taken as a decimal.
    return Ceiling(Decimal(factor * static_cast<float>(row->SellPrice)));
}

Decimal ExchangeRules::GetCraftingStatValue(const UserEquipmentInfo& piece) {
    Decimal percent = 0;
    // A saved list can run past the most sockets a piece can open: those past it are worth nothing.
    for (const int64_t optionId :
         piece.CraftingStatIdList | std::views::take(GameVariables::MaxEquipmentSocketCount)) {
        // Id 0 skips the lookup, and an id without a row yields null, so neither adds to the sum.
        const CraftingStatInfoData* option =
            optionId != 0 ? TableManager::CraftingStatInfoTable().GetValue(optionId) : nullptr;
        if (option) {
            percent += Decimal(option->ModSellPrice);
        }
    }
    return percent;
}

Decimal ExchangeRules::GetUserEquipmentExchangePrice(int64_t dbKey) const {
    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return 0;
    }
    const Decimal base = GetExchangeBasePrice(piece->ItemId, piece->Upgrade);
    // The options' percents are summed first and applied once: a base of 200 with options of 10
    // and 5 gives 200 + 200 * 15 / 100 = 230.
    return base + base * GetCraftingStatValue(*piece) / PERCENT;
}

int ExchangeRules::GetMaxExchangeRegisterCount() const {
    return state.Store().GetMonthlyPassRemainTime() >= 1 ? REGISTER_LIMIT_WITH_PASS : REGISTER_LIMIT;
}

bool ExchangeRules::IsExchangeItemEnd(const UserExchangeItemInfo& listing) const {
    // The end tick itself counts as over. That makes an instant listing, whose EndTime equals its
    // registration tick, sold from the start.
    return services.ServerTimeTick() >= listing.EndTime;
}

int ExchangeRules::GetRegisteredExchangeItemCount() const {
    // An ended listing frees its place before it is collected, so the list itself can grow longer
    // than the register limit.
    return static_cast<int>(std::ranges::count_if(
        records.exchangeItemList,
        [&](const UserExchangeItemInfo& listing) { return !IsExchangeItemEnd(listing); }));
}

// The first test that fails names the error, so a piece that is both locked and equipped reports
// IS_LOCKED. The player's records stay as they are.
bool ExchangeRules::CanAddExchangeItem(int64_t dbKey, AddExchangeErrorType& error) const {
    using enum AddExchangeErrorType;

    const UserEquipmentInfo* piece = state.Equipment().GetEquipment(dbKey);
    if (!piece) {
        return Refuse(error, DONT_HAVE_EQUIPMENT);
    }
    if (piece->IsLocked) {
        return Refuse(error, IS_LOCKED);
    }
    // The new piece would be one more, so a count equal to the limit already refuses: 10 running
    // listings leave no room for an eleventh without the monthly pass.
    if (GetRegisteredExchangeItemCount() >= GetMaxExchangeRegisterCount()) {
        return Refuse(error, MAX_REGISTER_COUNT);
    }
    if (state.BossDollEquipment().IsEquippedAnyContents(dbKey)) {
        return Refuse(error, IS_EQUIPPED);
    }
    return Allow(error);
}

int64_t ExchangeRules::EndTimeOf(const UserEquipmentInfo& piece, int64_t now) const {
    constexpr float HOUR_IN_TICKS = static_cast<float>(GameVariables::ExchangeTimeMin * TICKS_PER_MINUTE);
    // Drawn before the pass is looked at, so a random value is used up on either path.
    const auto spread = static_cast<int64_t>(Random::Value() * HOUR_IN_TICKS);
    if (HasTorchPass()) {
        // Whole minutes from 1 to 9; the + 1 is there because the integer range leaves out its
        // upper bound. The piece's upgrade plays no part with this pass.
        return now + Random::Range(1, LONGEST_PASS_WAIT_MINUTES + 1) * TICKS_PER_MINUTE;
    }

    const vantel::GameVariableData& variables = *SharedData().gameVariableData;
    if (piece.Upgrade < variables.exchageAddUpgrade) {
        return now + spread;
    }
    // A saved upgrade past what the upgrades reach waits no longer than the top one.
    const int upgrade = std::min(piece.Upgrade, GameVariables::MaxEquipmentUpgrade);
    // The threshold level counts too: with a threshold of 10, a +10 piece gives 1 and a +12 piece
    // gives 3, so at an exchangeHour of 2 the latter waits 6 times ExchangeTimeMin minutes on top
    // of the spread. The floor of 1 matters when the cap above brings the upgrade below the
    // threshold.
    const int64_t longerLevels = std::max<int64_t>(int64_t{upgrade} - variables.exchageAddUpgrade + 1, 1);
    return now + spread +
           GameVariables::ExchangeTimeMin * TICKS_PER_MINUTE * variables.exchangeHour * longerLevels;
}

bool ExchangeRules::AddExchangeItem(int64_t dbKey, Decimal sellPrice, bool isInstant,
                                    AddExchangeErrorType& error) {
    if (!CanAddExchangeItem(dbKey, error)) {
        return false;
    }

    // A copy, because the piece leaves the inventory below and the listing must still carry it
    // whole for a later cancel. The lookup cannot be null here, as CanAddExchangeItem has just
    // found the piece.
    const UserEquipmentInfo piece = *state.Equipment().GetEquipment(dbKey);
    const int64_t now = services.ServerTimeTick();
    const int64_t endTime = EndTimeOf(piece, now);
    const int64_t exchangeDBKey = state.Items().IncreaseSavedDBKey();

    state.Equipment().RemoveEquipment(dbKey, LogSourceType::exchange);
    records.exchangeItemList.push_back({
        .ExchangeDBKey = exchangeDBKey,
        .EquipmentInfo = piece,
        .SellPrice = sellPrice,
        .RegistTime = now,
        .EndTime = isInstant ? now : endTime,
    });

    state.TrainingMissions().AddTrainingMissionValue(TrainingMissionType::USE_EXCHANGE, 0, 1);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

void ExchangeRules::ShowAddExchangeErrorNotice(AddExchangeErrorType error) const {
    using enum AddExchangeErrorType;

    // A new value of AddExchangeErrorType needs its own pair here to get a text of its own.
    ShowErrorNotice(services, error,
                    {{DONT_HAVE_EQUIPMENT, NOT_HELD_TEXT},
                     {IS_LOCKED, LOCKED_TEXT},
                     {MAX_REGISTER_COUNT, MAX_REGISTER_TEXT},
                     {IS_EQUIPPED, IN_USE_TEXT}},
                    UNEXPECTED_ERROR_TEXT);
}

// The result points into the list's own storage, so it must not be used after a listing is added
// or erased.
const UserExchangeItemInfo* ExchangeRules::FindListing(int64_t exchangeDBKey) const {
    const auto found =
        std::ranges::find(records.exchangeItemList, exchangeDBKey, &UserExchangeItemInfo::ExchangeDBKey);
    return found != records.exchangeItemList.end() ? &*found : nullptr;
}

std::optional<UserExchangeItemInfo> ExchangeRules::RemoveExchangeItem(int64_t exchangeDBKey) {
    services.Save(LocalSaveDataType::ITEM);
    auto& listings = records.exchangeItemList;
    const auto found = std::ranges::find(listings, exchangeDBKey, &UserExchangeItemInfo::ExchangeDBKey);
    if (found == listings.end()) {
        return std::nullopt;
    }

    // Copied out before the erase, which destroys the element that `found` refers to.
    UserExchangeItemInfo listing = *found;
    listings.erase(found);
    return listing;
}

void ExchangeRules::CancelExchangeItem(int64_t exchangeDBKey) {
    // An unknown key gives an empty optional, and then nothing is added to the inventory.
    if (const auto listing = RemoveExchangeItem(exchangeDBKey)) {
        state.Equipment().AddEquipment(listing->EquipmentInfo, LogSourceType::none);
    }
}

bool ExchangeRules::ReceiveExchangeReward(int64_t exchangeDBKey, Decimal& proceeds) {
    // Cleared before the tests, so that a refused call leaves 0 and not the caller's old value.
    proceeds = 0;
    const UserExchangeItemInfo* listing = FindListing(exchangeDBKey);
    if (!listing) {
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 db키를 가진 판매소 db키가 없음", exchangeDBKey);
        return false;
    }
    if (!IsExchangeItemEnd(*listing)) {
        return false;
    }

    // Kept in decimals all the way: a 32-bit step would turn large proceeds negative.
    const Decimal price = listing->SellPrice;
    const bool hasPass = state.Store().GetMonthlyPassRemainTime() >= 1;
    const Decimal bonus = hasPass ? price * GameVariables::ExchangeBonusRatio : Decimal(0);
    const Decimal priceRatio(state.TotalStats().GetTotalBattleStat(StatType::ADD_ITEM_PRICE_RATIO));
    // Both extras are reckoned from the listed price and do not compound, and the fraction is
    // dropped once, at the end. A price of 1005 with 10 percent from the stats and a bonus ratio
    // of 0.2 gives 1005 + 100.5 + 201 = 1306.5, paid as 1306.
    proceeds = Truncate(price + price * priceRatio / PERCENT + bonus);

    state.Items().AddItemCount(GameVariables::BlueGemItemId, proceeds, LogSourceType::exchange);
    // Leaves `listing` dangling, so nothing below may read it; the price was copied out before.
    RemoveExchangeItem(exchangeDBKey);
    state.Achievements().AddAchievementValue(AchievementType::ACC_SELLED_ITEM_COUNT, 1);
    state.Quests().AddQuest(QuestType::USE_EXCHANGE, 1);
    state.ActivityLog().AddUserActivityLog(ActivityType::SELLED_EXCHANGE_ITEM_DBKEY, exchangeDBKey);
    services.Save(LocalSaveDataType::ITEM);
    return true;
}

std::vector<UserExchangeItemInfo>& ExchangeRules::GetExchangeItemInfoList() {
    // The live list, ended listings included: what a caller changes in it changes the player's
    // records.
    return records.exchangeItemList;
}

bool ExchangeRules::HasTorchPass() const {
    // Decides the waiting time in EndTimeOf. The listing limit and the sale bonus ask the store
    // for the monthly pass instead.
    return state.Passes().HasPass(TORCH_PASS_ITEM_ID);
}

}  // namespace ember
