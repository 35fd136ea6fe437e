/*
 * Runs the confirm step of a store purchase, from drawing one product and its count to handing
 * over what was bought. The member StoreId selects the row that almost everything here reads, so
 * SetUI or OnPurchaseOnOtherPage has to set it first. OnPurchaseLogic checks the row and then
 * sends it down one of four paths: cash, free, backend shop or held currency. The paths that wait
 * for an answer carry their own copy of the store id and look the row up again afterwards. Results
 * go to the registered callbacks through ActivateCallback, which empties them as it answers.
 */
#include "screens/store/UIStoreConfirmPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Errors.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/ab_test/VantelZovuriManager.h"
#include "player/rules/activity_log/ActivityLogRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/store/StoreRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/shortcuts/UIShortCutGroup.h"
#include "screens/store/BackendShops.h"
#include "screens/store/PurchaseCount.h"
#include "screens/store/UIStoreView.h"
#include "services/analytics/FirebaseLogger.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "services/store/QXIAPManager.h"
#include "session/ports/PlayerSave.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId NOT_FOR_SALE_TEXT{9721};
constexpr TextId LIMIT_REACHED_TEXT{10804};
constexpr TextId PASS_ACTIVE_TEXT{9494};
constexpr TextId SALE_ENDED_TEXT{10111};
constexpr TextId LEVEL_TOO_LOW_TEXT{10536};
constexpr TextId LEVEL_TOO_HIGH_TEXT{11011};
constexpr TextId PURCHASE_FAILED_TEXT{9535};
constexpr TextId MONTHLY_PASS_BOUGHT_TEXT{9947};
constexpr TextId AD_PASS_BOUGHT_TEXT{10241};
constexpr TextId SKILL_STONE_BOUGHT_TEXT{10773};
constexpr TextId BOUGHT_TEXT{10235};
constexpr TextId MILEAGE_TEXT{10101};
constexpr TextId RESULT_TITLE_TEXT{10356};
constexpr TextId RESULT_DESC_TEXT{9682};
constexpr TextId COUNT_TEXT{11766};
constexpr TextId FREE_TEXT{10740};
constexpr TextId BUY_TEXT{932086};
constexpr TextId CLAIM_TEXT{951060};
constexpr TextId CASH_ITEM_DESC_TEXT{11374};

// Seconds between two refreshes of the limit text while the popup shows a limited product.
constexpr double TIMER_SECONDS = 1;
constexpr float RESULT_DELAY_SECONDS = 0.1f;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// The cash type decides this alone. It is tested before PaidItemId wherever both matter, because a
// cash row may have a PaidItemId of 0 and must not pass for a free one.
bool IsCashRow(const StoreInfoData& row) {
    return row.CashItemType != IAPItemType::NONE;
}

// Rows of these types are sold by the backend: PassesChecks also asks whether the shop lists the
// product now, and OnPurchaseLogic sends them to BuyFromBackendShop instead of spending locally.
bool IsBackendShop(StoreItemType type) {
    return type == StoreItemType::GUILDSTORE || type == StoreItemType::SUPERNOVA_STORE ||
           type == StoreItemType::SUPERNOVA_REDGEM_STORE || type == StoreItemType::BLOODSTORE ||
           type == StoreItemType::BATTLEPASS_STORE;
}

// Saves everything and, if that fails, tries once more. A second failure is only logged, and no
// caller waits for the outcome, so the purchase flow goes on before the save has finished.
void SaveAllAfterPurchase() {
    SaveDataAllToServer([](bool saved) {
        if (saved) {
            DebugWrapper::Log("상품 구매 후 데이터 저장 성공");
            return;
        }
        DebugWrapper::Log("상품 구매 후 데이터 저장 실패");
        SaveDataAllToServer([](bool savedAgain) {
            DebugWrapper::Log(savedAgain ? "상품 구매 후 데이터 저장 재시도 성공"
                                         : "상품 구매 후 데이터 저장 재시도 실패");
        });
    });
}

