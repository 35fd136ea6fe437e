/*
 * Runs the popup in which the player picks a server arena opponent: it loads the server's
 * proposal, draws opponents, counters and the refresh price from it, and sells tickets.
 * AsyncRefreshPage is the hub that opening, refreshing and a finished purchase go through; it
 * fills findDataList, from which the scroll view draws its slots. The last proposal is read back
 * through recommendData(), so Redraw and the click handlers decide from the same counts the page
 * was drawn from. Beside this, a countdown to the daily settlement runs and closes the popup when
 * it ends.
 */
#include "screens/arena/UIServerArenaSelectPopup.h"

#include <algorithm>
#include <memory>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/TrainingMissionRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/arena/ArenaCountdowns.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/items/UIItemSlot.h"
#include "screens/presets/UIPresetPopup.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/store/UIPurchaseConfirmPopup.h"
#include "screens/widgets/CountGauge.h"
#include "services/ads/AdsManager.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/TrainingMissionType.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId STAGE_TEXT{3838};
constexpr TextId MY_STAGE_TEXT{31785};
constexpr TextId DAILY_SETTLEMENT_TEXT{31818};
constexpr TextId NO_TICKET_TO_REFRESH_TEXT{31821};
constexpr TextId NO_PURCHASE_LEFT_TEXT{31811};
constexpr TextId NO_TRY_TEXT{31820};
constexpr TextId AD_TICKET_TEXT{31810};
constexpr TextId PURCHASED_TEXT{10235};
constexpr TextId BUY_CONFIRM_TEXT{22361};
constexpr TextId LIMIT_TEXT{12376};
constexpr TextId TICKET_REFUSED_TEXT{940116};
constexpr TextId REFUSED_TEXT{11375};
constexpr int TICKET_ITEM = 20239;
// Sent to the server as the refresh type. Calls that only reload the proposal pass FREE_REFRESH
// too, where it just has to differ from PAID_REFRESH so that no price is charged.
constexpr int FREE_REFRESH = 0;
constexpr int PAID_REFRESH = 1;
constexpr int AD_TICKET = 0;
constexpr int BOUGHT_TICKET = 1;
constexpr int FREE_BATTLE = 0;
constexpr int TICKET_BATTLE = 1;
// Goes with an amount of 0 to a free battle, in the place where a ticket battle names TICKET_ITEM
// and ONE.
constexpr int NO_PRICE_ITEM = -1;
constexpr int ONE = 1;
constexpr int UPLOAD_ALWAYS = 100;
constexpr const char* PAID_REFRESH_FORMAT = "{0:N0} ({1})";
constexpr const char* AMOUNT_FORMAT = "{0:N0}";
constexpr const char* HIGH_STAGE_FORMAT = "<color=#FF0000>{0}</color>";

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool HoldsTicket() {
    return User().Items().CheckItemEnough(TICKET_ITEM, Decimal(ONE));
}

// The product is formed in 64 bits: an amount of 50,000 times a count of 100,000 is 5,000,000,000,
// which a 32-bit int can't hold.
bool Holds(const UIServerArenaSelectPopup::Price& price, int count = ONE) {
    return User().Items().CheckItemEnough(price.itemId, Decimal(int64_t{price.amount} * count));
}

// The number of paid refreshes already made is the index of the next price: after two of them the
// third entry applies. Empty price lists give no price, which callers treat as no paid refresh on
// offer.
std::optional<UIServerArenaSelectPopup::Price> RefreshPrice(
    const vantel::ResponseGetServerArenaRecommend& r) {
    const vantel::ServerArenaConstData& rules = *SharedData().serverArenaConstData;
    return UIServerArenaSelectPopup::PriceAt(rules.refreshCurrencyKeys, rules.refreshCurrencyAmounts,
                                             r.currencyRefreshCount);
}

// Indexed by bought tickets alone, so tickets earned from ads don't move the player to a later
// price.
std::optional<UIServerArenaSelectPopup::Price> TicketPrice(const vantel::ResponseGetServerArenaRecommend& r) {
    const vantel::ServerArenaConstData& rules = *SharedData().serverArenaConstData;
    return UIServerArenaSelectPopup::PriceAt(rules.ticketPriceKeys, rules.ticketPriceAmounts,
                                             r.currencyTicketCount);
}

bool HasFreeTry(const vantel::ResponseGetServerArenaRecommend& r) {
    return r.dailyFreeTryCount < r.dailyFreeTryCountLimit;
}

