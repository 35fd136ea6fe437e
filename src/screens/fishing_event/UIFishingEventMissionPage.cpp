/*
 * Lists the event's quests and claims their rewards. RefreshUI rebuilds missionEventId from the
 * quest table and the player's record, then has the scroll view redraw; the view reads that vector
 * back through OnGetItemCount and OnUpdateItem. A slot's button starts ClaimQuests, whose callback
 * runs RefreshUI again, so that the order follows the changed record. Init runs at the head of
 * RefreshUI because the list needs its callbacks before the first redraw.
 */
#include "screens/fishing_event/UIFishingEventMissionPage.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/fishing_event/FishingEventRewards.h"
#include "screens/fishing_event/UIFishingEventPanel.h"
#include "screens/fishing_event/ViewFishingEventMissonSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/widgets/CountGauge.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/wording/AmountTexts.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

using Player::FishingEvent;

/// The quest claim takes every quest that waits.
constexpr int EVERY_QUEST = -1;

const vantel::Table<vantel::FishingEventMissionData>& MissionRows() {
    return vantel::VantelStaticData::Get().Shared().fishingEventMissionData;
}

// Waits, UnderWay and Taken exclude one another and together cover every state, so RefreshUI lists
// each quest once. A quest that is not cleared counts as under way whatever its reward flag says.
bool Waits(int id) {
    return FishingEvent::IsClearMission(id) && !FishingEvent::IsRewardMission(id);
}

bool UnderWay(int id) {
    return !FishingEvent::IsClearMission(id);
}

bool Taken(int id) {
    return FishingEvent::IsClearMission(id) && FishingEvent::IsRewardMission(id);
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventMissionPage);

void UIFishingEventMissionPage::Bind(Bindings& b) {
    UIFishingEventPage::Bind(b);
    b("reuseScrollView", reuseScrollView);
}

void UIFishingEventMissionPage::Init() {
    if (initFlag) {
        return;
    }
    initFlag = true;
    reuseScrollView->Init<ViewFishingEventMissonSlot>(this, &UIFishingEventMissionPage::OnUpdateItem,
                                                      &UIFishingEventMissionPage::OnGetItemCount);
}

void UIFishingEventMissionPage::RefreshContent() {
    RefreshUI(true);
}

void UIFishingEventMissionPage::DrawState() {
    RefreshUI(false);
}

void UIFishingEventMissionPage::RefreshUI(bool resetPosition) {
    Init();
    missionEventId.clear();
    // One pass over the table per group keeps the table's order inside each group. With quest 1
    // taken, 2 under way, 3 waiting and 4 under way, the list becomes 3, 2, 4, 1.
    for (bool (*group)(int) : {Waits, UnderWay, Taken}) {
        for (const vantel::FishingEventMissionData& mission : MissionRows()) {
            if (group(mission.id)) {
                missionEventId.push_back(mission.id);
            }
        }
    }
    reuseScrollView->Refresh(resetPosition);
    if (const Ref<UIFishingEventPanel> panel = Panel()) {
        panel->RefreshRedDotState();
    }
}

// The player waits for the rewards: come later, they would show over whatever came since.
Task<> UIFishingEventMissionPage::ClaimQuests() {
    const InputLock lock(true);
    co_await FishingEvent::QuestReward(EVERY_QUEST, Callback(this, [this] { RefreshUI(true); }));
}

int UIFishingEventMissionPage::OnGetItemCount() const {
    return static_cast<int>(missionEventId.size());
}

// The quests are found by their ids, so a table whose ids are not its positions still shows each one.
void UIFishingEventMissionPage::OnUpdateItem(int index, ViewFishingEventMissonSlot& slot) {
    const vantel::FishingEventMissionData* mission =
        MissionRows().Find(&vantel::FishingEventMissionData::id, missionEventId[static_cast<size_t>(index)]);
    // Slots are reused, so one hidden here has to be switched on again below when it next serves a
    // quest that is found.
    if (!mission) {
        slot.GetNode().SetActive(false);
        return;
    }
    slot.GetNode().SetActive(true);
    const int progress = FishingEvent::GetMissionProgressAmount(mission->id);
    const bool isCleared = FishingEvent::IsClearMission(mission->id);
    const bool isRewarded = FishingEvent::IsRewardMission(mission->id);
    slot.SetQuestTitleText(Localization::Dev(mission->questNameLmk, mission->questValue));
    if (const std::optional<vantel::MailBundleDto> first =
            FishingEventRewards::FirstRewardOf(mission->rewardMailBundleId)) {
        // The click handler captures this copy by value, since `first` ends with the block while
        // the handler stays with the slot.
        const vantel::MailBundleDto reward = *first;
        slot.SetItemSlot(reward.itemId, reward.itemCount, static_cast<MailType>(reward.mailType),
                         [reward] { GameExtensions::SetOnClickItemSlot(reward); });
    }
    const int64_t target = mission->questValue;
    // The handler keeps the progress and target of this drawing, so newer progress counts only
    // after the slot is drawn again.
    slot.SetRewardBtnEvent([this, progress, target] {
        if (progress >= target) {
            Task<> claim = ClaimQuests();
        }
    });
    // The casts keep the division from being an integer one: 30 of 120 fills 0.25, not 0. A target
    // of 0 gives an empty gauge instead of a division by zero.
    slot.SetGaugeBar(target > 0
                         ? static_cast<float>(static_cast<double>(progress) / static_cast<double>(target))
                         : 0.0f)
        .SetGaugeText(CountGauge::Pair(CommonUI::CountUpToGoal(progress, target), target))
        .SetActiveLockObj(isRewarded)
        .SetActiveClearText(isRewarded)
        .SetActiveRewardBtn(!isRewarded);
    // The button is hidden once the reward is taken, so its state is set only while it shows.
    if (!isRewarded) {
        slot.SetDoClickRewardBtn(isCleared);
    }
}

}  // namespace ember
