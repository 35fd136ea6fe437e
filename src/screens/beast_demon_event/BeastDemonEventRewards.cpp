/*
 * Turns the server's answer to an event claim into items the player owns. Claim awaits the answer,
 * calls for the record to be read again and hands the bundles to ShowAndGrant, which opens the
 * result grid if the page is in view, adds the items in either case and then asks for one save.
 */
#include "screens/beast_demon_event/BeastDemonEventRewards.h"

#include "core/texts/Localization.h"
#include "player/rewards/RewardGrants.h"
#include "player/save/SaveLoadManager.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkGridResultPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailBundles.h"
#include "tables/values/DropItemData.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId REWARD_TITLE_TEXT{972009};
constexpr TextId REWARD_DESC_TEXT{21423};
constexpr TextId CLAIM_REFUSED_TEXT{11375};
constexpr float REVEAL_DELAY_SECONDS = 0.1F;
constexpr int FULL_UPLOAD_CHANCE = 100;

}  // namespace

Task<> BeastDemonEventRewards::Claim(Task<vantel::ResponseBeastDemonEventReward> claim,
                                     std::function<bool()> isInView, std::function<Task<bool>()> reload) {
    const vantel::ResponseBeastDemonEventReward res = co_await claim;
    if (res.successCode != 0) {
        // The quest or pass stays claimable, so the player is told why nothing came.
        UINoticeManager::ShowDefaultNotice(CLAIM_REFUSED_TEXT);
        co_return;
    }
    // Asked after the wait, so it tells where the player is now and not where they were at the
    // tap.
    const bool inView = isInView();
    // The reading is not awaited, so the grant below neither waits for it nor depends on its
    // result.
    Task<bool> reading = reload();
    ShowAndGrant(res.rewardedBundles, inView);
}

void BeastDemonEventRewards::ShowAndGrant(const std::vector<vantel::MailBundleDto>& rewardedBundles,
                                          bool inView) {
    std::vector<DropItemData> shown;
    for (const vantel::MailBundleDto& bundle : rewardedBundles) {
        shown.push_back(GameExtensions::ToDropItem(bundle));
    }
    // inView decides about the popup alone; the grants below run even when it is false or no popup
    // comes back.
    if (inView && !shown.empty()) {
        if (const Ref<UIBulkGridResultPopup> popup = PushPanel<UIBulkGridResultPopup>()) {
            popup->SetItemUI(shown, Localization::Dev(REWARD_TITLE_TEXT), Localization::Dev(REWARD_DESC_TEXT),
                             REVEAL_DELAY_SECONDS, true, true);
        }
    }
    for (const vantel::MailBundleDto& bundle : rewardedBundles) {
        GameExtensions::AddItem(bundle, LogSourceType::none, true);
    }
    SaveLoadManager::SaveChangedDataToServer(FULL_UPLOAD_CHANCE);
}

void BeastDemonEventRewards::FillSlot(UIItemSlot& slot, const vantel::MailBundleDto& reward) {
    // The tap handler holds its own copy of the reward, because callers may pass an element of a
    // short-lived list.
    slot.SetUI(
        reward.itemId, Decimal(reward.itemCount),
        [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
        static_cast<MailType>(reward.mailType));
}

}  // namespace ember
