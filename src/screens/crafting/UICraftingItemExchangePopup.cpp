/*
 * Sells a list of equipment on the exchange in one go, at the best price each piece could reach,
 * against gold that stands for the monster eyes of crafting it there. SetUI keeps the keys and
 * Redraw turns them into copies of the pieces and the two totals. The button starts a countdown
 * that ExchangeCancel can stop until it runs out; only then does CraftAuto put the pieces on sale
 * and take the gold, after which the popup goes back. The gold is worked out per piece, so that
 * the payment can follow what was really sold.
 */
#include "screens/crafting/UICraftingItemExchangePopup.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/exchange/ExchangeRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/wording/Appraisal.h"
#include "screens/crafting/CraftingScreens.h"
#include "screens/hud/PopupStatusBar.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId SELLING_TEXT{22339};
constexpr TextId SOLD_TEXT{9728};
constexpr TextId NOTHING_SOLD_TEXT{11741};
constexpr const char* SOLD_SOUND = "Low_Heal_01";
/// The store row that sells monster eyes, whose price in gold stands for the eyes of a crafting.
constexpr int64_t MONSTER_EYE_STORE_ID = 1010;
// Only the pause between two updates of the bar; the length of the countdown comes from
// EXCHANGE_TIME.
constexpr double COUNTDOWN_STEP_SECONDS = 0.01;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

Decimal BestPriceOf(const UserEquipmentInfo& piece) {
    const int sockets = User().Crafting().GetEquipmentSocketCount(piece.DBKey);
    // Depends on the item, its upgrade and its socket count; the options now crafted into the
    // piece are not passed in.
    return CommonGame::GetMaxItemSellPrice(User(), piece.ItemId, piece.Upgrade, sockets);
}

/// Gold per monster eye, when the store sells them for gold.
std::optional<Decimal> GoldPerMonsterEye() {
    const StoreInfoData* row = TableManager::StoreInfoTable().TryGetValue(MONSTER_EYE_STORE_ID);
    if (!row || row->PaidItemId != GameVariables::GoldItemId || row->SellItemCount == 0) {
        return std::nullopt;
    }
    // A row that sells 10 eyes for 1000 gold gives 100 gold per eye. The check above keeps a count
    // of 0 out of this division.
    return Decimal(row->PaidItemCount) / Decimal(row->SellItemCount);
}

/// The gold that the monster eyes would cost which crafting the piece to its best options takes.
Decimal GoldValueOf(const UserEquipmentInfo& piece) {
    const std::optional<Decimal> goldPerEye = GoldPerMonsterEye();
    if (!goldPerEye) {
        return Decimal();
    }
    // Gold per eye, times the piece's elevate value, times the item's crafting cost: 100 * 5 * 20
    // makes 10000 gold. Without a gold price for eyes the piece counts as 0 instead.
    return *goldPerEye * User().Crafting().CraftEquipmentOptionElevateValue(piece) *
           Decimal(CraftingRules::GetCraftingCost(piece.ItemId));
}

}  // namespace

REGISTER_COMPONENT(UICraftingItemExchangePopup);

void UICraftingItemExchangePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("exchangeRect", exchangeRect);
    b("PriceImage", PriceImage);
    b("PriceText", PriceText);
    b("GoldImage", GoldImage);
    b("GoldText", GoldText);
    b("addExchangeRect", addExchangeRect);
    b("exchangeLabelText", exchangeLabelText);
    b("imageCancelBar", imageCancelBar);
    b.Handler("OnCraftAutoBtnClick", &UICraftingItemExchangePopup::OnCraftAutoBtnClick);
    b.Handler("ExchangeCancel", &UICraftingItemExchangePopup::ExchangeCancel);
}

void UICraftingItemExchangePopup::SetUI(const std::vector<int64_t>& dbKeys) {
    // A countdown begun for the former list has to stop first, or it would run out and sell the
    // new one.
    ExchangeCancel();
    offeredKeys = dbKeys;
    Redraw();
}

void UICraftingItemExchangePopup::Redraw() {
    // Rebuilt from the keys each time, so a piece that is gone drops out of the list and of both
    // totals. The list holds copies, which CraftAuto can go on walking while its sales take the
    // pieces away.
    equipmentList.clear();
    for (const int64_t dbKey : offeredKeys) {
        if (const UserEquipmentInfo* piece = User().Equipment().GetUserEquipmentInfo(dbKey)) {
            equipmentList.push_back(*piece);
        }
    }
    goldValue = Decimal();
    Decimal totalPrice;
    for (const UserEquipmentInfo& piece : equipmentList) {
        goldValue += GoldValueOf(piece);
        totalPrice += BestPriceOf(piece);
    }
    // Capped at the value: with a value of 300, holding 500 gives 300 and holding 200 gives 200.
    // It is below goldValue exactly when the gold does not suffice.
    playerGold = std::min(User().Items().GetItemCount(GameVariables::GoldItemId), goldValue);

    CommonUI::SetCostImage(PriceImage, GameVariables::BlueGemItemId);
    CommonUI::SetCostText(PriceText, totalPrice);
    CommonUI::SetCostImage(GoldImage, GameVariables::GoldItemId);
    CommonUI::SetCostText(GoldText, goldValue);
}

