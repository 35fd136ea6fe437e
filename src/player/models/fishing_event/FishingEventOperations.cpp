/*
 * Sends the fishing event's requests and applies their answers to three places: the shared record
 * in FishingEvent::cacheData, the player's items, and the screens. A full status read fills the
 * record, and the narrower reads then replace single parts of it, doing nothing to it while it is
 * empty. Reward requests show the bundles, grant them, update the record, and then save and call
 * back. Buying a pass runs from a state check through one or two popups to a payment taken before
 * the request and returned on refusal. Because each request suspends, the record and the user are
 * looked up again after an answer rather than held across it.
 */
#include <algorithm>
#include <map>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "player/UserInfoManager.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/ports/FishingEventScreens.h"
#include "player/ports/LoginModels.h"
#include "player/ports/ResultScreens.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "sdk/web/Unanswered.h"
#include "services/analytics/FirebaseLogger.h"
#include "session/QXVantelManager.h"
#include "session/fishing_event/FishingEventCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

// The fishing event's requests, and what their answers change in the model and the player's state.

namespace ember::Player {

namespace {

constexpr TextId PASS_REWARD_TITLE{31930};
// Heads the pass's bonus reward as well as quest rewards, so a change of this id shows in both.
constexpr TextId QUEST_REWARD_TITLE{31692};
constexpr TextId REWARD_DESC{21423};
constexpr TextId BUY_CONFIRM_TEXT{22361};
constexpr TextId FISHING_PASS_NAME{31947};
constexpr TextId MASTER_PASS_NAME{31948};
constexpr TextId FISHING_CLOSED_TEXT{32051};
constexpr TextId FISHING_REFUSED_TEXT{32015};
constexpr TextId PURCHASE_CLOSED_TEXT{32069};
constexpr TextId ENDS_SOON_TEXT{32204};
constexpr TextId REFUSED_TEXT{11375};
constexpr float RESULT_DELAY_SECONDS = 0.1F;
constexpr int FULL_UPLOAD_CHANCE = 100;
/// The product id under which the analytics count a pass bought with red gems.
constexpr int PASS_ANALYTICS_PRODUCT_ID = 1;
constexpr int ONE_PASS = 1;

/// What a refused cast's code means.
enum FishingRefusal {
    // ShowFishingRefusal switches on the raw successCode of a cast, so these numbers must stay
    // equal to the ones the server sends.
    Closed = 2,
    NotYetOpen = 3,
    NoLures = 4,
    Refused = 5,
};

FishingEventCalls& Calls() {
    return QXVantelManager::Instance().Of<FishingEventCalls>();
}

// Needs a record: value() throws on an empty optional. Callers test cacheData->has_value() first,
// and after their co_await, since the test before a suspension says nothing about the state after
// it.
vantel::ResponseFishingEventDto& Record() {
    return FishingEvent::cacheData->value();
}

const vantel::FishingEventConstData& Constants() {
    return *SharedData().fishingEventConstData;
}

// The server's amount replaces the held count instead of being added to it, so applying the same
// answer twice leaves the same number. Without a user the answer is dropped.
void WriteLures(const vantel::ResponseFishingEventLureInfo& lures) {
    if (UserInfoManager* user = UserInfoManager::Find()) {
        user->Items().SetItem(lures.currencyKey, Decimal(lures.amount));
    }
}

// Keeps one entry per bundle in the server's order; GroupedOf is the variant that sums.
std::vector<DropItemData> ShownOf(const std::vector<vantel::MailBundleDto>& bundles) {
    std::vector<DropItemData> shown;
    for (const vantel::MailBundleDto& bundle : bundles) {
        shown.push_back(GameExtensions::ToDropItem(bundle));
    }
    return shown;
}

/// One entry per item and upgrade with the counts summed: the items in the order they first come, and
/// within an item its upgrades likewise.
std::vector<DropItemData> GroupedOf(const std::vector<vantel::MailBundleDto>& bundles) {
    // The map sorts by item id, so this list is what preserves the order of first appearance. For
    // example, bundles of (item 9, upgrade 0, count 2), (7, 0, 1), (9, 1, 3), (9, 0, 5) come out
    // as 9/0 with 7, 9/1 with 3, then 7/0 with 1.
    std::vector<int> items;
    std::map<int, std::vector<std::pair<int, Decimal>>> upgradesOf;
    for (const vantel::MailBundleDto& bundle : bundles) {
        // Has to be asked before the operator[] below, which creates the entry and would make
        // every item look already seen.
        if (!upgradesOf.contains(bundle.itemId)) {
            items.push_back(bundle.itemId);
        }
        std::vector<std::pair<int, Decimal>>& upgrades = upgradesOf[bundle.itemId];
        const auto found = std::ranges::find(upgrades, bundle.itemUpgrade, &std::pair<int, Decimal>::first);
        if (found == upgrades.end()) {
            upgrades.emplace_back(bundle.itemUpgrade, Decimal(bundle.itemCount));
        } else {
            found->second = found->second + Decimal(bundle.itemCount);
        }
    }
    std::vector<DropItemData> grouped;
    for (const int item : items) {
        for (const auto& [upgrade, count] : upgradesOf[item]) {
            grouped.emplace_back(item, upgrade, count, MailType::Normal, Decimal(0));
        }
    }
    return grouped;
}

void ShowRewards(const std::vector<DropItemData>& shown, TextId title) {
    if (!shown.empty()) {
        ResultScreens::ShowBulkUpgradeResult(shown, title, REWARD_DESC, RESULT_DELAY_SECONDS);
    }
}

// Takes the server's bundles, not the list made for display, so grouping on screen has no effect
// on what is granted.
void Grant(const std::vector<vantel::MailBundleDto>& bundles, LogSourceType source) {
    for (const vantel::MailBundleDto& bundle : bundles) {
        GameExtensions::AddItem(bundle, source, true);
    }
}

// Comes last in a reward flow: the grants and the record's changes must be in place before the
// save is asked for, and before the callback redraws or reads from them. The callback may be
// empty.
void Finish(const std::function<void()>& callback) {
    SaveLoadManager::SaveChangedDataToServer(FULL_UPLOAD_CHANCE);
    if (callback) {
        callback();
    }
}

void ShowFishingRefusal(int code) {
    switch (code) {
        case Closed:
        case NotYetOpen:
            UINoticeManager::ShowDefaultNotice(FISHING_CLOSED_TEXT);
            break;
        case NoLures:
            CommonUI::ShowLackOfResourceNotice(FishingEvent::LURE_ITEM_ID, false);
            break;
        case Refused:
            UINoticeManager::ShowDefaultNotice(FISHING_REFUSED_TEXT);
            break;
        // Any code outside the enum, including ones added on the server later, ends in the general
        // refusal text.
        default:
            UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
            break;
    }
}

struct PassPrice {
    int itemId = 0;
    int amount = 0;
};

// Every type other than Expert gets the master price; the callback in PromptPassPurchase lets only
// the two known types reach a purchase.
PassPrice PriceOf(FishingEvent::PassType type) {
    const vantel::FishingEventConstData& constants = Constants();
    if (type == FishingEvent::PassType::Expert) {
        return {constants.expertPassCostKey, constants.expertPassCostAmount};
    }
    return {constants.masterPassCostKey, constants.masterPassCostAmount};
}

// The record holds the bought flags twice, in the pass part and in the character part, and either
// part may be absent. Both are set so that readers of one agree with readers of the other. The
// caller makes sure that a record exists.
void MarkPassBought(FishingEvent::PassType type) {
    vantel::ResponseFishingEventDto& record = Record();
    const bool expert = type == FishingEvent::PassType::Expert;
    if (record.fishingPassInfo) {
        (expert ? record.fishingPassInfo->isExportPassActivate
                : record.fishingPassInfo->isMasterPassActivate) = true;
    }
    if (record.characterInfo) {
        (expert ? record.characterInfo->isActivateExportPass : record.characterInfo->isActivateMasterPass) =
            true;
    }
}

// Runs once the player confirms the price. The callback is called after a purchase and after a
// refusal alike, so it can't be taken as a sign of success; it isn't called when the player is
// short of the price.
Task<> BuyPass(FishingEvent::PassType type, std::function<void()> callback) {
    const PassPrice price = PriceOf(type);
    UserInfoManager* user = UserInfoManager::Find();
    // The balance is tested here, at the moment of confirming, because it may have changed while
    // the popup stood open. Holding exactly the price is up to CheckItemEnough; on a shortage
    // nothing is taken or sent.
    if (!user || !user->Items().CheckItemEnough(price.itemId, Decimal(price.amount))) {
        CommonUI::ShowLackOfResourceNotice(price.itemId, false);
        co_return;
    }
    const bool expert = type == FishingEvent::PassType::Expert;
    const LogSourceType source =
        expert ? LogSourceType::fishing_expert_pass : LogSourceType::fishing_master_pass;
    vantel::ResponseSuccessCodeBase res;
    {
        // The lock lives as long as this block, covering payment and request, and is gone before
        // the notices and callback below. The result is declared outside the block for that
        // reason.
        const InputLock lock(true);
        user->Items().UseItem(price.itemId, Decimal(price.amount), source);
        // The enum's number goes to the server as it is, 0 for Expert and 1 for Master, so
        // reordering PassType would buy the wrong pass.
        res = co_await Calls().AsyncFishingEventPassPurchase(static_cast<int>(type));
    }
    if (res.successCode != 0) {
        // Paid before the answer: a refused purchase gives the price back.
        if (UserInfoManager* payer = UserInfoManager::Find()) {
            payer->Items().AddItemCount(price.itemId, Decimal(price.amount), source);
        }
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    } else {
        // Only a purchase that the server made is counted as one.
        FirebaseLogger::Instance().LogInAppPurchaseByRedGem(
            PASS_ANALYTICS_PRODUCT_ID, price.amount, ONE_PASS,
            Localization::GetForceLanguageValue(LocalizationLanguage::Korean,
                                                expert ? FISHING_PASS_NAME : MASTER_PASS_NAME));
        // The purchase is logged even without a record; only the local flags need one.
        if (FishingEvent::cacheData->has_value()) {
            MarkPassBought(type);
        }
    }
    FishingEventScreens::ClosePassCostPopup();
    if (callback) {
        callback();
    }
}

// The price is read here for display and again in BuyPass for payment. Type and callback are
// captured by copy, since the popup's button is pressed after this function has returned.
void PromptPassPurchase(FishingEvent::PassType type, const std::function<void()>& callback) {
    const PassPrice price = PriceOf(type);
    FishingEventScreens::OpenPassCostPopup(
        Localization::Dev(BUY_CONFIRM_TEXT, Localization::Dev(FISHING_PASS_NAME)), price.itemId, price.amount,
        [type, callback] {
            if (type == FishingEvent::PassType::Expert || type == FishingEvent::PassType::Master) {
                // Nobody awaits this task, so the outcome reaches the rest of the game through the
                // record, the notices and the callback.
                static_cast<void>(BuyPass(type, callback));
            }
        });
}

}  // namespace

Task<bool> FishingEvent::UpdateFishingData() {
    const vantel::ResponseFishingEventDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncFishingEventData());
    // The first answer is kept whatever it is, as it was; a refused reload must not wipe the event in view.
    if (res.IsSuccess() || !cacheData->has_value()) {
        cacheData = res;
    }
    // An empty or unreadable time leaves ChargeTime as it was. The server's time is converted from
    // UTC because ChargeTime is kept in Korean time.
    if (res.lureInfo && !res.lureInfo->lastChargedTime.empty()) {
        if (const std::optional<DateTime> charged = DateTime::TryParse(res.lureInfo->lastChargedTime)) {
            ChargeTime = GameExtensions::ConvertUtcToKST(*charged);
        }
    }
    // Not tied to success: whenever an answer carries a lure count, that count is taken over.
    if (res.lureInfo) {
        WriteLures(*res.lureInfo);
    }
    co_return res.IsSuccess();
}

