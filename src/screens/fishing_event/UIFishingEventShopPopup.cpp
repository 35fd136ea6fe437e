/*
 * Lists the event's products and carries a purchase from the tap to the notice of its outcome.
 * RefreshUI fills storeDatas, which the scroll list reads back through OnGetItemCount and
 * OnUpdateItem. A tap enters OnClickPurchase, which tests the sale, may ask about a near deadline,
 * and hands over to ChooseQuantity; products priced in ads skip both questions.
 * AsyncProductPurchase then meets the price, asks the server, settles what was spent and redraws
 * the list. Purchase counts and the event state are held by FishingEvent, so the counts must be
 * reloaded before the list is rebuilt.
 */
#include "screens/fishing_event/UIFishingEventShopPopup.h"

#include <algorithm>
#include <memory>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/fishing_event/FishingEventPopups.h"
#include "screens/fishing_event/ViewFishingEventShopProductSlot.h"
#include "screens/hud/UIResValue.h"
#include "screens/items/UIItemSlot.h"
#include "screens/mail/UIMailInfoPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/store/UIVantelPackageConfirmPopup.h"
#include "sdk/static_data/VantelStaticData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "session/fishing_event/FishingEventCalls.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

using Player::FishingEvent;
using EventState = FishingEvent::EventState;
using vantel::FishingEventStoreData;

constexpr TextId NOT_ON_SALE_TEXT{32069};
constexpr TextId SOLD_OUT_TEXT{9123};
constexpr TextId ENDS_SOON_TEXT{32204};
constexpr TextId MIN_POINT_TEXT{32012};
constexpr TextId CANNOT_PAY_TEXT{975046};
constexpr TextId ARRIVED_TEXT{9682};
constexpr TextId REFUSED_TEXT{975049};
constexpr const char* FISH_POINT_SPRITE = "qx_ui_fish_fishpoint";
constexpr const char* PRICE_FORMAT = "N0";
constexpr const char* RED_GEM_PRODUCT_PREFIX = "[물고기 상점]_";
// The low end of the range given to the quantity popup, and the value MostAffordable starts from,
// so that range is never empty.
constexpr int FIRST_QUANTITY = 1;
constexpr double TICK_SECONDS = 1.0;

const vantel::SharedStaticDataWrapper& Shared() {
    return vantel::VantelStaticData::Get().Shared();
}

// ResetType::None is never sold out, whatever its count. For other types the limit is reached at
// equality: with a sellCount of 3, two purchases leave the product on sale and the third sells it
// out.
bool IsSoldOut(const FishingEventStoreData& row) {
    return row.sellType != vantel::ResetType::None &&
           FishingEvent::GetProductPurchaseCount(row.id) >= row.sellCount;
}

/// A product for a later version of the game is not shown at all.
bool IsForThisVersion(const FishingEventStoreData& row) {
    return ClientVersion::IsCurrentWithin(row.minVersion, "");
}

/// The time left stops at zero: the answer then says that the sale has ended.
std::string EndsSoonText(DateTime end) {
    const TimeSpan left = std::max(end - TimeManager::ServerTimeKstNow(), TimeSpan{});
    return Localization::Dev(ENDS_SOON_TEXT, CommonUI::GetRemainTimeText(left));
}

/// Says why the product cannot be bought now, if it cannot. Asked again at each step, as the sale may end
/// or the limit be reached while the player answers.
bool RefusesSale(const FishingEventStoreData& row) {
    // The event state matters to rows that finish with the content; rows with another finish type
    // go straight to the limit test. A refusal shows its notice from here, so drawing code asks
    // the silent IsSoldOut instead.
    const EventState state = FishingEvent::GetEventState();
    const bool closed =
        state == EventState::None || state == EventState::Preparing || state == EventState::Closing;
    if (row.productFinishType == vantel::SummonEventProductFinishType::ContentFinishTime && closed) {
        UINoticeManager::ShowDefaultNotice(NOT_ON_SALE_TEXT);
        return true;
    }
    if (IsSoldOut(row)) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return true;
    }
    return false;
}

// Nothing is held or spent for an ad price, so callers test for it before they compare the price
// with what the player holds.
bool IsAdPriced(int priceId) {
    return priceId == GameVariables::ADItemId;
}

