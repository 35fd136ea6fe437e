/*
 * Turns the time since the last receipt into a gauge, a running clock and an amount of blood
 * essence, and claims that essence from the server. SetUI draws everything and starts a routine
 * that follows the clock each frame, while the amount is worked out again only when the whole
 * minute changes. UpdateTime has to run before UpdateDropItem, which reads the ticks it leaves
 * behind. A claim asks the server, has the hub reload, puts the granted amount in place of the
 * preview and shows it as the result.
 */
#include "screens/covenant/UICovenantofBloodRewardPopup.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/covenant/UICovenantofBloodPanel.h"
#include "screens/offline_reward/UIOfflineRewardPopup.h"
#include "screens/rewards/RewardScreens.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "session/ports/CovenantPlayer.h"
#include "tables/GameVariables.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CovenantRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "ui/UISound.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr const char* OPEN_SOUND = "Healing_Impact_04";
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{12328};
constexpr TextId TOO_LITTLE_TEXT{12330};
constexpr TextId RESULT_TITLE_TEXT{12279};
constexpr TextId RESULT_DESC_TEXT{12280};
constexpr TextId REFUSED_TEXT{11375};

constexpr const char* GAUGE_FORMAT = "{0:D2}:{1:D2}:{2:D2}";
constexpr const char* RATE_FORMAT = "0.000";
constexpr float HIGHLIGHT_GAP_SECONDS = 0.1f;
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr int SUCCESS_CODE = 0;

CovenantCalls& Covenants() {
    return QXVantelManager::Instance().Of<CovenantCalls>();
}

const vantel::CovenantofBloodConstData& Constants() {
    return *SharedData().covenantofBloodConstData;
}

int64_t MaxRewardTicks() {
    // The pass's value comes from the tables: cut to a count, and summed wide.
    const int bonus =
        ToInt(CovenantPlayer::GetContractPassBuffValue(vantel::BuffType::COVENANT_MAX_REWARD_TIME_UP));
    return (int64_t{Constants().maxRewardMinutes} + bonus) * TimeSpan::TICKS_PER_MINUTE;
}

// The cap holds for each character by itself, before the sum: with a cap of 1000, stages 1200 and
// 300 count as 1300.
int CountedStage(int bestStage) {
    return std::min(bestStage, Constants().maxRewardStage);
}

/// The essence a minute: the stages of the player and its covenants, less the employer's share.
float PerMinute(const vantel::ResponseGetCovenant& mine) {
    int stageSum = CountedStage(mine.bestStage);
    for (const vantel::CovenantUnitDto& covenant : mine.covenants) {
        stageSum += CountedStage(covenant.bestStage);
    }
    // An employer id of 0 or more means that the player works for someone and gives up a part.
    // With stages adding up to 500, a divisor of 1000 and a share of 0.1, the rate is 0.9 * 0.5 =
    // 0.45 a minute. The cast to float keeps that fraction from being cut by a whole-number
    // division.
    const float share = mine.host.characterId >= 0 ? 1 - Constants().rewardPercentage : 1;
    return share * (static_cast<float>(stageSum) / Constants().rewardDivisionValue);
}

}  // namespace

REGISTER_COMPONENT(UICovenantofBloodRewardPopup);

void UICovenantofBloodRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("_textAmounPerMinute", _textAmounPerMinute);
    b("SlotListView", SlotListView);
    b("_goEmpty", _goEmpty);
    b("_buttonClose", _buttonClose);
    b("_buttonReceive", _buttonReceive);
    b("_buttonHelp", _buttonHelp);
}

void UICovenantofBloodRewardPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The list is tied to the sortedDropItemList member itself, so UpdateDropItem only has to
    // refill that vector and call Refresh.
    SlotListView->Init<UIOfflineRewardPopupSlot>(this, &UICovenantofBloodRewardPopup::OnUpdateItem,
                                                 &UICovenantofBloodRewardPopup::sortedDropItemList);
}

void UICovenantofBloodRewardPopup::OnOpen() {
    PlayUISound(OPEN_SOUND);
    Init();
}