// Turns a used count into what is left: 2 used of 5 is passed on as 3 and 5.
std::string CountText(int used, int limit) {
    return CountGauge::Pair(limit - used, limit);
}

/// Plays a rewarded ad, or grants at once with the ad pass; an ad that fails says why and grants nothing.
Task<bool> WatchAd() {
    if (User().Buffs().IsAdPassActivated()) {
        co_return true;
    }
    // Empty means the ad has not answered yet, which a plain bool couldn't tell from a failure.
    // The callback and the waiting coroutine share ownership, so the value outlives whichever of
    // them ends first.
    auto outcome = std::make_shared<std::optional<bool>>();
    AdsManager::Instance().ShowAd(
        [outcome](AdNetworkErrorType error, const std::string& message) {
            if (error != AdNetworkErrorType::NONE) {
                UINoticeManager::ShowDefaultNotice(message);
            }
            *outcome = error == AdNetworkErrorType::NONE;
        },
        false, LogAdType::arenaTicket);
    co_await WaitUntil([outcome] { return outcome->has_value(); });
    // The first star follows the shared pointer, the second opens the optional; that is valid
    // because the wait ends only once a value is there.
    co_return **outcome;
}

/// The ticket is no currency, so nothing tells the top bar's counter of it unless the popup does.
void SaveTickets() {
    // Both steps read the current item count, so this has to run after the ticket has been added.
    UIEventManager::Call(UIEventType::EVENT_UPDATE_COST_VALUE,
                         UpdateCostValueEventData{TICKET_ITEM, User().Items().GetItemCount(TICKET_ITEM)});
    SaveLoadManager::SaveChangedDataToServer(UPLOAD_ALWAYS, {LocalSaveDataType::ITEM});
}

}  // namespace

REGISTER_COMPONENT(UIServerArenaEnemySlot);
REGISTER_COMPONENT(UIServerArenaSelectPopup);

void UIServerArenaEnemySlot::Bind(Bindings& b) {
    b("NameText", NameText);
    b("StageText", StageText);
    b("challengeBtn", challengeBtn);
    b("_textScore", _textScore);
    b("ViewProfileSlot", _viewProfileSlot);
}

void UIServerArenaEnemySlot::SetUI(const vantel::ServerArenaProfileDto& entry, int myStage) {
    // Slots are reused, and OnUpdateRankItem may have hidden this one for an index out of range.
    GetNode().SetActive(true);
    // A bot's name is looked up by its character id, while a player's entry brings its own
    // nickname.
    NameText->SetText(
        entry.isBot ? QXVantelManager::Instance().Of<OpponentCalls>().GetUserBotNameById(entry.characterId)
                    : entry.nickname);
    const std::string stage = Localization::Dev(STAGE_TEXT, entry.stage);
    // An equal stage counts as high: against a player at stage 50, an opponent at 50 or 51 is red
    // and one at 49 is plain.
    StageText->SetText(entry.stage >= myStage ? Format(HIGH_STAGE_FORMAT, stage) : stage);
    ResourceManager::SetSprite(&_viewProfileSlot->ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<PromotionType>(entry.appearanceType)));
    _viewProfileSlot->SetActiveCrown(false);
    _textScore->SetText(Format(AMOUNT_FORMAT, entry.score));
}

void UIServerArenaEnemySlot::SetChallengeBtnEvent(std::function<void()> action) {
    // The slot may have served another opponent before, so the old handler must go first. With an
    // empty action the button is then left without one.
    challengeBtn->clicked.Clear();
    if (action) {
        challengeBtn->SetOnClick(this, std::move(action));
    }
}

void UIServerArenaSelectPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_myStage", _myStage);
    b("_cntRect", _cntRect);
    b("_freeCnt", _freeCnt);
    b("_adCnt", _adCnt);
    b("_freeRemainTime", _freeRemainTime);
    b("_ticketCnt", _ticketCnt);
    b("_ticketPurchase", _ticketPurchase);
    b("_presetBtn", _presetBtn);
    b("_rewardSlot", _rewardSlot);
    b("_refreshBtn", _refreshBtn);
    b("_refreshButton", _refreshButton);
    b("_freeLabel", _freeLabel);
    b("_adIcon", _adIcon);
    b("_costIcon", _costIcon);
    b("_refreshCnt", _refreshCnt);
    b("_enemyScrollView", _enemyScrollView);
    b("_dailySettlementRemainTime", _dailySettlementRemainTime);
}

