/*
 * Shows the jackpot winner and rewards of one fishing day, chosen by tab. Each opening reads all
 * the days into dayRanking and dayRewards, locks the days without a winner and selects the
 * earliest day that has one; later tab clicks draw from those copies alone. Days count from 1 in
 * selectDay and in calls, while the arrays and tabs count from 0.
 */
#include "screens/fishing_event/UIFishingEventRecord.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "screens/items/UIItemSlot.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "screens/ranking_events/UIRankingEventSlots.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/types/MailType.h"
#include "ui/controls/UITabButton.h"

namespace ember {
namespace {

constexpr TextId DAY_TAB_TEXT{955137};
constexpr int NO_RANK = -1;

using Player::FishingEvent;

}  // namespace

REGISTER_COMPONENT(UIFishingEventRecord);

void UIFishingEventRecord::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("rankSlot", rankSlot);
    b("rewardSlots", rewardSlots);
    b("tabTexts", tabTexts);
    b("tabs", tabs);
    b("tabLocks", tabLocks);
    b.Handler("OnClickDay", &UIFishingEventRecord::OnClickDay);
}

void UIFishingEventRecord::Init() {
    if (initFlag) {
        return;
    }
    initFlag = true;
    for (size_t i = 0; i < tabTexts.size(); ++i) {
        tabTexts[i]->SetText(Localization::Dev(DAY_TAB_TEXT, static_cast<int>(i) + 1));
    }
}

// A day without a winner is locked.
void UIFishingEventRecord::OnClickDay(int index) {
    // Tab index 1 is day 2. An index out of range or a locked day changes nothing.
    if (index >= 0 && index < DAY_COUNT && dayRanking[index]) {
        SelectDay(index + 1);
    }
}

void UIFishingEventRecord::OnOpen() {
    Init();
    for (int day = 1; day <= DAY_COUNT; ++day) {
        dayRanking[day - 1] = FishingEvent::GetDayJackpotUser(day);
        dayRewards[day - 1] = FishingEvent::GetDayJackpotUserReward(day);
    }
    rankSlot->SetActive(false);
    selectDay = -1;
    // Counting down leaves the earliest day with a winner: with winners on days 2 and 3, selectDay
    // becomes 3 and then 2. With none it stays -1, and the slot and rewards stay hidden.
    for (int day = DAY_COUNT; day >= 1; --day) {
        if (dayRanking[day - 1]) {
            selectDay = day;
        }
    }
    HideRewards();
    for (int i = 0; i < DAY_COUNT; ++i) {
        const bool hasWinner = dayRanking[i].has_value();
        tabLocks[i]->SetActive(!hasWinner);
        // Passes true for each day with a winner; SelectDay below then narrows that to the one
        // chosen.
        tabs[i]->DoClick(hasWinner);
        tabTexts[i]->SetActive(hasWinner);
    }
    if (selectDay != -1) {
        SelectDay(selectDay);
    }
}

void UIFishingEventRecord::HideRewards() {
    for (const Ref<UIItemSlot>& slot : rewardSlots) {
        slot->SetActive(false);
    }
}

// The day must lie between 1 and DAY_COUNT, since day - 1 indexes both arrays unchecked.
void UIFishingEventRecord::SelectDay(int day) {
    selectDay = day;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->DoClick(i + 1 == day);
    }
    const std::optional<vantel::ResponseFishingEventHistory>& winner = dayRanking[day - 1];
    rankSlot->SetActive(winner.has_value());
    if (winner) {
        const int characterId = winner->characterId;
        const int serverId = winner->languageDivisionServerId;
        // The winner's slot carries no rank and no score. The ids are captured by value, as the
        // next opening overwrites dayRanking.
        rankSlot->SetUI(true, winner->appearanceType, NO_RANK, winner->nickname, "", [characterId, serverId] {
            UIEnemyCharacterInfoPopup::OpenUserInfo(characterId, serverId, false);
        });
    }
    // The former day may have filled more slots, so all are hidden before this day's are shown.
    // Rewards beyond the number of slots are left out.
    HideRewards();
    if (!dayRewards[day - 1]) {
        return;
    }
    const std::vector<vantel::MailBundleDto>& rewards = *dayRewards[day - 1];
    for (size_t k = 0; k < rewards.size() && k < rewardSlots.size(); ++k) {
        const vantel::MailBundleDto& reward = rewards[k];
        rewardSlots[k]->SetActive(true);
        rewardSlots[k]->SetUI(reward.itemId, reward.itemCount, [reward](UIItemSlot&) {
            GameExtensions::SetOnClickItemSlot(reward.itemId, MailType::Normal, reward.itemCount, 0);
        });
    }
}

}  // namespace ember