bool Holds(int itemId, int64_t amount) {
    return UserInfoManager::Instance().Items().CheckItemEnough(itemId, Decimal(amount));
}

/// A currency that the server counts is paid there, once it accepts.
bool IsServerCurrency(int itemId) {
    // The answer sets the order of payment in AsyncProductPurchase: a currency with a row here is
    // deducted after the server accepts, any other item before the server is asked.
    return Shared().currencyData.Find(&vantel::CurrencyData::key, itemId) != nullptr;
}

/// A price spent before the server's answer comes back when nothing was bought for it.
void GiveBack(int priceId, int64_t total) {
    // The earlier save may already have uploaded the lowered count, so the restored count is saved
    // as well and not just put back in memory.
    UserInfoManager::Instance().Items().AddItemCount(priceId, Decimal(total),
                                                     LogSourceType::fishing_event_product);
    SaveLoadManager::SaveDataToServer(LocalSaveDataType::ITEM);
}

void LogRedGemPurchase(int priceId, int64_t total, int amount, TextId nameLmk) {
    if (priceId != GameVariables::GemItemId) {
        return;
    }
    // The name is taken in Korean whatever language the player uses, so one product is logged
    // under one name.
    const std::string name =
        RED_GEM_PRODUCT_PREFIX + Localization::GetForceLanguageValue(LocalizationLanguage::Korean, nameLmk);
    FirebaseLogger::Instance().LogInAppPurchaseByRedGem(priceId, static_cast<int>(total), amount, name);
}

/// The most of a product that one purchase may take: within its limit, and as many as the player can pay.
int MostAffordable(const FishingEventStoreData& row) {
    const int purchased = FishingEvent::GetProductPurchaseCount(row.id);
    // Without a reset there is no running total to subtract, so sellCount itself caps a single
    // purchase.
    const bool unlimited =
        row.sellType == vantel::ResetType::None || row.sellType == vantel::ResetType::Undefined;
    const int limit = unlimited ? row.sellCount : row.sellCount - purchased;
    // Starts at one even when one cannot be paid; the callers and AsyncProductPurchase test the
    // price themselves. With a limit of 3, a price of 100 and 250 held, 100 and 200 pass, 300
    // fails, and the answer is 2.
    int most = FIRST_QUANTITY;
    for (int n = 1; n - 1 < limit; ++n) {
        if (!Holds(row.priceCurrencyId, static_cast<int64_t>(n) * row.priceCurrencyAmount)) {
            break;
        }
        most = n;
    }
    return most;
}

/// How the price has been met while the purchase waits for it.
struct Payment {
    // Ends the wait in AsyncProductPurchase. It means that the attempt is over, not that it
    // succeeded: a failed ad sets it too.
    bool paid = false;
    // Whether the purchase may go on to the server. It is read once paid is true.
    bool rewardable = false;
};

/// The dot waits hidden in the layout, so lighting it shows its node too.
void LightMailDot(UIReddot& dot) {
    dot.SetActive(true);
    dot.Show(true);
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventShopPopup);

void FishingEventPopups::OpenShopPopup() {
    if (UIManagedPanel::Get<UIFishingEventShopPopup>()) {
        PushPanel<UIFishingEventShopPopup>();
    }
}

// The methods below use these references without a null test, so each key has to be bound before
// the popup opens.
void UIFishingEventShopPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("reuseScrollView", reuseScrollView);
    b("fishPoint", fishPoint);
    b("fishCoin", fishCoin);
    b("_buttonMail", _buttonMail);
    b("_mailRedDot", _mailRedDot);
}

void UIFishingEventShopPopup::OnOpen() {
    // Init comes first, as it gives the list the handlers that RefreshUI's call to Refresh relies
    // on.
    Init();
    fishCoin->SetUI(GameVariables::FishCoinItemId);
    RefreshUI(true);
    ShowFishPoint();
}

void UIFishingEventShopPopup::Redraw() {
    RefreshUI(false);
    ShowFishPoint();
}

void UIFishingEventShopPopup::ShowFishPoint() {
    fishPoint->SetLook(Sprites::Get("PublicAtlas", FISH_POINT_SPRITE),
                       Format("{0:N0}", FishingEvent::FishPoint()));
}