const std::optional<vantel::ResponseGetServerArenaRecommend>& UIServerArenaSelectPopup::recommendData() {
    return Player::Arena::RecommendData();
}

// The index is limited to each list's own length: with three entries, n = 1 takes the second, n =
// 5 the third and n = -2 the first. If one list is shorter, its last entry repeats while the other
// goes on.
std::optional<UIServerArenaSelectPopup::Price> UIServerArenaSelectPopup::PriceAt(
    const std::vector<int>& keys, const std::vector<int>& amounts, int n) {
    // Needed before the clamp below, since size() - 1 on an empty list would wrap round to a huge
    // index.
    if (keys.empty() || amounts.empty()) {
        return std::nullopt;
    }
    const auto at = [n](const std::vector<int>& list) {
        return list[std::clamp<size_t>(static_cast<size_t>(std::max(n, 0)), 0, list.size() - 1)];
    };
    return Price{.itemId = at(keys), .amount = at(amounts)};
}

void UIServerArenaSelectPopup::OnOpen() {
    Init();
    (void)AsyncRefreshPage(false, FREE_REFRESH);
}

void UIServerArenaSelectPopup::Init() {
    // OnOpen and SetUI both call this, in either order; the flag keeps the list and the buttons
    // from being set up twice.
    if (_init) {
        return;
    }
    _init = true;
    _enemyScrollView->Init<UIServerArenaEnemySlot>(this, &UIServerArenaSelectPopup::OnUpdateRankItem,
                                                   &UIServerArenaSelectPopup::OnGetItemCount);
    _refreshButton->SetOnClick(this, &UIServerArenaSelectPopup::OnClickRefresh);
    _ticketPurchase->SetOnClick(this, &UIServerArenaSelectPopup::OnClickPurchase);
    _presetBtn->SetOnClick(this, &UIServerArenaSelectPopup::OnClickPreset);
}

void UIServerArenaSelectPopup::OnClickPreset() {
    if (const Ref<UIPresetPopup> presets = UIManagedPanel::Get<UIPresetPopup>()) {
        presets->Open(nullptr);
    }
}

void UIServerArenaSelectPopup::SetUI(vantel::ServerArenaProfileDto myEntry) {
    Init();
    // Stored before the page is loaded, because the stage line and the red marking of opponents
    // both read myData.stage.
    myData = std::move(myEntry);
    StartCountdown();
    _enemyScrollView->GetNode().SetActive(false);
    (void)AsyncRefreshPage(false, FREE_REFRESH);
}

void UIServerArenaSelectPopup::StartCountdown() {
    // The old routine is stopped first, so that two countdowns never write to the same text. If
    // the settlement time has already passed, no new one starts.
    _settlementTimeCor.StopAndClear();
    const TimeSpan left = ArenaCountdowns::LeftUntil(Player::Arena::DailySettlementStartTime());
    if (left >= TimeSpan::Zero()) {
        RestartRoutine(_settlementTimeCor, CountDownThenLeave(left));
    }
}

/// No opponent can be chosen while the day settles, and the arena under the popup then opens none: the
/// popup leaves with what stands above it.
Routine UIServerArenaSelectPopup::CountDownThenLeave(TimeSpan left) {
    co_await ArenaCountdowns::CountDownToZero(_dailySettlementRemainTime, left, DAILY_SETTLEMENT_TEXT,
                                              ArenaCountdowns::Clock::Scaled);
    // A countdown that began at exactly zero leaves the popup open; it closes only when time ran
    // out while the popup was showing.
    if (left > TimeSpan::Zero()) {
        CloseWithAbove();
    }
}