// Takes the list by value so that a caller can move its rewards in and they travel on to the
// result grid without a copy.
void ShowRewards(std::vector<DropItemData> rewards) {
    RewardScreens::ShowResultGrid({.rewards = std::move(rewards),
                                   .title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS});
}

}  // namespace

REGISTER_COMPONENT(UIStoreConfirmPopup);

void UIStoreConfirmPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("IconImage", IconImage);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("CashText", CashText);
    b("LimitCountText", LimitCountText);
    b("CashItemDescText", CashItemDescText);
    b("CountObj", CountObj);
    b("CountSlider", CountSlider);
    b("CountText", CountText);
    b("ConfirmBtn", ConfirmBtn);
    b("ContentsRt", ContentsRt);
    b("_goPercentSticker", _goPercentSticker);
    b("_textPercent", _textPercent);
    b.Handler("OnConfirmBtnClick", &UIStoreConfirmPopup::OnConfirmBtnClick);
    b.Handler("OnCountBtnClick", &UIStoreConfirmPopup::OnCountBtnClick);
    b.Handler("OnSliderGaugeChange", &UIStoreConfirmPopup::OnSliderGaugeChange);
}

// Looked up anew on each call, and null when the table has no such id, so callers test it before
// use.
const StoreInfoData* UIStoreConfirmPopup::Row() const {
    return TableManager::StoreInfoTable().GetValue(StoreId);
}

// Starts a product afresh with one unit, no instant package and no immediate flag, so nothing
// chosen for the previous product carries over. Callbacks already registered are kept. The fields
// are set before RefreshUI because it reads them.
void UIStoreConfirmPopup::SetUI(int64_t storeId) {
    StoreId = storeId;
    InstantPackageId = NO_INSTANT_PACKAGE;
    curCount = 1;
    RedgemImmediate = false;
    RefreshUI();
}

// Adds to a list, so several listeners can wait for the same purchase. They are all dropped after
// the next result, so a listener has to register again for each purchase.
void UIStoreConfirmPopup::SetCallback(BuyCallback callback) {
    buyCallback.push_back(std::move(callback));
}

// Holds one callback: a second registration before the result replaces the first.
void UIStoreConfirmPopup::SetCallbackInstantPackage(BuyCallback callback) {
    buyCallbackForInstantPackage = std::move(callback);
}

// Tied to a store id, unlike the other two kinds: it is answered only when a result arrives while
// StoreId equals this id, and it keeps waiting through purchases of other products.
void UIStoreConfirmPopup::SetCallbackRankingEventPurchase(int storeId, BuyCallback callback) {
    rankingEventProductStoreId = storeId;
    buyCallbackForRankingEvent = std::move(callback);
}

// Buys without drawing the popup, so a screen can use this while the popup is not open. The count
// is taken as given and not clamped, which is why OnPurchaseLogic has to handle a count below 1
// and one that cannot be paid.
void UIStoreConfirmPopup::OnPurchaseOnOtherPage(int64_t storeItemId, int instantPackageId, int count,
                                                bool redgemImmediate, bool instantConsume) {
    StoreId = storeItemId;
    InstantPackageId = instantPackageId;
    curCount = count;
    RedgemImmediate = redgemImmediate;
    OnPurchaseLogic(instantConsume);
}

void UIStoreConfirmPopup::OnClose() {
    UIManagedPanel::OnClose();
    PopupStatusBar::Hide(*this);
    // The timer writes to LimitCountText each second, so it must not outlive the open popup.
    timerRoutine.StopAndClear();
}

// Only the status bar goes away here; the limit timer is left as it is. OnMaximize runs the full
// RefreshUI, which shows the bar again and restarts the timer if the product has a limit.
void UIStoreConfirmPopup::OnMinimize() {
    UIManagedPanel::OnMinimize();
    PopupStatusBar::Hide(*this);
}

void UIStoreConfirmPopup::OnMaximize() {
    RefreshUI();
}

void UIStoreConfirmPopup::Redraw() {
    // The limit reads the count bought, which another screen or the day's turn changes between its ticks.
    if (LimitCountText->ActiveSelf()) {
        ShowLimitText();
    }
    // The currency held may have changed as well, so the count is clamped again and the price,
    // slider and button follow it.
    ShowAffordableCount();
}