// Replaces only the quest part of the record. Without a record there is nothing to put it in, yet
// the result is still true, because it reports the server's answer and not whether the record
// changed. The pass and product reads below follow the same rule.
Task<bool> FishingEvent::UpdateFishingQuestData() {
    const vantel::ResponseFishingEventDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncFishingEventQuest());
    if (res.IsSuccess() && cacheData->has_value()) {
        Record().quest = res.quest;
    }
    co_return res.IsSuccess();
}

Task<bool> FishingEvent::UpdateFishingPassData() {
    const vantel::ResponseFishingEventDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncFishingEventPass());
    if (res.IsSuccess() && cacheData->has_value()) {
        Record().fishingPassInfo = res.fishingPassInfo;
    }
    co_return res.IsSuccess();
}

Task<bool> FishingEvent::UpdateFishingProductData() {
    const vantel::ResponseFishingEventDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncFishingEventProduct());
    if (res.IsSuccess() && cacheData->has_value()) {
        Record().product = res.product;
    }
    co_return res.IsSuccess();
}

Task<> FishingEvent::UpdateFishingJackpotData() {
    const vantel::ResponseFishingEventDto res =
        co_await vantel::RefusedWhenUnanswered(Calls().AsyncFishingEventJackpot());
    if (res.IsSuccess() && cacheData->has_value()) {
        // History and the player's own status come from one answer and are replaced together, so
        // the two describe the same moment.
        Record().history = res.history;
        Record().myStatus = res.myStatus;
    }
}

