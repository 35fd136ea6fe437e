/*
 * Draws one mail as a row of the mailbox and reports a click on its button. SetUI stores the mail
 * and the callback, fills in the reward, the message and the time left, and restarts a timer that
 * rewrites the time. What the row shows comes from its own copy, so it can be filled again with
 * another mail at any time. The button passes the slot itself to the callback, which can read the
 * mail through Info().
 */
#include "screens/mail/UIMailInfoPopupSlot.h"

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/rows/StoreRows.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr TextId EXPIRED_TEXT{10629};
constexpr TextId REMAIN_TIME_TEXT{10495};
constexpr double TIMER_SECONDS = 1;

/// The item and count that a package's mail shows: the product of the player's step of it.
DropItemData PackageReward(const UserMailInfo& info) {
    const StoreInfoData* product =
        GameExtensions::FindPackageProduct(UserInfoManager::Instance(), info.ItemId);
    // A package without a product for this player is shown as item 0 with count 0.
    if (!product) {
        return {0, Decimal(0)};
    }
    return {product->SellItemId, GameExtensions::PackageCountOf(*product, info.ItemCount)};
}

void ShowCompanionInfo(const UserMailInfo& info) {
    RewardScreens::OpenCompanionInfo(info.MailType, static_cast<int>(info.ItemId));
}

}  // namespace

REGISTER_COMPONENT(UIMailInfoPopupSlot);

void UIMailInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("ItemSlot", ItemSlot);
    b("MessageText", MessageText);
    b("RemainTimeText", RemainTimeText);
    b.Handler("OnRecvBtnClick", &UIMailInfoPopupSlot::OnRecvBtnClick);
}

void UIMailInfoPopupSlot::SetUI(const UserMailInfo& newInfo, ReceiveCallback newOnReceive) {
    // A copy, because the mailbox clears its list at each refresh while its rows still exist.
    info = newInfo;
    onReceive = std::move(newOnReceive);
    ShowReward();
    // A mail without a message sets an empty text, so that a reused row does not keep the last
    // one.
    MessageText->SetText(info.GetMessage().value_or(""));
    UpdateRemainTimeText();
    // Takes the place of the timer started for the previous mail. The routine waits before its
    // first update, which is why the time is written once just above.
    RestartRoutine(timerRoutine, TickRemainTime());
}

void UIMailInfoPopupSlot::ShowReward() {
    const int64_t id = info.ItemId;
    const Decimal count = info.ItemCount;
    // The click handler outlives this call, so it holds its own copy of the mail.
    const UserMailInfo shown = info;
    const auto companion = [shown](UIItemSlot&) { ShowCompanionInfo(shown); };
    // Reads from the clicked slot instead of the mail, so a package opens the item it was resolved
    // to and not the package id.
    const auto item = [](UIItemSlot& slot) {
        GameExtensions::SetOnClickItemSlot(slot.ItemId(), slot.MailType(), slot.ItemCount(), slot.Upgrade());
    };
    switch (info.MailType) {
        case MailType::Soul:
            ItemSlot->SetSoulUI(id, count, companion);
            break;
        case MailType::Vip:
            ItemSlot->SetVipUI(static_cast<int>(id), {});
            break;
        case MailType::Wing:
            ItemSlot->SetWingUI(id, count, companion);
            break;
        case MailType::Orb:
            ItemSlot->SetOrbUI(id, count, info.ItemUpgrade, companion);
            break;
        case MailType::Ego:
            ItemSlot->SetEgoUI(id, count, companion);
            break;
        case MailType::Carriage:
            ItemSlot->SetCarriageUI(id, count, companion);
            break;
        case MailType::SeasonPass:
            ItemSlot->SetSeasonPassUI(static_cast<int>(id), {});
            break;
        case MailType::SpecialAppearance:
            ItemSlot->SetSpecialAppearanceUI(id, count, companion);
            break;
        case MailType::BeastDemon:
            ItemSlot->SetBeastDemonUI(id, count, companion);
            break;
        case MailType::NewUserGuideEvent:
            ItemSlot->SetNewUserEventGuideUI(static_cast<int>(id), {});
            break;
        // Resolved through the same two lookups as the grant in MailGrants::Handle, so that the
        // row shows what taking the mail gives.
        case MailType::PackageItem: {
            const DropItemData reward = PackageReward(info);
            ItemSlot->SetUI(reward.ItemId, reward.ItemCount, item);
            break;
        }
        default:
            // Plain items, mission passes and any other kind show the item of that id.
            ItemSlot->SetUI(id, count, item);
            break;
    }
}

void UIMailInfoPopupSlot::UpdateRemainTimeText() {
    // A mail counts as expired at its very end: with an EndTime of 500, tick 499 leaves 1 and
    // shows a time, while tick 500 leaves 0 and shows the expired text.
    const int64_t left = info.EndTime - TimeManager::ServerTimeTick();
    if (left < 1) {
        RemainTimeText->SetText(Localization::Dev(EXPIRED_TEXT));
    } else {
        RemainTimeText->SetText(Localization::Dev(REMAIN_TIME_TEXT, CommonUI::GetRemainTimeText(left)));
    }
}

Routine UIMailInfoPopupSlot::TickRemainTime() {
    // Has no end of its own; RestartRoutine replaces it. Each turn works out the time from the
    // server clock again, so a late turn adds no error.
    while (true) {
        co_await WaitSecondsRealtime(TIMER_SECONDS);
        UpdateRemainTimeText();
    }
}

void UIMailInfoPopupSlot::OnRecvBtnClick() {
    // Calling an empty std::function throws, and the callback is empty until SetUI has run.
    if (onReceive) {
        onReceive(*this);
    }
}

}  // namespace ember