// What it shows

void UIStoreConfirmPopup::RefreshUI() {
    const StoreInfoData* row = Row();
    if (!row) {
        return;
    }
    PopupStatusBar::ShowCurrency(*this, row->PaidItemId);

    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    // Puts the contents back at their origin, so an offset left from the previous product does not
    // show on this one.
    ContentsRt->SetAnchoredPosition(Vector2());
    TitleText->SetText(Localization::Dev(row->Name));
    DescText->SetText(Localization::Dev(row->Desc));
    _goPercentSticker->SetActive(row->WorthValue > 0);
    if (row->WorthValue > 0) {
        _textPercent->SetText(Format("{0}%", row->WorthValue));
    }

    const bool isCash = IsCashRow(*row);
    // Cash is ruled out first. A row with a cash type and PaidItemId 0 shows its local price,
    // while one with no cash type and PaidItemId 0 is a gift. The remaining rows show the cost
    // image and cost text.
    const bool isFree = !isCash && row->PaidItemId == 0;
    CostImage->SetActive(!isCash && !isFree);
    CostText->SetActive(!isCash && !isFree);
    CashText->SetActive(isCash || isFree);
    // A gift is claimed, not bought.
    ConfirmBtn->SetBtnText(isFree ? CLAIM_TEXT : BUY_TEXT);
    CashItemDescText->SetActive(isCash);
    CashItemDescText->SetText(Localization::Dev(CASH_ITEM_DESC_TEXT));
    if (isCash) {
        CashText->SetText(QXIAPManager::Instance().GetLocalPriceString(row->CashItemType));
    } else if (isFree) {
        CashText->SetText(Localization::Dev(FREE_TEXT));
    } else {
        CommonUI::SetCostImage(CostImage, row->PaidItemId);
    }

    const bool hasLimit = row->LimitItemType > LimitItemType::NONE;
    LimitCountText->SetActive(hasLimit);
    if (hasLimit) {
        // The routine writes the text before its first wait, so the limit appears at once and not
        // a second later. Restarting also replaces a timer begun for the previous product.
        RestartRoutine(timerRoutine, TimerRoutine());
    } else {
        // A limited product may have been shown before this one, and its timer would go on
        // updating a hidden text.
        timerRoutine.StopAndClear();
    }

    UpdatePopupSize();
    ShowAffordableCount();
}

// The order matters: the text, the price and the slider all read curCount, so it is clamped before
// any of them is drawn.
void UIStoreConfirmPopup::ShowAffordableCount() {
    ClampCount();
    UpdateCountUI();
    UpdateCountSliderUI();
    ConfirmBtn->DoClick(UIStoreView::CanBuyItem(StoreId));
}

void UIStoreConfirmPopup::ShowLimitText() {
    // SetLimitCountText reports through this whether the text holds a time, but the popup ticks
    // for any limited product and has no use for the answer.
    bool showsTime = false;
    UIStoreView::SetLimitCountText(StoreId, LimitCountText, showsTime);
}