// With useRefresh the server is asked for a new draw of the given type; without it the proposal is
// only read, and no refresh is spent. The work runs in order: note the price, ask, pay, then draw.
Task<> UIServerArenaSelectPopup::AsyncRefreshPage(bool useRefresh, int refreshType) {
    // The lock lives in the coroutine's frame, so it spans the awaits below and is released on
    // every way out.
    const InputLock lock(true);
    _enemyScrollView->GetNode().SetActive(true);
    ShowRewardPreview();
    // A paid refresh is paid for only once the server has drawn anew; its price is that of the count before.
    const std::optional<Price> paid =
        recommendData() && refreshType == PAID_REFRESH ? RefreshPrice(*recommendData()) : std::nullopt;
    vantel::ResponseGetServerArenaRecommend answer =
        useRefresh ? co_await Player::Arena::AsyncGetServerArenaRecommendRefresh(refreshType)
                   : co_await Player::Arena::AsyncGetServerArenaRecommend();
    // If one paid refresh was already counted, paid holds the price at index 1, noted before the
    // request, and that is what is charged even if the stored count has since become 2.
    if (useRefresh && answer.IsSuccess() && paid) {
        User().Items().UseItem(paid->itemId, Decimal(paid->amount), LogSourceType::none);
    } else if (useRefresh && !answer.IsSuccess()) {
        // A refused refresh costs nothing and falls back to reading the proposal, so the page can
        // still be drawn. Only if that fails as well does the popup close.
        answer = co_await Player::Arena::AsyncGetServerArenaRecommend();
    }
    if (!answer.IsSuccess()) {
        // Without the day's opponents there is no one to challenge: the arena below stays as it was.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        CloseWithAbove();
        co_return;
    }
    // Must be replaced before the list refreshes, because the list takes its count and its entries
    // from findDataList.
    findDataList = answer.opponent;
    _enemyScrollView->Refresh(true);
    _myStage->SetText(Localization::Dev(MY_STAGE_TEXT, myData.stage));
    ShowTickets();
    ShowCounts(answer);
    // Drawn after the payment above, so the check whether the next refresh is affordable sees what
    // is left.
    ShowRefreshButton(answer);
}

void UIServerArenaSelectPopup::Redraw() {
    ShowTickets();
    // Before the first proposal there are no counters to draw, so only the ticket count is
    // updated.
    if (const std::optional<vantel::ResponseGetServerArenaRecommend>& r = recommendData()) {
        ShowCounts(*r);
        ShowRefreshButton(*r);
    }
}

void UIServerArenaSelectPopup::ShowTickets() {
    _ticketCnt->SetText(User().Items().GetItemCount(TICKET_ITEM).ToString());
}

void UIServerArenaSelectPopup::ShowRewardPreview() {
    ArenaRewardSlots::ShowMailBundle(_rewardSlot,
                                     SharedData().serverArenaChallengeRewardData->rewardMailBundleId);
}

void UIServerArenaSelectPopup::ShowCounts(const vantel::ResponseGetServerArenaRecommend& r) {
    _freeRemainTime->SetActive(false);
    // Both kinds must be used up. With ads at 3 of 3 and free tries at 4 of 5 the area stays,
    // showing no ads and one try left.
    const bool isSpent = r.adTicketCount >= r.adTicketCountLimit && !HasFreeTry(r);
    _cntRect->SetActive(!isSpent);
    if (!isSpent) {
        _adCnt->SetText(CountText(r.adTicketCount, r.adTicketCountLimit));
        _freeCnt->SetText(CountText(r.dailyFreeTryCount, r.dailyFreeTryCountLimit));
    }
}

// Picks one of three states: a free refresh while any is left, then a paid one, then none. Each
// branch sets the label, icon and count anew, since the widgets keep whatever the last draw left.
void UIServerArenaSelectPopup::ShowRefreshButton(const vantel::ResponseGetServerArenaRecommend& r) {
    _adIcon->SetActive(false);
    if (r.freeRefreshCount < r.freeRefreshCountLimit) {
        _freeLabel->SetActive(true);
        _refreshCnt->GetNode().SetActive(true);
        _costIcon->GetNode().SetActive(false);
        _refreshBtn->DoClick(true);
        _refreshCnt->SetText(CountText(r.freeRefreshCount, r.freeRefreshCountLimit));
        return;
    }
    const std::optional<Price> price = RefreshPrice(r);
    if (r.currencyRefreshCount < r.currencyRefreshCountLimit && price) {
        _freeLabel->SetActive(false);
        _costIcon->GetNode().SetActive(true);
        _refreshCnt->GetNode().SetActive(true);
        // A price the player can't pay is still shown; only the button's state changes.
        _refreshBtn->DoClick(Holds(*price));
        CommonUI::SetCostImage(_costIcon, price->itemId);
        _refreshCnt->SetText(Format(PAID_REFRESH_FORMAT, price->amount,
                                    CountText(r.currencyRefreshCount, r.currencyRefreshCountLimit)));
        return;
    }
    _freeLabel->SetActive(false);
    _costIcon->GetNode().SetActive(false);
    _refreshCnt->GetNode().SetActive(false);
    _refreshBtn->DoClick(false);
}