void UIFishingEventShopPopup::Init() {
    // Runs once per popup object. Without the guard, each opening would register the next-day
    // action and set up the list again.
    if (initFlag) {
        return;
    }
    initFlag = true;
    // The list asks for the count and then fills slots by index, so both handlers must answer from
    // the same storeDatas.
    reuseScrollView->Init<ViewFishingEventShopProductSlot>(this, &UIFishingEventShopPopup::OnUpdateItem,
                                                           &UIFishingEventShopPopup::OnGetItemCount);
    // The day's limits start again at the Korean midnight: the shop in view asks for the purchases anew, and
    // the answer redraws it.
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, [this] {
        if (ActiveInHierarchy()) {
            Task<bool> reload = FishingEvent::UpdateFishingProductData();
        }
    });
    // The goods were looked at in the mailbox: the dot waits for the next purchase.
    _buttonMail->SetOnClick(this, [this] {
        if (UIManagedPanel::Get<UIMailInfoPopup>()) {
            _mailRedDot->GetNode().SetActive(false);
            PushPanel<UIMailInfoPopup>();
        }
    });
}

void UIFishingEventShopPopup::RefreshUI(bool resetPosition) {
    // Rebuilt from the static table each time, since a purchase or a new day can move a product
    // between the two groups. The list is refreshed last, once storeDatas is complete.
    storeDatas.clear();
    std::vector<FishingEventStoreData> sorted(Shared().fishingEventStoreData.begin(),
                                              Shared().fishingEventStoreData.end());
    std::ranges::stable_sort(sorted, {}, &FishingEventStoreData::sortingOrder);
    // One pass collects what can still be bought and the next what is sold out, each in sorting
    // order. Products ordered 1, 2, 3 with 2 sold out come out as 1, 3, 2. The sort is stable, so
    // equal orders keep their place in the table.
    for (const bool soldOut : {false, true}) {
        for (const FishingEventStoreData& row : sorted) {
            if (IsSoldOut(row) == soldOut && IsForThisVersion(row)) {
                storeDatas.push_back(row);
            }
        }
    }
    reuseScrollView->Refresh(resetPosition);
}

int UIFishingEventShopPopup::OnGetItemCount() const {
    return static_cast<int>(storeDatas.size());
}

void UIFishingEventShopPopup::OnUpdateItem(int index, ViewFishingEventShopProductSlot& slot) {
    // Copied, because the click handler set below keeps the row after a later RefreshUI has
    // cleared storeDatas.
    const FishingEventStoreData row = storeDatas[static_cast<size_t>(index)];
    const int purchased = FishingEvent::GetProductPurchaseCount(row.id);
    const bool isAd = IsAdPriced(row.priceCurrencyId);
    CommonUI::SetCostImage(&slot.ImagePrice(), row.priceCurrencyId);
    const std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row.mailBundleId);
    // A slot is used again for other products, so the items of the previous one are hidden before
    // the new rewards are laid in.
    for (const Ref<UIItemSlot>& item : slot.UIItemSlots()) {
        item->GetNode().SetActive(false);
    }
    // Stops at the shorter of the two lists: a bundle of five rewards in a slot with four places
    // shows its first four.
    for (size_t i = 0; i < rewards.size() && i < slot.UIItemSlots().size(); ++i) {
        const vantel::MailBundleDto reward = rewards[i];
        UIItemSlot& item = *slot.UIItemSlots()[i];
        item.GetNode().SetActive(true);
        item.SetUI(
            reward.itemId, Decimal(reward.itemCount),
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward.mailType));
    }
    // The button's look answers for a single unit. The tap handler repeats the test, because what
    // is held may change after the slot was drawn.
    slot.Button().DoClick(isAd || Holds(row.priceCurrencyId, row.priceCurrencyAmount));
    // The lock opens at equality: with a minPoint of 100 it shows at 99 points and is gone at 100.
    slot.SetActiveSoldOut(IsSoldOut(row))
        .SetActiveLock(FishingEvent::FishPoint() < static_cast<float>(row.minPoint))
        .SetTextLock(Localization::Dev(MIN_POINT_TEXT, row.minPoint));
    // The condition text is given what is left and then the whole limit: two bought out of five
    // gives 3 and 5.
    slot.SetTextTitle(Localization::Dev(row.nameLmk))
        .SetTextPrice(ToString(row.priceCurrencyAmount, PRICE_FORMAT))
        .SetTextPurchaseCondition(Format(KvUtill::GetPurchaseConditionStringByResetType(row.sellType),
                                         row.sellCount - purchased, row.sellCount));
    slot.SetActiveAdIcon(isAd).SetActivePriceIcon(!isAd).SetActivePriceText(!isAd);
    slot.SetOnClick([this, row] { OnClickPurchase(row); });
}