Routine UIStoreConfirmPopup::TimerRoutine() {
    while (true) {
        ShowLimitText();
        // Waits in real time, so the text keeps counting while the game's time scale is slowed or
        // stopped.
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

void UIStoreConfirmPopup::UpdatePopupSize() {
    // The popup fits its content, so hiding the count selector is what makes it the smaller size.
    CountObj->SetActive(!IsSingleStoreItem());
}

void UIStoreConfirmPopup::UpdateCountUI() {
    const int maxCount = GetMaxBuyCount();
    // When nothing can be bought the text reads 0 of 0, even though curCount may still be 1 for a
    // product sold singly.
    const int shown = maxCount == 0 ? 0 : curCount;
    CountText->SetText(Localization::Dev(COUNT_TEXT, ToString(shown, "n0"), ToString(maxCount, "n0")));
    // Gifts and cash rows have the cost text hidden and show CashText instead, so there is no
    // total to write for them.
    if (const StoreInfoData* row = Row(); row && row->PaidItemId != 0 && !IsCashRow(*row)) {
        CommonUI::SetCostText(CostText, GetTotalPrice());
    }
}

void UIStoreConfirmPopup::UpdateCountSliderUI() {
    if (IsSingleStoreItem()) {
        return;
    }
    // Set without notifying, because a notification would come back through OnSliderGaugeChange,
    // which calls this method again.
    CountSlider->SetValueWithoutNotify(PurchaseCount::SliderValue(curCount, GetMaxBuyCount()));
}

// The count

bool UIStoreConfirmPopup::IsSingleStoreItem() const {
    const StoreInfoData* row = Row();
    return !row || IsCashRow(*row) || row->LimitItemCount == 1 || row->PaidItemId == 0 ||
           UIStoreView::IsPassRow(StoreId) || IsSkillStoneStoreIds(StoreId) ||
           row->StoreType == StoreItemType::SUPERNOVA_REDGEM_STORE;
}

// The most units that can be bought now: the smallest of the game's cap, what the held currency
// pays for and what is left of the limit. With 1000 held at a price of 300, the currency allows
// 3.33; with a limit of 5 and 3 already bought, 2 are left, so the result is 2.
int UIStoreConfirmPopup::GetMaxBuyCount() const {
    const StoreInfoData* row = Row();
    if (!row) {
        return 0;
    }
    const Decimal price = StorePrice(*row);
    // A price of 0 would divide by zero below, and such a product is taken one at a time anyway.
    if (price == 0) {
        return 1;
    }

    const Decimal held = Player().Items().GetItemCount(row->PaidItemId);
    Decimal most = std::min(Decimal(GameVariables::MaxStoreBuyCount), held / price);
    // A LimitItemCount of 0 means no limit, so the units already bought do not matter then.
    if (row->LimitItemCount > 0) {
        const int left = row->LimitItemCount - Player().Store().GetBuyStoreItemCount(StoreId);
        most = std::min(most, Decimal(left));
    }
    // Cut down and never rounded up: 3.33 affordable units must become 3, since a fourth could not
    // be paid for.
    return Truncate(most).ToInt();
}

// Run this after every change to curCount made in the popup. The single case is decided first, so
// a product sold singly stays at 1 even when GetMaxBuyCount gives 0; whether it can be paid is
// settled when the purchase is made.
void UIStoreConfirmPopup::ClampCount() {
    curCount = IsSingleStoreItem() ? 1 : PurchaseCount::Clamp(curCount, GetMaxBuyCount());
}

void UIStoreConfirmPopup::OnCountBtnClick(int step) {
    curCount = PurchaseCount::Step(curCount, step, GetMaxBuyCount());
    // Step knows only the maximum, so the clamp is what keeps a product sold singly at 1.
    ClampCount();
    UpdateCountUI();
    UpdateCountSliderUI();
}

void UIStoreConfirmPopup::OnSliderGaugeChange() {
    curCount = PurchaseCount::FromSlider(CountSlider->Value(), GetMaxBuyCount());
    ClampCount();
    UpdateCountUI();
    // Dragged below the least count, the thumb goes back to where that count stands.
    UpdateCountSliderUI();
}

Decimal UIStoreConfirmPopup::GetTotalPrice() const {
    const StoreInfoData* row = Row();
    if (!row) {
        // With no row there is no price, so the largest value is returned: a check of the currency
        // held against it fails, where 0 would make the product look free.
        return Decimal::MaxValue();
    }
    return StorePrice(*row) * curCount;
}

bool UIStoreConfirmPopup::IsSkillStoneStoreIds(int64_t storeId) {
    return std::ranges::find(GameVariables::SkillStoneStoreIds, storeId) !=
           GameVariables::SkillStoneStoreIds.end();
}

// The purchase

void UIStoreConfirmPopup::OnConfirmBtnClick() {
    OnPurchaseLogic(false);
}

// Decides the path of a purchase, and the order of the tests carries the rules. Cash rows branch
// off before the level bounds, so those apply only to the others. Gifts leave before the count and
// the currency are tested. The count is tested before the price, because 0 units would cost 0 and
// count as affordable. Each refusal here calls ActivateCallback(false), so a waiting screen is not
// left without an answer.
void UIStoreConfirmPopup::OnPurchaseLogic(bool instantConsume) {
    const StoreInfoData* row = Row();
    // The row is tested before PassesChecks dereferences it, so the order of these conditions has
    // to stay.
    if (Player().Contents().IsLockedContents(ContentsLockType::STORE_VIEW, true) || !row ||
        !PassesChecks(*row)) {
        ActivateCallback(false);
        return;
    }

    if (IsCashRow(*row)) {
        BuyWithCash(*row);
    } else if (!PassesLevelBounds(*row)) {
        ActivateCallback(false);
    } else if (row->PaidItemId == 0) {
        GrantFree(*row);
    } else if (curCount < 1) {
        // Another screen asked for no unit at all: nothing is paid for nothing, and it hears so.
        ActivateCallback(false);
    } else if (!Player().Items().CheckItemEnough(row->PaidItemId, GetTotalPrice())) {
        CommonUI::ShowLackOfResourceNotice(row->PaidItemId);
        ActivateCallback(false);
    } else if (IsBackendShop(row->StoreType)) {
        // The backend takes the price with the sale, so nothing is spent before it answers.
        BuyFromBackendShop(StoreId, row->StoreType, curCount);
    } else {
        BuyWithCurrency(*row, instantConsume);
    }
}

// Each failed check shows its own notice, and the first failure ends the method, so the player
// sees one reason at a time. Nothing is spent or changed here.
bool UIStoreConfirmPopup::PassesChecks(const StoreInfoData& row) {
    if (!row.IsShow) {
        UINoticeManager::ShowDefaultNotice(NOT_FOR_SALE_TEXT);
        return false;
    }
    if (row.LimitItemType >= LimitItemType::DAY) {
        const int remaining = row.LimitItemCount - Player().Store().GetBuyStoreItemCount(StoreId);
        // Refuses both a used-up limit and a count larger than what is left: with 2 left, a count
        // of 3 is refused and a count of 2 passes. The first test also stops a count of 0 once
        // nothing is left.
        if (remaining < 1 || remaining < curCount) {
            UINoticeManager::ShowDefaultNotice(LIMIT_REACHED_TEXT);
            return false;
        }
    }
    // The monthly pass cannot be bought again while time remains on the current one.
    if (StoreId == GameVariables::MonthlyPassStoreId && Player().Store().GetMonthlyPassRemainTime() >= 1) {
        UINoticeManager::ShowDefaultNotice(PASS_ACTIVE_TEXT);
        return false;
    }
    // Any one of three things keeps a row on sale: it is paid in gems, it has no end time (EndTime
    // below 1), or time remains on it.
    const bool onSale = row.PaidItemId == GameVariables::GemItemId || row.EndTime < 1 ||
                        Player().Store().GetRemainStoreItemTime(StoreId) > 0;
    if (!onSale) {
        UINoticeManager::ShowDefaultNotice(SALE_ENDED_TEXT);
        return false;
    }
    // A backend shop that does not sell it now is refused before anything is spent.
    if (IsBackendShop(row.StoreType) && !HasBackendShopProduct(row.StoreType, StoreId)) {
        UINoticeManager::ShowDefaultNotice(NOT_FOR_SALE_TEXT);
        return false;
    }
    return true;
}

// Both bounds are inclusive, and a bound below 1 is switched off. With LimitedLevel 10 and
// LimitedMaxLevel 20, levels 10 and 20 both pass while 9 and 21 are refused.
bool UIStoreConfirmPopup::PassesLevelBounds(const StoreInfoData& row) {
    const int level = Player().Character().GetUserLevel();
    if (row.LimitedLevel >= 1 && level < row.LimitedLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_TOO_LOW_TEXT, row.LimitedLevel));
        return false;
    }
    if (row.LimitedMaxLevel >= 1 && level > row.LimitedMaxLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_TOO_HIGH_TEXT, row.LimitedMaxLevel));
        return false;
    }
    return true;
}