// Tests free before paid, in the order ShowRefreshButton draws them, so the click does what the
// button shows.
void UIServerArenaSelectPopup::OnClickRefresh() {
    if (!recommendData()) {
        return;
    }
    const vantel::ResponseGetServerArenaRecommend& r = *recommendData();
    // With neither a free try nor a ticket no opponent could be challenged, so a refresh would be
    // spent for nothing.
    if (!HasFreeTry(r) && !HoldsTicket()) {
        UINoticeManager::ShowDefaultNotice(NO_TICKET_TO_REFRESH_TEXT);
        return;
    }
    if (r.freeRefreshCount < r.freeRefreshCountLimit) {
        (void)AsyncRefreshPage(true, FREE_REFRESH);
        return;
    }
    const std::optional<Price> price = RefreshPrice(r);
    // Returns without a notice, since ShowRefreshButton has already passed false to the button in
    // these cases.
    if (r.currencyRefreshCount >= r.currencyRefreshCountLimit || !price || !Holds(*price)) {
        return;
    }
    (void)AsyncRefreshPage(true, PAID_REFRESH);
}

void UIServerArenaSelectPopup::OnClickPurchase() {
    const std::optional<vantel::ResponseGetServerArenaRecommend>& r = recommendData();
    if (!r) {
        return;
    }
    // Refused only when both sources are used up: ads at 3 of 3 with bought tickets at 2 of 5
    // still opens the popup.
    if (r->adTicketCount >= r->adTicketCountLimit && r->currencyTicketCount >= r->currencyTicketCountLimit) {
        UINoticeManager::ShowDefaultNotice(NO_PURCHASE_LEFT_TEXT);
        return;
    }
    if (UIManagedPanel::Get<UIPurchaseConfirmPopup>()) {
        PushPanel<UIPurchaseConfirmPopup>();
        UpdatePurchaseTicketPopup();
    }
}

UIPurchaseConfirmPopup* UIServerArenaSelectPopup::PurchasePopup() const {
    return UIManagedPanel::Get<UIPurchaseConfirmPopup>().Get();
}

// Offers ad tickets first, then bought ones, and leaves when neither remains. It runs again after
// each purchase, so using the last ad switches the same popup to the currency price.
void UIServerArenaSelectPopup::UpdatePurchaseTicketPopup() {
    UIPurchaseConfirmPopup* popup = PurchasePopup();
    const std::optional<vantel::ResponseGetServerArenaRecommend>& r = recommendData();
    if (!popup || !r || !TableManager::ItemInfoTable().TryGetValue(TICKET_ITEM)) {
        return;
    }
    const Price price = TicketPrice(*r).value_or(Price{});
    UIPurchaseConfirmPopup::ConfirmCallback action;
    if (r->adTicketCount < r->adTicketCountLimit) {
        popup->ChangePriceByAD(true);
        popup->LimitCountText->SetText(
            Localization::Dev(LIMIT_TEXT, r->adTicketCountLimit - r->adTicketCount, r->adTicketCountLimit));
        action = [this](int) { (void)OnAdPurchase(); };
    } else if (r->currencyTicketCount < r->currencyTicketCountLimit) {
        popup->ChangePriceByAD(false);
        popup->LimitCountText->SetText(Localization::Dev(
            LIMIT_TEXT, r->currencyTicketCountLimit - r->currencyTicketCount, r->currencyTicketCountLimit));
        // The price is captured by value, so the player pays what was shown even if the proposal
        // is reloaded meanwhile.
        action = [this, price](int count) { OnItemPurchase(price, count); };
    } else {
        popup->OnBackBtnClick();
        return;
    }
    popup->CountRect->SetActive(false);
    popup->SetUI(TICKET_ITEM, Decimal(ONE), ONE, price.itemId, Decimal(price.amount), std::move(action));
}

/// The ticket is the server's to grant: it is added here only once the server has counted it.
Task<> UIServerArenaSelectPopup::OnAdPurchase() {
    if (!co_await WatchAd()) {
        co_return;
    }
    // Taken only after the ad, so this lock isn't held while the ad plays.
    const InputLock lock(true);
    const vantel::ResponseGetServerArenaStatus answer =
        co_await Player::Arena::AsyncServerArenaObtainTicket(AD_TICKET, ONE);
    if (answer.IsSuccess()) {
        // The amount comes from the server's answer, not from the ONE that was asked for.
        User().Items().AddItemCount(TICKET_ITEM, Decimal(answer.obtainTicketAmount), LogSourceType::store);
        UINoticeManager::ShowItemNotice(TICKET_ITEM, Decimal(answer.obtainTicketAmount),
                                        Localization::Dev(AD_TICKET_TEXT));
        SaveTickets();
    } else {
        UINoticeManager::ShowDefaultNotice(TICKET_REFUSED_TEXT);
    }
    // Runs after a refusal too, which brings the counters back in line with the server.
    co_await ReloadAfterPurchase();
}