void UIFishingEventShopPopup::OnClickPurchase(const FishingEventStoreData& row) {
    if (RefusesSale(row)) {
        return;
    }
    // An ad pays for one unit, so there is no quantity to choose, and the deadline question is
    // passed over too.
    if (IsAdPriced(row.priceCurrencyId)) {
        Task<std::optional<vantel::ResponseSuccessCodeBase>> purchase =
            AsyncProductPurchase(row.id, row.nameLmk, row.priceCurrencyId, row.priceCurrencyAmount, false, 1);
        return;
    }
    if (!Holds(row.priceCurrencyId, row.priceCurrencyAmount)) {
        CommonUI::ShowLackOfResourceNotice(row.priceCurrencyId, false);
        return;
    }
    // While the event is in progress the sale is measured against LastEndTime; in any other state
    // that still sells, against FinishTime.
    const EventState state = FishingEvent::GetEventState();
    const DateTime end =
        state == EventState::InProgress ? FishingEvent::LastEndTime() : FishingEvent::FinishTime();
    // The limit is in hours and inclusive. With a warningTime of 24, 24 hours left brings the
    // question and 25 goes straight to the quantity.
    if ((end - TimeManager::ServerTimeKstNow()).TotalHours() <= Shared().fishingEventConstData->warningTime) {
        const Ref<UIConfirmPopup> question = UIConfirmPopupManager::CreateConfirmPopup(
            EndsSoonText(end), BtnType::TWO_BTN, {.onLeftClick = Callback(this, [this, row] {
                                                      if (!RefusesSale(row)) {
                                                          ChooseQuantity(row);
                                                      }
                                                  })});
        // The timer sits in one slot, so a new question takes over from the routine of an earlier
        // one.
        RestartRoutine(endsSoonTimer, RunEndsSoonTime(question, end));
        return;
    }
    ChooseQuantity(row);
}

Routine UIFishingEventShopPopup::RunEndsSoonTime(Ref<UIConfirmPopup> question, DateTime end) {
    while (question) {
        co_await WaitSecondsRealtime(TICK_SECONDS);
        // The question may have been answered during the wait, so it is tested again before its
        // message is set.
        if (question) {
            question->SetMessage(EndsSoonText(end));
        }
    }
}

void UIFishingEventShopPopup::ChooseQuantity(const FishingEventStoreData& row) {
    const Ref<UIVantelPackageConfirmPopup> popup = UIManagedPanel::Get<UIVantelPackageConfirmPopup>();
    if (!popup) {
        return;
    }
    // This count and MostAffordable are taken as the popup opens. AsyncProductPurchase therefore
    // checks the whole price again once an amount is chosen.
    const int purchased = FishingEvent::GetProductPurchaseCount(row.id);
    PushPanel(*popup);
    popup->SetUI(CommonProductDto("", row.nameLmk, row.priceCurrencyId, row.priceCurrencyAmount, row.sellType,
                                  row.sellCount, purchased,
                                  GameExtensions::GetMailBundleDtoArrayById(row.mailBundleId), 0, {}, "", ""),
                 Callback(this,
                          [this, row](int amount) {
                              if (RefusesSale(row)) {
                                  return;
                              }
                              Task<std::optional<vantel::ResponseSuccessCodeBase>> purchase =
                                  AsyncProductPurchase(row.id, row.nameLmk, row.priceCurrencyId,
                                                       row.priceCurrencyAmount, false, amount);
                          }),
                 FIRST_QUANTITY, MostAffordable(row));
}

