/*
 * Shows what the time away earned. RewardScreens::OpenOfflineReward adds up the drops by item,
 * opens the popup and hands it the sums; SetUI keeps the positive ones in sortedDropItemList,
 * which the scroll list reads through OnUpdateItem to fill its slots. A routine then flashes the
 * rows one after another. The slots work out the bonus themselves from the player's present stats,
 * so a redraw can change it while the stored amounts stay.
 */
#include "screens/offline_reward/UIOfflineRewardPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/PassBuffServices.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/PassRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/UISound.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{10734};
constexpr const char* OPEN_SOUND = "Healing_Impact_04";
constexpr const char* NAME_FORMAT = "{0} × {1}";
constexpr double PERCENT = 100;
constexpr double HIGHLIGHT_GAP_SECONDS = 0.1;
// A tick is thus 100 nanoseconds. The constant is 64 bits wide because four minutes, 2,400,000,000
// ticks, would already overflow a signed 32-bit number.
constexpr int64_t TICKS_PER_MINUTE = 600'000'000;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIOfflineRewardPopupSlot);
REGISTER_COMPONENT(UIOfflineRewardPopup);

void UIOfflineRewardPopupSlot::Bind(Bindings& b) {
    b("ItemSlot", ItemSlot);
    b("ItemNameText", ItemNameText);
}

void UIOfflineRewardPopupSlot::SetUI(int64_t newItemId, Decimal amount) {
    Show(newItemId, amount, User().TotalStats().GetTotalBattleStat(StatType::MOD_OFFLINE_REWARD_UP));
}

void UIOfflineRewardPopupSlot::CovenantofBloodRewardSetUI(int64_t newItemId, Decimal amount) {
    const double stat = User().TotalStats().GetTotalBattleStat(StatType::MOD_BLOOD_ESSENCE_REWARD_UP);
    const double passBuff = User().Services().Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::ContractofBlood, vantel::BuffType::COVENANT_REWARD_UP);
    // The pass's buff is a fraction, the stat a percentage.
    Show(newItemId, amount, (stat / PERCENT + passBuff) * PERCENT);
}

void UIOfflineRewardPopupSlot::Show(int64_t newItemId, Decimal amount, double bonusPercent) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(newItemId);
    if (!item) {
        return;
    }
    itemId = newItemId;
    // The slot gets a count of 0 because the amount is written beside the name. The click handler
    // reads itemId when clicked, so a slot filled again for another item opens that item.
    ItemSlot->SetUI(itemId, 0, [this](UIItemSlot&) { OnClickItemSlot(); });
    const Decimal bonus(OfflineRewardRules::BonusOf(amount.ToDouble(), bonusPercent));
    std::string count;
    // An amount of 200 with 10 per cent shows 220, and below it 200 + 20 in brackets. An amount of
    // 5 with 10 per cent has a bonus of 0 after rounding down, so it shows a plain 5.
    if (bonus <= 0) {
        count = CommonUI::GetCostText(amount);
    } else {
        count = CommonUI::GetCostText(amount + bonus) + "\n(" + CommonUI::GetCostText(amount) +
                " <color=#61D78A>+ " + CommonUI::GetCostText(bonus) + "</color>)";
    }
    ItemNameText->SetText(Format(NAME_FORMAT, Localization::Dev(item->Name), count));
}

// The item is looked up again for its grade, which gives the flash its colour; an id without a row
// gives no flash.
void UIOfflineRewardPopupSlot::ShowFx() {
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId)) {
        CommonUI::FlashOnce(CommonUI::GetGradeColor(item->Grade, 1), GetNode());
    }
}

void UIOfflineRewardPopupSlot::OnClickItemSlot() {
    RewardScreens::OpenItemInfo(itemId, 0);
}

void UIOfflineRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("LevelText", LevelText);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("TimeText", TimeText);
    b("SlotListView", SlotListView);
}

void UIOfflineRewardPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    // The list is tied to the vector itself, so whoever changes sortedDropItemList must call
    // Refresh for the rows to follow.
    SlotListView->Init<UIOfflineRewardPopupSlot>(this, &UIOfflineRewardPopup::OnUpdateItem,
                                                 &UIOfflineRewardPopup::sortedDropItemList);
}

void UIOfflineRewardPopup::OnOpen() {
    PlayUISound(OPEN_SOUND);
}

// The cast cuts the total hours to whole ones and Minutes gives the rest, so 5 minutes reads
// "00:05".
std::string UIOfflineRewardPopup::AwayText(int offlineMin) {
    const TimeSpan away(static_cast<int64_t>(offlineMin) * TICKS_PER_MINUTE);
    return Format("{0:D2}:{1:D2}", static_cast<int>(away.TotalHours()), away.Minutes());
}

// The time away and the flashes are left alone; they belong to SetUI.
void UIOfflineRewardPopup::Redraw() {
    ShowLevel();
    SlotListView->Refresh(false);
}

void UIOfflineRewardPopup::ShowLevel() {
    const CharacterRules& character = User().Character();
    const int level = character.GetUserLevel();
    LevelText->SetText(Localization::Dev(LEVEL_TEXT, level));
    CommonUI::SetUserExpUI(level, character.GetExp(), GaugeText, GaugeImage);
}

void UIOfflineRewardPopup::SetUI(int offlineMin, int64_t /*totalExp*/, const RewardMap& dropItemMap) {
    ShowLevel();
    TimeText->SetText(AwayText(offlineMin));

    sortedDropItemList.clear();
    // Items with an amount of zero or less get no row. The rows follow the order of the map.
    for (const auto& [itemId, amount] : dropItemMap) {
        if (amount > 0) {
            sortedDropItemList.emplace_back(itemId, amount);
        }
    }
    SlotListView->Refresh(true);
    // Comes after the refresh, since the routine takes its row count from the list when it starts.
    RestartRoutine(showRoutine, ShowRoutine());
}

void UIOfflineRewardPopup::OnUpdateItem(int index, UIOfflineRewardPopupSlot& slot) {
    const DropItemData& reward = sortedDropItemList[static_cast<size_t>(index)];
    slot.SetUI(reward.ItemId, reward.ItemCount);
}

// The vector's size is checked again after each wait, so a list that has become shorter ends the
// loop. A row without a slot gets no flash but still takes its 0.1 seconds, which keeps the pace
// even: the eighth row's turn comes about 0.7 seconds after the first.
Routine UIOfflineRewardPopup::ShowRoutine() {
    const int rows = SlotListView->GetTotalItemCount();
    for (int i = 0; i < rows && i < static_cast<int>(sortedDropItemList.size()); ++i) {
        if (UIOfflineRewardPopupSlot* slot = SlotListView->GetItem<UIOfflineRewardPopupSlot>(i)) {
            slot->ShowFx();
        }
        co_await WaitSecondsRealtime(HIGHLIGHT_GAP_SECONDS);
    }
}

// Drops of the same item become one row: 10 and 15 of one id show as 25. The bonus is then rounded
// down once on the sum, not on each drop. If the panel does not open, nothing is shown.
void RewardScreens::OpenOfflineReward(int minutes, int64_t exp, std::vector<DropItemData> drops) {
    UIOfflineRewardPopup::RewardMap rewards;
    for (const DropItemData& drop : drops) {
        rewards[drop.ItemId] += drop.ItemCount;
    }
    if (Ref<UIOfflineRewardPopup> popup = PushPanel<UIOfflineRewardPopup>()) {
        popup->SetUI(minutes, exp, rewards);
    }
}

}  // namespace ember
