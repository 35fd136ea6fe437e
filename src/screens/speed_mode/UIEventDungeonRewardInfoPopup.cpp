/*
 * Lists an event dungeon's reward tiers in a scroll view whose rows are reused. Open stores the
 * tiers and pushes the popup, OnOpen refreshes the view, and the view then asks back for the
 * number of tiers and has each row it shows filled by index.
 */
#include "screens/speed_mode/UIEventDungeonRewardInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/types/MailType.h"
#include "tables/wording/AmountTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId UP_TO_TEXT{20941};
constexpr TextId FROM_TEXT{20940};

}  // namespace

REGISTER_COMPONENT(UIEventDungeonRewardInfoPopupSlot);
REGISTER_COMPONENT(UIEventDungeonRewardInfoPopup);

void UIEventDungeonRewardInfoPopupSlot::Bind(Bindings& b) {
    b("TextCondition", TextCondition);
    b("ItemSlotList", ItemSlotList);
}

void UIEventDungeonRewardInfoPopupSlot::SetUI(
    const Player::EventDungeon::EventDungeonRewardByScoreCache& tier) {
    // A negative minimum marks the tier without a lower bound, worded by the first score beyond
    // it: a maximum of 99 is shown as 100. Other tiers show their own minimum.
    TextCondition->SetText(tier.MinScore < 0
                               ? Localization::Dev(UP_TO_TEXT, CommonUI::GetCostText(tier.MaxScore + 1))
                               : Localization::Dev(FROM_TEXT, CommonUI::GetCostText(tier.MinScore)));
    // A reused row may still show another tier's rewards, so every slot is hidden before those
    // needed are filled.
    for (const Ref<UIItemSlot>& slot : ItemSlotList) {
        slot->SetActive(false);
    }
    const std::vector<vantel::MailBundleDto>& bundle = MailbundleManager::GetMailBundle(tier.MailBundleId);
    // Stops at the shorter of the two: 6 rewards in a row of 4 slots show the first 4.
    for (size_t j = 0; j < bundle.size() && j < ItemSlotList.size(); ++j) {
        const vantel::MailBundleDto& reward = bundle[j];
        ItemSlotList[j]->SetUI(
            reward.itemId, Decimal(reward.itemCount),
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward.mailType));
        ItemSlotList[j]->SetActive(true);
    }
}

void UIEventDungeonRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
}

void UIEventDungeonRewardInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    _reuseScrollView->Init<UIEventDungeonRewardInfoPopupSlot>(
        this, &UIEventDungeonRewardInfoPopup::OnUpdateItem, &UIEventDungeonRewardInfoPopup::OnGetItemCount);
}

void UIEventDungeonRewardInfoPopup::Open(int eventId) {
    // The tiers must be in place before the push, since OnOpen draws from them.
    _caches = Player::EventDungeon::GetEventDungeonRewardScoreCacheByEventId(eventId);
    _buttonClose->SetOnClick(this, &UIEventDungeonRewardInfoPopup::OnBackBtnClick);
    PushPanel(*this);
}

void UIEventDungeonRewardInfoPopup::OnOpen() {
    _reuseScrollView->Refresh(true);
}

void UIEventDungeonRewardInfoPopup::OnUpdateItem(int index, UIEventDungeonRewardInfoPopupSlot& row) {
    // The index needs no check of its own as long as the view keeps to the number from
    // OnGetItemCount, which counts the same vector.
    row.SetUI(_caches[index]);
}

int UIEventDungeonRewardInfoPopup::OnGetItemCount() const {
    return static_cast<int>(_caches.size());
}

}  // namespace ember