Task<std::optional<vantel::ResponseSuccessCodeBase>> UIFishingEventShopPopup::AsyncProductPurchase(
    int itemId, TextId nameLmk, int priceId, int priceAmount, bool buyCache, int amount) {
    InputLock lock(true);
    // Shared with the ad callbacks, which hold their own reference and so can write the result
    // whenever the ad ends.
    const auto payment = std::make_shared<Payment>();
    // Widened before multiplying: a price of 2,000,000,000 taken twice is 4,000,000,000, more than
    // a 32-bit int can hold.
    const int64_t total = static_cast<int64_t>(priceAmount) * amount;
    const bool serverCurrency = IsServerCurrency(priceId);
    ItemRules& items = UserInfoManager::Instance().Items();
    bool spentHere = false;
    if (IsAdPriced(priceId)) {
        if (UserInfoManager::Instance().Buffs().IsAdPassActivated()) {
            AdsManager::Instance().IsAdPassActivatedEvent(
                [payment] { *payment = {.paid = true, .rewardable = true}; });
        } else {
            AdsManager::Instance().ShowAd(
                [payment](AdNetworkErrorType error, const std::string& message) {
                    // Set on failure as well, or the loop below would wait forever after an ad
                    // that could not be shown.
                    payment->paid = true;
                    payment->rewardable = error == AdNetworkErrorType::NONE;
                    if (!payment->rewardable) {
                        UINoticeManager::ShowDefaultNotice(message);
                    }
                },
                false, LogAdType::fishingEvent);
        }
    } else if (buyCache) {
        *payment = {.paid = true, .rewardable = true};
    } else {
        // Holds is asked for the total, not the unit price, and before anything is spent, so this
        // exit has nothing to give back.
        if (!Holds(priceId, total)) {
            lock.Release();
            UINoticeManager::ShowDefaultNotice(CANNOT_PAY_TEXT);
            co_return std::nullopt;
        }
        if (serverCurrency) {
            *payment = {.paid = true, .rewardable = true};
        } else {
            // The item is taken and saved before the request. From here on, each exit without a
            // purchase must go through GiveBack, which spentHere keeps track of.
            items.UseItem(priceId, Decimal(total), LogSourceType::fishing_event_product);
            spentHere = true;
            // Awaited, as an upload that sends nothing never calls back and would hold the lock for good.
            const bool saved =
                co_await UserInfoManager::Instance().CloudSave().SaveDataToServer(LocalSaveDataType::ITEM);
            *payment = {.paid = true, .rewardable = saved};
        }
    }
    // Only an ad can still be pending here; the other branches have set paid already and pass
    // without losing a frame.
    while (!payment->paid) {
        co_await NextFrame();
    }
    if (!payment->rewardable) {
        if (spentHere) {
            GiveBack(priceId, total);
        }
        co_return std::nullopt;
    }
    const vantel::ResponseSuccessCodeBase response =
        co_await QXVantelManager::Instance().Of<FishingEventCalls>().AsyncFishingEventProductPurchase(itemId,
                                                                                                      amount);
    if (response.successCode != 0) {
        // A server currency has not been touched yet, so giving it back would add money that was
        // never taken.
        if (spentHere) {
            GiveBack(priceId, total);
        }
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return response;
    }
    if (!IsAdPriced(priceId) && !buyCache) {
        // The local count of a server currency follows the server's acceptance. An item price was
        // already taken above, so it is just saved.
        if (serverCurrency) {
            UserInfoManager::Instance().Items().UseItem(priceId, Decimal(total),
                                                        LogSourceType::fishing_event_product);
        } else {
            SaveLoadManager::SaveDataToServer(LocalSaveDataType::ITEM);
        }
        // Only a purchase that the server made is counted as one.
        LogRedGemPurchase(priceId, total, amount, nameLmk);
    }
    // Awaited before RefreshUI, which reads the new purchase counts to set the remaining limit and
    // to move a product now sold out to the end.
    co_await FishingEvent::UpdateFishingProductData();
    RefreshUI(false);
    FirebaseLogger::Instance().LogFishingEventProductPurchase(itemId, Localization::Dev(nameLmk), priceId,
                                                              total);
    lock.Release();
    LightMailDot(*_mailRedDot);
    UINoticeManager::ShowDefaultNotice(ARRIVED_TEXT);
    co_return response;
}

}  // namespace ember