bool UICraftingItemExchangePopup::IsCountingDown() const {
    return timerCor.IsRunning();
}

void UICraftingItemExchangePopup::OnCraftAutoBtnClick() {
    // Compares the amounts of the last Redraw. Since playerGold is capped, passing this check
    // means that both are equal; a value of 0 passes too.
    if (playerGold < goldValue) {
        CommonUI::ShowLackOfResourceNotice(GameVariables::GoldItemId);
        return;
    }
    // Ends a countdown already under way, so that a second press starts over instead of running
    // two sales.
    timerCor.StopAndClear();
    // Both amounts go in by value, so a Redraw during the countdown does not change what was
    // agreed at the press.
    StartRoutine(timerCor, ExchangeRoutine(playerGold, goldValue));
}

// Stops the countdown and puts the view back to its state before the press. Nothing has been sold
// or paid by then, so there is nothing to undo.
void UICraftingItemExchangePopup::ExchangeCancel() {
    imageCancelBar->SetFillAmount(0);
    exchangeRect->SetActive(true);
    addExchangeRect->SetActive(false);
    timerCor.StopAndClear();
}

Routine UICraftingItemExchangePopup::ExchangeRoutine(Decimal paid, Decimal value) {
    exchangeRect->SetActive(false);
    addExchangeRect->SetActive(true);
    imageCancelBar->SetFillAmount(0);
    exchangeLabelText->SetText(Localization::Dev(SELLING_TEXT, static_cast<int>(equipmentList.size())));
    // The bar follows the real time gone by, not the steps: a step lasts at least a frame, whatever it asks.
    const double endsAt = Time::UnscaledTime() + EXCHANGE_TIME;
    while (!Time::HasReached(Time::UnscaledTime(), endsAt)) {
        co_await WaitSecondsRealtime(COUNTDOWN_STEP_SECONDS);
        const double left = endsAt - Time::UnscaledTime();
        // The share of time gone by: with a quarter of EXCHANGE_TIME left the bar stands at 0.75.
        // The last wait can overshoot the end and make left negative, hence the clamp.
        imageCancelBar->SetFillAmount(std::clamp(static_cast<float>(1 - left / EXCHANGE_TIME), 0.0f, 1.0f));
    }
    imageCancelBar->SetFillAmount(1);
    CraftAuto(paid, value);
}

// Sells what it can and charges for that alone. The share scales price and gold alike: 50 paid of
// a value of 200 would give 0.25 of both. From the button paid equals value, so the share is 1.
void UICraftingItemExchangePopup::CraftAuto(Decimal paid, Decimal value) {
    // Without a gold value there was nothing to pay, and the best price is had in full.
    const Decimal share = value == Decimal() ? Decimal(1) : paid / value;
    ExchangeRules& exchange = User().Exchange();
    const int limit = exchange.GetMaxExchangeRegisterCount();
    int sold = 0;
    Decimal owed;
    for (const UserEquipmentInfo& piece : equipmentList) {
        // A locked piece stays with the player and adds nothing to the gold owed, though Redraw
        // counted it in the totals.
        if (piece.IsLocked) {
            continue;
        }
        // The count is asked again before each piece, since the sales of this loop can change it.
        // At the limit the remaining pieces are left unsold.
        if (exchange.GetRegisteredExchangeItemCount() >= limit) {
            break;
        }
        // Both are read before the sale, which takes the piece away.
        const Decimal pieceGold = GoldValueOf(piece) * share;
        const Decimal price = BestPriceOf(piece) * share;
        AddExchangeErrorType error{};
        if (exchange.AddExchangeItem(piece.DBKey, price, /*isInstant=*/true, error)) {
            ++sold;
            owed += pieceGold;
        }
    }
    // Only the pieces put on sale are paid for: one that the exchange left out costs nothing.
    if (sold > 0) {
        // With pieces worth 100, 200 and 300 and the last one refused, 300 is taken rather than
        // 600. The cap keeps the charge within the amount agreed at the press.
        User().Items().UseItem(GameVariables::GoldItemId, std::min(owed, paid), LogSourceType::equipment);
        // Counts once for the whole batch, however many pieces were sold.
        User().Crafting().CountCrafting();
        SoundManager::Instance().PlaySoundEffect(SOLD_SOUND);
        UINoticeManager::ShowDefaultNotice(SOLD_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(NOTHING_SOLD_TEXT);
    }
    OnBackBtnClick();
}

void UICraftingItemExchangePopup::OnOpen() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId});
}

void UICraftingItemExchangePopup::OnMaximize() {
    PopupStatusBar::Show(*this, {GameVariables::GoldItemId});
    // Coming back to the popup drops a countdown still running, so the sale needs a new press.
    ExchangeCancel();
}

void UICraftingItemExchangePopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UICraftingItemExchangePopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

namespace CraftingScreens {

void OpenCraftingItemExchangePopup(const std::vector<int64_t>& dbKeys, std::function<void()> onClose) {
    // The list is handed over only when the push yields a panel; SetUI then does the first Redraw.
    if (const Ref<UICraftingItemExchangePopup> popup =
            PushPanel<UICraftingItemExchangePopup>({}, {.onClose = std::move(onClose)})) {
        popup->SetUI(dbKeys);
    }
}

}  // namespace CraftingScreens

}  // namespace ember