Task<std::optional<vantel::ResponesFishingEventFishingResult>> FishingEvent::RunFishing(
    bool IsMythicFishing, std::function<void()> /*callback*/) {
    // Stops a cast that can't be paid before any request is sent: with 3 lures required, 2 held
    // are refused here and 3 go through.
    if (Decimal(Constants().requireLureCnt) >
        UserInfoManager::Instance().Items().GetItemCount(LURE_ITEM_ID)) {
        CommonUI::ShowLackOfResourceNotice(LURE_ITEM_ID, false);
        co_return std::nullopt;
    }
    vantel::ResponesFishingEventFishingResult res =
        co_await Calls().AsyncFishingEventFishing(IsMythicFishing ? 1 : 0);
    // Written before the success test, so a refused cast also corrects the local lure count, for
    // instance when the server counts fewer than the client did.
    if (res.lureInfo) {
        WriteLures(*res.lureInfo);
    }
    if (!res.IsSuccess()) {
        ShowFishingRefusal(res.successCode);
        co_return std::nullopt;
    }
    // A cast can change points, gauge and quests at once, so the whole record is read again before
    // the caller gets the catch. The reload's own result is ignored: the cast has been made and is
    // returned even if the reload is refused.
    co_await UpdateFishingData();
    co_return res;
}

