/*
 * Shows the daily jackpot draw: the countdown, the player's points and chance, and the two
 * rewards. Show marks the day as visited, draws from the values already loaded and sends the
 * reward request without waiting for it. RefreshUI restarts the countdown, which moves on by
 * itself from one day's draw to the next.
 */
#include "screens/fishing_event/UIFishingEventJackpotPage.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/rules/flags/OfferRules.h"
#include "screens/fishing_event/FishingEventRewards.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/fishing_event/UIFishingEventRecord.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/wording/DurationTexts.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using FishingEventRewards::FirstRewardOf;

using Player::FishingEvent;

constexpr TextId DRAW_IN_TEXT{32032};
constexpr TextId DRAWING_TEXT{32029};
constexpr TextId POINTS_TEXT{31995};
constexpr const char* POINTS_FORMAT = "N0";
constexpr const char* RATE_FORMAT = "{0:f2}%";
/// The roulette always shows a sliver of either side.
constexpr float LEAST_GAUGE = 0.005f;
constexpr float MOST_GAUGE = 0.995f;
constexpr double TICK_SECONDS = 1.0;
// Stands for an event or a day that is not known.
constexpr int NONE = -1;

const vantel::FishingEventConstData& Constants() {
    return *vantel::VantelStaticData::Get().Shared().fishingEventConstData;
}

void ShowReward(UIItemSlot& slot, const vantel::MailBundleDto& reward, int64_t count) {
    slot.GetNode().SetActive(true);
    // The tap comes long after the caller's reward is gone, so the handler keeps its own copy. The
    // count is passed separately because the bonus shows a multiple of the entry's own.
    slot.SetUI(reward.itemId, Decimal(count),
               [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); });
}

}  // namespace

float UIFishingEventJackpotPage::Chance() {
    const int total = FishingEvent::TotalJackpotPoint();
    // A total of 0 would divide by zero, so it counts as no chance. The casts matter too: 25 of
    // 1000 points give 0.025, shown as "2.50%", where whole numbers would give 0.
    return total == 0 ? 0.0f : static_cast<float>(FishingEvent::MyJackpotPoint()) / static_cast<float>(total);
}

std::string UIFishingEventJackpotPage::RateText() {
    return Format(RATE_FORMAT, Chance() * 100.0f);
}

int64_t UIFishingEventJackpotPage::BonusCount(int64_t entryCount) {
    const float share = Constants().jackpotBonusRate * static_cast<float>(FishingEvent::TotalFishPoint());
    // The share is cut to a whole number before it is multiplied. A rate of 0.01 over 12,345
    // points gives 123, so an entry of 2 yields 246.
    return entryCount * static_cast<int64_t>(share);
}

REGISTER_COMPONENT(UIFishingEventJackpotPage);

void UIFishingEventJackpotPage::Bind(Bindings& b) {
    UIFishingEventPage::Bind(b);
    b("remainTime", remainTime);
    b("rouletteGauge", rouletteGauge);
    b("deem", deem);
    b("myPointText", myPointText);
    b("rateText", rateText);
    b("totalPointText", totalPointText);
    b("defaultReward", defaultReward);
    b("bonusReward", bonusReward);
    b("bonusWrap", bonusWrap);
    b("prevBtn", prevBtn);
}

// The page shows the values of the last status load: it reloads nothing.
void UIFishingEventJackpotPage::Show() {
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        panel->HideAllPage();
        panel->LoadingSetAct(false);
    }
    body->SetActive(true);
    const int eventId = FishingEvent::EventId();
    const int day = FishingEvent::GetNowDay();
    // Marked before RefreshUI, which refreshes the panel's red dots, so that this visit already
    // counts in them. An unknown event or day leaves no mark.
    if (eventId != NONE && day != NONE) {
        UserInfoManager::Instance().Offers().SetFishingEventVisitRedDot(eventId, day);
    }
    RefreshUI();
    Task<> result = FishingEvent::GetJackpopupReward();
}

