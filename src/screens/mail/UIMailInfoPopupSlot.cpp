#include "screens/mail/UIMailInfoPopupSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr TextId EXPIRED_TEXT{10629};
constexpr TextId REMAIN_TIME_TEXT{10495};
constexpr double TIMER_SECONDS = 1;
/// For a reward that the item table does not picture.
constexpr const char* OTHER_REWARD_SPRITE = "glyph_info";

/// The item and count that a mail shows: a package stands for the product of the player's step of it.
DropItemData ShownReward(const UserMailInfo& info) {
    if (info.MailType != MailType::PackageItem) {
        return {info.ItemId, info.ItemUpgrade, info.ItemCount, info.MailType};
    }
    const StoreInfoData* product =
        GameExtensions::FindPackageProduct(UserInfoManager::Instance(), info.ItemId);
    if (!product) {
        return {0, Decimal(0), MailType::PackageItem};
    }
    return {product->SellItemId, info.ItemCount * Decimal(product->SellItemCount), MailType::PackageItem};
}

/// The kinds whose id is an item of the item table.
bool IsItemReward(MailType type) {
    return type == MailType::Normal || type == MailType::MissionPass || type == MailType::PackageItem;
}

}  // namespace

REGISTER_COMPONENT(UIMailInfoPopupSlot);

void UIMailInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("ItemSlot", ItemSlot);
    b("MessageText", MessageText);
    b("RemainTimeText", RemainTimeText);
    b.Handler("OnRecvBtnClick", &UIMailInfoPopupSlot::OnRecvBtnClick);
    b.Handler("OnItemSlotClick", &UIMailInfoPopupSlot::OnItemSlotClick);
}

void UIMailInfoPopupSlot::SetUI(const UserMailInfo& newInfo, ReceiveCallback newOnReceive) {
    info = newInfo;
    onReceive = std::move(newOnReceive);
    ShowReward();
    MessageText->SetText(info.GetMessage().value_or(""));
    UpdateRemainTimeText();
    RestartRoutine(timerRoutine, TickRemainTime());
}

void UIMailInfoPopupSlot::ShowReward() {
    const DropItemData reward = ShownReward(info);
    Image& icon = *ItemSlot->FindDescendant("slotIcon")->GetComponent<Image>();
    const ItemInfoData* item =
        IsItemReward(info.MailType) ? TableManager::ItemInfoTable().GetValue(reward.ItemId) : nullptr;
    if (item) {
        ResourceManager::SetSprite(Ref(&icon), ResourceType::ATLAS_PUBLIC, item->ResName);
    } else {
        ResourceManager::SetSprite(Ref(&icon), ResourceType::ATLAS_PUBLIC, OTHER_REWARD_SPRITE);
    }
    CommonUI::SetCostText(Ref(ItemSlot->FindDescendant("slotCount")->GetComponent<Text>()), reward.ItemCount);
}

void UIMailInfoPopupSlot::OnItemSlotClick() {
    // The VIP, season pass and guide-event rewards have nothing to tell beyond their icon.
    if (info.MailType == MailType::Vip || info.MailType == MailType::SeasonPass ||
        info.MailType == MailType::NewUserGuideEvent) {
        return;
    }
    GameExtensions::SetOnClickItemSlot(ShownReward(info));
}

void UIMailInfoPopupSlot::UpdateRemainTimeText() {
    const int64_t left = info.EndTime - TimeManager::ServerTimeTick();
    if (left < 1) {
        RemainTimeText->SetText(Localization::Dev(EXPIRED_TEXT));
    } else {
        RemainTimeText->SetText(Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
    }
}

Routine UIMailInfoPopupSlot::TickRemainTime() {
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        UpdateRemainTimeText();
    }
}

void UIMailInfoPopupSlot::OnRecvBtnClick() {
    if (onReceive) {
        onReceive(*this);
    }
}

}  // namespace ember