// Passes stay on sale during settling, after the last fishing day. A pass already bought ends the
// call silently, without popup or callback.
void FishingEvent::PurchasePass(PassType passType, std::function<void()> callback) {
    const EventState state = GetEventState();
    if (state != EventState::InProgress && state != EventState::Settling) {
        UINoticeManager::ShowDefaultNotice(PURCHASE_CLOSED_TEXT);
        return;
    }
    if ((passType == PassType::Expert && PurchasedExpertPass()) ||
        (passType == PassType::Master && PurchasedMasterPass())) {
        return;
    }
    // The deadline depends on the state: the last fishing day's end while fishing goes on, the
    // season's finish once settling has begun.
    const DateTime end = state == EventState::InProgress ? LastEndTime() : FinishTime();
    const TimeSpan left = GameExtensions::GetLeftTimeSpan(end);
    // warningTime is compared in hours. With a value of 24, 30 hours left leads straight to the
    // price popup, while 24 or fewer first asks the player to confirm with the remaining time
    // shown.
    if (left.TotalHours() > Constants().warningTime) {
        PromptPassPurchase(passType, callback);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(ENDS_SOON_TEXT, CommonUI::GetRemainTimeText(left)), BtnType::TWO_BTN,
        {.onLeftClick = [passType, callback] { PromptPassPurchase(passType, callback); }});
}