void UIFishingEventJackpotPage::RefreshUI() {
    const DateTime start = FishingEvent::GetJackpotStartTime();
    // MinValue means that no draw lies ahead. The zero span then makes the countdown show the
    // drawing text at once and end.
    const TimeSpan span =
        start == DateTime::MinValue() ? TimeSpan{} : start - TimeManager::ServerTimeKstNow();
    RestartRoutine(_timeCor, UpdateTimeText(span));
    myPointText->SetText(
        Localization::Dev(POINTS_TEXT, ToString(FishingEvent::MyJackpotPoint(), POINTS_FORMAT)));
    totalPointText->SetText(
        Localization::Dev(POINTS_TEXT, ToString(FishingEvent::TotalFishPoint(), POINTS_FORMAT)));
    rateText->SetText(RateText());
    const bool hasPoints = FishingEvent::MyJackpotPoint() >= 1;
    deem->SetActive(!hasPoints);
    // The gauge is held within its limits while the rate text keeps the true value: a chance of
    // 0.1% fills 0.005 and a chance of 100% fills 0.995. Without points it is empty and the deem
    // is shown.
    rouletteGauge->SetFillAmount(hasPoints ? std::clamp(Chance(), LEAST_GAUGE, MOST_GAUGE) : 0.0f);
    SetRewards();
    prevBtn->SetOnClick(this, [] {
        if (UIManagedPanel::Get<UIFishingEventRecord>()) {
            PushPanel<UIFishingEventRecord>();
        }
    });
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        panel->RefreshRedDotState();
    }
}

// A bundle that the tables lack leaves its slot hidden.
void UIFishingEventJackpotPage::SetRewards() {
    const vantel::FishingEventConstData& constants = Constants();
    const std::optional<vantel::MailBundleDto> basic =
        FirstRewardOf(constants.jackpotDefaultRewardMailBundleId);
    defaultReward->GetNode().SetActive(basic.has_value());
    if (basic) {
        ShowReward(*defaultReward, *basic, basic->itemCount);
    }
    const std::optional<vantel::MailBundleDto> bonus =
        FirstRewardOf(constants.jackpotBonusRewardMailBundleId);
    const int64_t bonusCount = bonus ? BonusCount(bonus->itemCount) : 0;
    // Hidden when the bonus comes to nothing, either for want of a bundle or because the share is
    // below 1: a rate of 0.01 over 99 points is cut to 0. A count of 1 or more also proves that
    // the bonus exists, which the dereference below relies on.
    bonusWrap->SetActive(bonusCount >= 1);
    if (bonusCount >= 1) {
        ShowReward(*bonusReward, *bonus, bonusCount);
    }
}

// Once a day's draw begins the next day's is ahead, as the page shown afresh counts to it; after the last
// day's the text stays.
Routine UIFishingEventJackpotPage::UpdateTimeText(TimeSpan span) {
    // Fixes the moment of the draw once; the time left is then taken from the server clock at each
    // tick, so uneven waits do not add up.
    DateTime target = TimeManager::ServerTimeKstNow() + span;
    while (true) {
        const TimeSpan left = target - TimeManager::ServerTimeKstNow();
        if (left <= TimeSpan{}) {
            remainTime->SetText(Localization::Dev(DRAWING_TEXT));
            const DateTime next = FishingEvent::GetJackpotStartTime();
            // Ends unless a later draw is known. Without the comparison, a start time that has not
            // moved on would keep the loop running with nothing to count to.
            if (next == DateTime::MinValue() || next <= target) {
                co_return;
            }
            target = next;
        } else {
            remainTime->SetText(Localization::Dev(DRAW_IN_TEXT, CommonUI::GetRemainTimeText(left)));
        }
        co_await WaitSeconds(TICK_SECONDS);
    }
}

}  // namespace ember
