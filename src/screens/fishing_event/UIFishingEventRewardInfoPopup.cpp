/*
 * Lists the place bands of one fishing ranking with the rewards each band pays. The caller gives
 * the ranking through SetType, which refreshes the list; the list then asks OnItemCount for its
 * length and OnUpdateRewardInfo for each row it draws, and both read the static table chosen by
 * rankingType.
 */
#include "screens/fishing_event/UIFishingEventRewardInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/fishing_event/UIFishingEventRankingListPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/SummonEventRows.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {
namespace {

constexpr TextId PLACE_TEXT{8583};
constexpr TextId OTHERS_TEXT{12412};
constexpr const char* PLACE_FORMAT = "N0";
constexpr const char* RANGE_FORMAT = "{0}~{1}";
constexpr int OPEN_END = -1;

// A value outside the enum gives null, which OnItemCount turns into an empty list.
const vantel::Table<vantel::SummonEventRankingRewardData>* RewardsOf(FishingEventRankingType type) {
    const vantel::SharedStaticDataWrapper& shared = vantel::VantelStaticData::Get().Shared();
    switch (type) {
        case FishingEventRankingType::Character:
            return &shared.fishingEventSoloRankRewardData;
        case FishingEventRankingType::ShockTroop:
            return &shared.fishingEventShookTroopRankRewardData;
    }
    return nullptr;
}

// The table counts places from 0 and players read them from 1, so place 0 is written as 1.
std::string PlaceText(int place) {
    return ToString(place + 1, PLACE_FORMAT);
}

}  // namespace

REGISTER_COMPONENT(ViewFishingEventRewardInfoSlot);
REGISTER_COMPONENT(UIFishingEventRewardInfoPopup);

void ViewFishingEventRewardInfoSlot::Bind(Bindings& b) {
    b("RankingText", RankingText);
    b("ItemSlotList", ItemSlotList);
}

void ViewFishingEventRewardInfoSlot::SetUI(int min, int max,
                                           const std::vector<vantel::MailBundleDto>& rewards) {
    // A band of one place is tested first: 0 and 0 read as place 1. A max of -1 takes the text for
    // all others, and 3 and 9 read as "4~10".
    if (min == max) {
        RankingText->SetText(Localization::Dev(PLACE_TEXT, PlaceText(min)));
    } else if (max == OPEN_END) {
        RankingText->SetText(Localization::Dev(OTHERS_TEXT));
    } else {
        RankingText->SetText(
            Localization::Dev(PLACE_TEXT, Format(RANGE_FORMAT, PlaceText(min), PlaceText(max))));
    }
    // The list reuses its rows, so slots filled for another band are hidden first.
    for (const Ref<UIItemSlot>& slot : ItemSlotList) {
        slot->GetNode().SetActive(false);
    }
    // A band with more rewards than the row has slots shows the first ones.
    for (size_t k = 0; k < rewards.size() && k < ItemSlotList.size(); ++k) {
        // Copied so that the tap handler can own it: the vector passed in is a local of
        // OnUpdateRewardInfo and is gone by the time of a tap.
        const vantel::MailBundleDto reward = rewards[k];
        UIItemSlot& slot = *ItemSlotList[k];
        slot.GetNode().SetActive(true);
        slot.SetUI(reward.itemId, Decimal(reward.itemCount),
                   [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); });
    }
}

void UIFishingEventRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("reuseScrollView", reuseScrollView);
}

void UIFishingEventRewardInfoPopup::OnOpen() {
    Init();
}

void UIFishingEventRewardInfoPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    reuseScrollView->Init<ViewFishingEventRewardInfoSlot>(this,
                                                          &UIFishingEventRewardInfoPopup::OnUpdateRewardInfo,
                                                          &UIFishingEventRewardInfoPopup::OnItemCount);
}

// Calls Init itself, so it works before or after OnOpen; the flag lets only the first call bind
// the list. The type must be stored before Refresh, whose callbacks read it.
void UIFishingEventRewardInfoPopup::SetType(FishingEventRankingType type) {
    Init();
    rankingType = type;
    reuseScrollView->Refresh(false);
}

int UIFishingEventRewardInfoPopup::OnItemCount() const {
    const vantel::Table<vantel::SummonEventRankingRewardData>* rewards = RewardsOf(rankingType);
    return rewards ? static_cast<int>(rewards->size()) : 0;
}

// The table is used without a null test, because OnItemCount reports no rows when there is none.
void UIFishingEventRewardInfoPopup::OnUpdateRewardInfo(int index, ViewFishingEventRewardInfoSlot& slot) {
    const vantel::SummonEventRankingRewardData& band = (*RewardsOf(rankingType))[index];
    // Only the band's first bundle is shown; a band without bundles still gets its row, with the
    // places and no rewards.
    const std::vector<vantel::MailBundleDto> rewards =
        band.mailBundleIds.empty() ? std::vector<vantel::MailBundleDto>{}
                                   : GameExtensions::GetMailBundleDtoArrayById(band.mailBundleIds.front());
    slot.SetUI(band.minRank, band.maxRank, rewards);
}

}  // namespace ember