// Gives one unit whatever curCount says. This path does not go through RunCommonTail, so it counts
// the purchase, logs it, saves and closes by itself. The callback comes last, when the item is
// already held and the popup closed.
void UIStoreConfirmPopup::GrantFree(const StoreInfoData& row) {
    Player().Items().AddItemCount(row.SellItemId, Decimal(row.SellItemCount), LogSourceType::store);
    Player().Store().BuyStoreItem(StoreId, 1);
    Player().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::BUY_ITEM, row.SellItemId,
                                                        static_cast<int64_t>(row.SellItemCount));
    UINoticeManager::ShowItemNotice(row.SellItemId, Decimal(row.SellItemCount),
                                    Localization::Dev(BOUGHT_TEXT));
    Player().ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(StoreId), 0);
    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
    FirebaseWrapper::LogBoughtStoreItemEvent(StoreId);
    CloseIfOpen();
    ActivateCallback(true);
}

void UIStoreConfirmPopup::BuyWithCash(const StoreInfoData& row) {
    // Shared, because the lock must live until the store answers, long after this method has
    // returned. The callback holds a copy and releases it explicitly before anything is shown.
    auto lock = std::make_shared<InputLock>(true);
    // Copied, since StoreId may point to another product by the time the store answers.
    const int64_t storeId = StoreId;
    QXIAPManager::Instance().TryBuyProduct(row.CashItemType, RedgemImmediate,
                                           Callback(this, [this, lock, storeId](bool success) {
                                               lock->Release();
                                               AfterCashPurchase(storeId, success);
                                           }));
}