void UICovenantofBloodRewardPopup::Init() {
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &UICovenantofBloodRewardPopup::OnClickClose);
    _buttonHelp->SetOnClick(this, [] { UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT); });
    _buttonReceive->SetOnClick(this, &UICovenantofBloodRewardPopup::OnClickReceive);
}

void UICovenantofBloodRewardPopup::SetUI() {
    UpdateTime();
    // The routine waits a frame before its first step, so previewedMinutes is already set by
    // UpdateDropItem below when FollowClock first compares it.
    RestartRoutine(timeRoutine, TimeRoutine());
    UpdateDropItem();
    SlotListView->ResetPosition();
    RestartRoutine(showRoutine, ShowRoutine());
}

void UICovenantofBloodRewardPopup::Redraw() {
    // Both parts are redone without asking whether a minute has passed, as a changed covenant
    // alters the rate within the same minute and FollowClock would not notice.
    UpdateTime();
    UpdateDropItem();
}

void UICovenantofBloodRewardPopup::UpdateTime() {
    const int64_t maxTicks = MaxRewardTicks();
    const int64_t now = TimeManager::ServerTimeTick();
    const int64_t since = Covenants().RewardedTimeTime.Ticks();
    float gauge = 1;
    // Past the maximum the time stands still at the cap and the gauge stays full. Below it, 150
    // minutes out of 600 give a gauge of 0.25 and the text 02:30:00. A maximum of 0 counts as
    // full, which also avoids dividing by it.
    if (since + maxTicks < now) {
        rewardTicks = maxTicks;
    } else {
        // The server stamps the receipt by its own clock, which may run a little ahead of this one.
        rewardTicks = std::max<int64_t>(now - since, 0);
        gauge = maxTicks > 0 ? static_cast<float>(rewardTicks) / static_cast<float>(maxTicks) : 1;
    }
    rewardTimeSpan = TimeSpan(rewardTicks);
    GaugeImage->SetFillAmount(gauge);
    // The hours are counted whole: a pass may lengthen the full time past a day.
    const auto wholeHours = static_cast<int64_t>(rewardTimeSpan.TotalHours());
    GaugeText->SetText(Format(GAUGE_FORMAT, wholeHours, rewardTimeSpan.Minutes(), rewardTimeSpan.Seconds()));
}

int64_t UICovenantofBloodRewardPopup::WholeRewardMinutes() const {
    return rewardTicks / TimeSpan::TICKS_PER_MINUTE;
}

// The minutes are compared for being different, not greater, because they also fall: a receipt
// moves the start of the count forward and the preview has to drop with it.
void UICovenantofBloodRewardPopup::FollowClock() {
    UpdateTime();
    // The essence grows only by whole minutes: work it out again as each one passes, as an opening would.
    if (WholeRewardMinutes() != previewedMinutes) {
        UpdateDropItem();
    }
}

void UICovenantofBloodRewardPopup::UpdateDropItem() {
    sortedDropItemList.clear();
    _dropItemMap.clear();
    const vantel::ResponseGetCovenant mine = Covenants().MyCovenant().value_or(vantel::ResponseGetCovenant{});
    const float perMinute = PerMinute(mine);
    _textAmounPerMinute->SetText(ToString(perMinute, RATE_FORMAT));
    previewedMinutes = WholeRewardMinutes();
    const int64_t minutes = previewedMinutes;
    // The part below a whole essence is dropped: 150 minutes at 0.45 make 67.5, shown as 67. The
    // minutes are whole too, so 2 minutes 59 seconds count as 2.
    const auto essence = static_cast<int64_t>(std::floor(perMinute * static_cast<float>(minutes)));
    _dropItemMap[GameVariables::BloodEssenceItemId] = Decimal(essence);
    _goEmpty->SetActive(essence < 1);
    // The map keeps its entry even at 0, while the list takes only what is above 0. The list is
    // therefore empty exactly when _goEmpty shows.
    for (const auto& [itemId, count] : _dropItemMap) {
        if (count > 0) {
            sortedDropItemList.emplace_back(itemId, count, MailType::Normal);
        }
    }
    SlotListView->Refresh(false);
}