void UIServerArenaSelectPopup::OnItemPurchase(Price price, int count) {
    // Checks the whole sum: two tickets at 300 need 600. Nothing is sent until the player confirms
    // with the left button.
    if (!Holds(price, count)) {
        CommonUI::ShowLackOfResourceNotice(price.itemId, false);
        return;
    }
    const std::string message = Localization::Dev(BUY_CONFIRM_TEXT, CommonUI::GetItemName(TICKET_ITEM));
    UIConfirmPopupManager::CreateConfirmPopup(
        message, BtnType::TWO_BTN, {.onLeftClick = [this, price, count] { (void)BuyTicket(price, count); }});
}

/// The server takes the price and grants the ticket together; the game mirrors both once it has agreed.
Task<> UIServerArenaSelectPopup::BuyTicket(Price price, int count) {
    const InputLock lock(true);
    const vantel::ResponseGetServerArenaStatus answer =
        co_await Player::Arena::AsyncServerArenaObtainTicket(BOUGHT_TICKET, count);
    if (answer.IsSuccess()) {
        User().Items().UseItem(price.itemId, Decimal(int64_t{price.amount} * count), LogSourceType::none);
        User().Items().AddItemCount(TICKET_ITEM, Decimal(count), LogSourceType::store);
        // Only bought tickets advance this mission; the ad path makes no such call.
        User().TrainingMissions().AddTrainingMissionValue(TrainingMissionType::BUY_ITEM, TICKET_ITEM, count);
        UINoticeManager::ShowItemNotice(TICKET_ITEM, Decimal(count), Localization::Dev(PURCHASED_TEXT));
        SaveTickets();
    } else {
        UINoticeManager::ShowDefaultNotice(TICKET_REFUSED_TEXT);
    }
    co_await ReloadAfterPurchase();
}

Task<> UIServerArenaSelectPopup::ReloadAfterPurchase() {
    // The page comes first because the purchase popup chooses its offer from the reloaded counts.
    // AsyncRefreshPage takes its own InputLock while the caller still holds one, so locks have to
    // nest.
    co_await AsyncRefreshPage(false, FREE_REFRESH);
    UpdatePurchaseTicketPopup();
}

void UIServerArenaSelectPopup::OnClickArenaChallenge(vantel::ServerArenaProfileDto entry) {
    UIEnemyCharacterInfoPopup* sheet = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>().Get();
    const std::optional<vantel::ResponseGetServerArenaRecommend>& r = recommendData();
    if (!sheet) {
        return;
    }
    // A free try goes before a ticket. Nothing is deducted here; the cost is handed on with the
    // challenge. Without a proposal the free tries are unknown, and only a held ticket counts.
    if (r && HasFreeTry(*r)) {
        (void)sheet->OnClickServerArenaChallenge(entry.characterId, FREE_BATTLE, NO_PRICE_ITEM, 0,
                                                 entry.isBot);
    } else if (HoldsTicket()) {
        (void)sheet->OnClickServerArenaChallenge(entry.characterId, TICKET_BATTLE, TICKET_ITEM, ONE,
                                                 entry.isBot);
    } else {
        UINoticeManager::ShowDefaultNotice(NO_TRY_TEXT);
    }
}

int UIServerArenaSelectPopup::OnGetItemCount() const {
    return static_cast<int>(findDataList.size());
}

void UIServerArenaSelectPopup::OnUpdateRankItem(int index, UIServerArenaEnemySlot& slot) {
    if (index < 0 || index >= OnGetItemCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    // A copy, because the click handlers below keep it after findDataList has been replaced; a tap
    // then still means the opponent the slot shows.
    const vantel::ServerArenaProfileDto entry = findDataList[index];
    slot.SetUI(entry, myData.stage);
    slot.Profile().SetOnClickProfile([entry] {
        if (UIManagedPanel::Get<UIEnemyCharacterInfoPopup>()) {
            UIEnemyCharacterInfoPopup::OpenUserInfo(entry.characterId, entry.languageDivisionServerId,
                                                    entry.isBot);
        }
    });
    slot.SetChallengeBtnEvent([this, entry] { OnClickArenaChallenge(entry); });
}

}  // namespace ember