// The row is looked up again from the id, because no reference to it was kept across the wait.
// Success with no row is treated as a failure.
void UIStoreConfirmPopup::AfterCashPurchase(int64_t storeId, bool success) {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeId);
    if (!success || !row) {
        ActivateCallback(false);
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        return;
    }

    if (VantelZovuriManager* abTest = VantelZovuriManager::Find()) {
        abTest->PurchaseIAPEvent(QXIAPManager::GetProductIdByIAPItemType(row->CashItemType));
    }
    FirebaseWrapper::LogBoughtStoreItemEvent(storeId);
    // Must come before the rewards are shown: CloseIfOpen acts only while this popup is the top
    // panel, and the result grid would take that place.
    CloseIfOpen();

    // The purchase manager has delivered the goods; this only shows them.
    if (UIStoreView::IsPassRow(storeId)) {
        if (UIShortCutGroup* group = UIShortCutGroup::Find()) {
            group->UpdateShortcutButton();
        }
    } else {
        ShowRewards({DropItemData(row->SellItemId, Decimal(row->SellItemCount))});
    }

    SaveAllAfterPurchase();
    Player().ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(storeId), 0);
    ActivateCallback(true);
    UIEventManager::Call(UIEventType::EVENT_PURCHASE_CASH_SUCCESS);
}

void UIStoreConfirmPopup::BuyWithCurrency(const StoreInfoData& row, bool instantConsume) {
    // The id and the count are fixed here for AfterPaid, so what is granted matches what was paid
    // for even if the members change before the callback runs.
    const int64_t storeId = StoreId;
    const int count = curCount;
    SpendOptions options{.instantPackageDataId = InstantPackageId,
                         .isInstantConsume = instantConsume,
                         .tag = Format("STORE_{0}_{1}", EnumName(row.StoreType), storeId),
                         .callback = Callback(this, [this, storeId, count] { AfterPaid(storeId, count); }),
                         // Those waiting must hear of a refusal, or the next purchase answers for this one.
                         .onRefused = Callback(this, [this] {
                             ActivateCallback(false);
                             UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
                         })};
    // A false return means the payment was not accepted, so the waiting callbacks are told here. A
    // second answer for the same purchase would find the lists already emptied, apart from new
    // registrations.
    if (!Player().Items().UseItem(row.PaidItemId, GetTotalPrice(), LogSourceType::store, options)) {
        ActivateCallback(false);
    }
}