Decimal UICovenantofBloodRewardPopup::PreviewedEssence() const {
    const auto entry = _dropItemMap.find(GameVariables::BloodEssenceItemId);
    return entry == _dropItemMap.end() ? Decimal(0) : entry->second;
}

void UICovenantofBloodRewardPopup::OnUpdateItem(int index, UIOfflineRewardPopupSlot& slot) {
    const DropItemData& reward = sortedDropItemList[static_cast<size_t>(index)];
    slot.CovenantofBloodRewardSetUI(reward.ItemId, reward.ItemCount);
}

void UICovenantofBloodRewardPopup::OnClickReceive() {
    // The tap may come before the frame's redraw: judge by the time as it is now.
    FollowClock();
    const auto minMinutes = static_cast<double>(Constants().minRewardMinutes);
    // Either test alone refuses the claim. With a minimum of 10 minutes and a rate of 0.05, ten
    // minutes pass the first test but are worth 0.5, cut to 0, and fail the second.
    if (rewardTimeSpan.TotalMinutes() < minMinutes || PreviewedEssence() < 1) {
        UINoticeManager::ShowDefaultNotice(TOO_LITTLE_TEXT);
        return;
    }
    (void)AsyncReceive();
}

Task<> UICovenantofBloodRewardPopup::AsyncReceive() {
    const InputLock lock(true);
    const vantel::ResponseCovenantReceiveReward answer =
        co_await Covenants().AsyncCovenantofBloodReceiveReward();
    // The hub is told to reload before the answer is judged, so it is brought up to date after a
    // refusal as well.
    if (const Ref<UICovenantofBloodPanel> panel = UIManagedPanel::Get<UICovenantofBloodPanel>()) {
        panel->Open(false);
    }
    if (answer.successCode != SUCCESS_CODE) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // UpdateDropItem clears this map and would put the preview back. Nothing is awaited from here
    // to the end of GrantAndShow, so the time routine gets no turn in between; keep it that way.
    _dropItemMap[GameVariables::BloodEssenceItemId] = Decimal(answer.rewardEssence);
    CloseWithAbove();
    GrantAndShow();
}

// The server's grant, not the preview, is what the player gets.
void UICovenantofBloodRewardPopup::GrantAndShow() {
    RewardScreens::ResultGrid grid{.title = Localization::Dev(RESULT_TITLE_TEXT),
                                   .desc = Localization::Dev(RESULT_DESC_TEXT),
                                   .delaySeconds = RESULT_DELAY_SECONDS};
    for (const auto& [itemId, count] : _dropItemMap) {
        grid.rewards.emplace_back(itemId, count, MailType::Normal);
        UserInfoManager::Instance().Items().AddItemCount(itemId, count, LogSourceType::blood_covenant);
    }
    RewardScreens::ShowResultGrid(grid);
}

void UICovenantofBloodRewardPopup::OnClickClose() {
    // The time routine has no end of its own, so it is stopped here; the next SetUI starts it
    // again.
    timeRoutine.Stop();
    PopPanel();
}

Routine UICovenantofBloodRewardPopup::TimeRoutine() {
    while (true) {
        co_await NextFrame();
        FollowClock();
    }
}

Routine UICovenantofBloodRewardPopup::ShowRoutine() {
    const int rows = SlotListView->GetTotalItemCount();
    // The list can be refilled during the waits, so its present size is tested at each turn beside
    // the row count taken at the start.
    for (int i = 0; i < rows && i < static_cast<int>(sortedDropItemList.size()); ++i) {
        if (UIOfflineRewardPopupSlot* slot = SlotListView->GetItem<UIOfflineRewardPopupSlot>(i)) {
            slot->ShowFx();
        }
        co_await WaitSecondsRealtime(HIGHLIGHT_GAP_SECONDS);
    }
}

}  // namespace ember