// Claims the reward of one pass step. The overload without an id claims the bonus reward, and a
// call with no arguments goes to that one because id has no default.
Task<> FishingEvent::GetPassReward(int id, std::function<void()> callBack) {
    vantel::ResponseFishingEventPassReward res;
    {
        const InputLock lock(true);
        res = co_await Calls().AsyncFishingEventPassReward(id);
    }
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    if (!cacheData->has_value()) {
        co_return;
    }
    // When pass data is already held, only its list of steps is replaced and its other fields,
    // such as the bought flags, stay. The answer's pass data is taken whole only when none was
    // held.
    if (res.fishingPassInfo && Record().fishingPassInfo) {
        Record().fishingPassInfo->fishingPass = res.fishingPassInfo->fishingPass;
    } else if (res.fishingPassInfo) {
        Record().fishingPassInfo = res.fishingPassInfo;
    }
    ShowRewards(ShownOf(res.rewardedBundles), PASS_REWARD_TITLE);
    Grant(res.rewardedBundles, LogSourceType::fishing_event_pass_reward);
    Finish(callBack);
}

Task<std::optional<vantel::ResponseFishingEventPassReward>> FishingEvent::GetPassReward(
    std::function<void()> callback) {
    // Relies on the count in the local record, so no notice appears and no input is locked when
    // nothing waits. An empty result therefore covers both this case and a refusal.
    if (CanReceivedBonusRewardCount() < 1) {
        co_return std::nullopt;
    }
    vantel::ResponseFishingEventPassReward res = co_await Calls().AsyncFishingEventPassBonusReward();
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return std::nullopt;
    }
    if (!cacheData->has_value()) {
        co_return std::nullopt;
    }
    // Shown as sums per item and upgrade, while the grant below still goes bundle by bundle.
    ShowRewards(GroupedOf(res.rewardedBundles), QUEST_REWARD_TITLE);
    Grant(res.rewardedBundles, LogSourceType::fishing_event_quest_reward);
    // Has to precede Finish, so that a callback asking for the waiting bonus count gets the one
    // after this claim.
    Record().fishingPassInfo = res.fishingPassInfo;
    Finish(callback);
    co_return res;
}

Task<> FishingEvent::QuestReward(int questId, std::function<void()> callback) {
    const vantel::ResponseFishingEventQuestReward res =
        co_await Calls().AsyncFishingEventQuestReward(questId);
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    if (!cacheData->has_value()) {
        co_return;
    }
    ShowRewards(ShownOf(res.rewardedBundles), QUEST_REWARD_TITLE);
    Grant(res.rewardedBundles, LogSourceType::fishing_event_quest_reward);
    // Placed before Finish so that a quest list or red dot refreshed by the callback sees the
    // reward as the server now reports it.
    Record().quest = res.quest;
    Finish(callback);
}

// The three ranking reads hand the call's own task to the caller: nothing is cached here, and a
// refusal is left for the caller to find in the answer.
Task<vantel::ResponseFishingEventRankingDto> FishingEvent::AsyncGetCharacterFishingEventRank(int start,
                                                                                             int stop) {
    return Calls().AsyncGetCharacterFishingEventRank(start, stop);
}

Task<vantel::ResponseFishingEventRankingDto> FishingEvent::AsyncGetShockTroopFishingEventRank(int start,
                                                                                              int stop) {
    return Calls().AsyncGetShockTroopFishingEventRank(start, stop);
}

Task<vantel::ResponseFishingEventRankingDto> FishingEvent::AsyncGetShockTroopMemberFishingEventRank(
    int start, int stop, int shockTroopId) {
    return Calls().AsyncGetShockTroopMemberFishingEventRank(start, stop, shockTroopId);
}

Task<> FishingEvent::GetJackpopupReward() {
    return Task<>();
}

}  // namespace ember::Player

namespace ember::LoginModels {

// The login step waits for the status but drops its result, so a refused answer doesn't hold up
// whoever awaits this.
Task<> UpdateFishingData() {
    co_await Player::FishingEvent::UpdateFishingData();
}

}  // namespace ember::LoginModels