// Runs once the price is paid. The two passes and the skill stones have their own way of being
// granted, chosen by store id, and all other products go to GrantLocally. Each branch then meets
// in RunCommonTail, which counts the purchase, so the callbacks run before it is counted.
void UIStoreConfirmPopup::AfterPaid(int64_t storeId, int count) {
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeId);
    if (!row) {
        return;
    }

    if (storeId == GameVariables::MonthlyPassStoreId) {
        ActivateCallback(true);
        Player().Store().SetMonthlyPassBuyTime(TimeManager::ServerTimeTick());
        UINoticeManager::ShowDefaultNotice(MONTHLY_PASS_BOUGHT_TEXT);
    } else if (storeId == GameVariables::AdPassStoreId) {
        ActivateCallback(true);
        Player().Store().ActivateAdPass();
        UINoticeManager::ShowDefaultNotice(AD_PASS_BOUGHT_TEXT);
    } else if (IsSkillStoneStoreIds(storeId)) {
        // For these rows SellItemId is itself the skill stone's id. GrantLocally differs: there it
        // is an item id, and the stone is found through the item's LinkId.
        Player().SkillStones().AddSkillStone(row->SellItemId);
        if (const SkillStoneInfoData* stone = TableManager::SkillStoneInfoTable().GetValue(row->SellItemId)) {
            ActivateCallback(true);
            UINoticeManager::ShowDefaultNotice(
                Localization::Dev(SKILL_STONE_BOUGHT_TEXT, Localization::Dev(stone->Name)));
        } else {
            ActivateCallback(false);
        }
    } else {
        GrantLocally(*row, count);
    }
    RunCommonTail(*row, count);
}

// Grants the goods unit by unit. For an instant package nothing is added to the bag here and no
// notice is shown; ordinary items still advance the training missions, and the callbacks are still
// answered.
void UIStoreConfirmPopup::GrantLocally(const StoreInfoData& row, int count) {
    const bool isPackage = InstantPackageId != NO_INSTANT_PACKAGE;
    const ItemInfoData* item = TableManager::ItemInfoTable().GetValue(row.SellItemId);
    for (int i = 0; item && i < count; ++i) {
        if (item->Type == ItemType::SKILL_STONE) {
            if (!isPackage) {
                Player().SkillStones().AddSkillStone(item->LinkId);
            }
        } else if (IsEquipmentItemType(item->Type)) {
            if (!isPackage) {
                Player().Equipment().AddEquipment(row.SellItemId, row.SellItemUpgrade, LogSourceType::store,
                                                  true);
            }
        } else {
            if (!isPackage) {
                UserItemInfo* held = Player().Items().AddItemCount(row.SellItemId, Decimal(row.SellItemCount),
                                                                   LogSourceType::store);
                Player().Items().SetItemNew(held, true);
            }
            Player().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::BUY_ITEM, row.SellItemId,
                                                                static_cast<int64_t>(row.SellItemCount));
        }
    }

    ActivateCallback(true);
    if (!isPackage) {
        // One notice covers the whole purchase: 3 units of 50 items each are shown as 150.
        UINoticeManager::ShowItemNotice(row.SellItemId, Decimal(row.SellItemCount) * count,
                                        Localization::Dev(BOUGHT_TEXT));
    }
}

// The steps shared by currency and backend purchases, run after the payment. Cash and free
// purchases do not come here.
void UIStoreConfirmPopup::RunCommonTail(const StoreInfoData& row, int count) {
    // Raises the bought count that PassesChecks and GetMaxBuyCount subtract from the limit, so it
    // must receive the units actually sold.
    Player().Store().BuyStoreItem(row.Id, count);

    if (row.PaidItemId == GameVariables::GemItemId && row.StoreType != StoreItemType::BATTLEPASS_STORE) {
        // Mileage is a percentage of the gems the row costs. If the percentage were 10, 3 units at
        // 500 gems would give 500 * 3 * 10 / 100 = 150.
        const Decimal mileage = Decimal(row.PaidItemCount) * count * GameVariables::MileagePercent / 100;
        Player().Items().AddItemCount(GameVariables::MileageItemId, mileage, LogSourceType::store);
        UINoticeManager::ShowItemNotice(GameVariables::MileageItemId, mileage,
                                        Localization::Dev(MILEAGE_TEXT, CommonUI::GetCostText(mileage)));
        FirebaseLogger::Instance().LogInAppPurchaseByRedGem(
            row.Id, static_cast<int>(row.PaidItemCount), count,
            Localization::GetForceLanguageValue(LocalizationLanguage::Korean, row.Name));
    }

    // Summon rows are left out of the log, and so are normal rows paid with gold. The rest get one
    // entry per unit, numbered from 0.
    const bool logsUnits =
        row.StoreType != StoreItemType::SUMMON &&
        (row.StoreType != StoreItemType::NORMAL || row.PaidItemId != GameVariables::GoldItemId);
    for (int i = 0; logsUnits && i < count; ++i) {
        Player().ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(row.Id), i);
    }

    SaveLoadManager::SaveChangedDataToServer(100, {LocalSaveDataType::SUB_DATA, LocalSaveDataType::ITEM});
    FirebaseWrapper::LogBoughtStoreItemEvent(row.Id);
    CloseIfOpen();
}

// The id, type and count are passed by value, because a coroutine outlives the call and the
// members may change while it waits.
Task<> UIStoreConfirmPopup::BuyFromBackendShop(int64_t storeId, StoreItemType type, int count) {
    std::optional<BackendShopSale> sale;
    {
        // The inner block limits the lock to the request itself. Input is free again before a
        // notice or the rewards appear, also when the request throws.
        const InputLock lock(true);
        try {
            sale = co_await PurchaseFromBackendShop(type, storeId, count);
        } catch (const Error& error) {
            // The error goes no further than the log; sale stays empty, and the test below turns
            // that into a failed purchase.
            DebugWrapper::Log(error.what());
        }
    }
    const StoreInfoData* row = TableManager::StoreInfoTable().GetValue(storeId);
    if (!sale || !row) {
        ActivateCallback(false);
        UINoticeManager::ShowDefaultNotice(PURCHASE_FAILED_TEXT);
        co_return;
    }

    // The backend has taken the price of what it sold; the game's own count follows it.
    Player().Items().UseItem(row->PaidItemId, StorePrice(*row) * sale->units, LogSourceType::store);
    // Uses the units the backend reports and not the count asked for, so the limit and the mileage
    // follow what was really sold. It also closes the popup, which has to happen before the reward
    // grid covers it.
    RunCommonTail(*row, sale->units);
    if (!sale->rewards.empty()) {
        ShowRewards(std::move(sale->rewards));
    }
    if (SavesAllAfterBackendShop(type)) {
        SaveAllAfterPurchase();
    }
    Player().ActivityLog().AddUserActivityLog(ActivityType::BUY_STORE_ITEM, Decimal(storeId), 0);
    ActivateCallback(true);
}

void UIStoreConfirmPopup::CloseIfOpen() {
    // A screen that buys through it without opening it has its own panel on top, or the result shown over it.
    if (UIPanelStackManager::Instance().GetLastPanel() == this) {
        OnBackBtnClick();
    }
}

// Answers those waiting for the current StoreId and forgets them. Each callback is moved out and
// its field cleared before it is called, so one that registers again or starts another purchase
// neither runs twice nor loses its new registration.
void UIStoreConfirmPopup::ActivateCallback(bool success) {
    // Another product's result leaves this callback in place. On a match the id goes back to -1,
    // so later purchases of the same product do not reach this branch.
    if (rankingEventProductStoreId == StoreId) {
        BuyCallback rankingEvent = std::move(buyCallbackForRankingEvent);
        buyCallbackForRankingEvent = nullptr;
        rankingEventProductStoreId = -1;
        if (rankingEvent) {
            rankingEvent(success);
        }
    }

    BuyCallback instantPackage = std::move(buyCallbackForInstantPackage);
    buyCallbackForInstantPackage = nullptr;
    if (instantPackage) {
        instantPackage(success);
    }

    // Iterating over a separate list keeps the loop valid when a callback adds to buyCallback
    // through SetCallback; the new entry waits for the next result.
    std::vector<BuyCallback> waiting = std::move(buyCallback);
    buyCallback.clear();
    for (const BuyCallback& callback : waiting) {
        if (callback) {
            callback(success);
        }
    }
}

}  // namespace ember
