/*
 * Lists what each rank range of a ranking pays. On opening, the popup copies the ranking's table
 * into _rows and sets up the scroll view with two callbacks, one for the row count and one that
 * fills a slot by its index. Each slot then turns its range into text and the mail bundles of its
 * row into item slots.
 */
#include "screens/labyrinth/UIBattleFieldRewardInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailbundleManager.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

constexpr TextId ONE_RANK_TEXT{963002};
constexpr TextId RANK_RANGE_TEXT{963003};
constexpr TextId RANKS_FROM_TEXT{963004};

/// The table counts ranks from 0 as the server does; the player counts from 1.
std::string RangeText(const vantel::RankRange& range) {
    // A range of 0 to 2 reads as ranks 1 to 3, and a range of 4 to 4 as the single rank 5.
    const int first = range.rangeStart + 1;
    // A range without an end pays every rank from its start on.
    if (range.rangeEnd < 0) {
        return Localization::Dev(RANKS_FROM_TEXT, first);
    }
    const int last = range.rangeEnd + 1;
    if (last == first) {
        return Localization::Dev(ONE_RANK_TEXT, first);
    }
    return Localization::Dev(RANK_RANGE_TEXT, first, last);
}

/// Every reward of the row's bundles, by bundle id; an unknown bundle adds nothing.
std::vector<vantel::MailBundleDto> RewardsOf(const vantel::RewardByRankData& row) {
    std::vector<vantel::MailBundleDto> rewards;
    for (const int bundleId : row.mailBundleIds) {
        const std::vector<vantel::MailBundleDto>& bundle = MailbundleManager::GetMailBundle(bundleId);
        rewards.insert(rewards.end(), bundle.begin(), bundle.end());
    }
    return rewards;
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRewardInfoSlot);
REGISTER_COMPONENT(UIBattleFieldRewardInfoPopup);

void UIBattleFieldRewardInfoSlot::Bind(Bindings& b) {
    b("_textRank", _textRank);
    b("_itemSlotList", _itemSlotList);
}

void UIBattleFieldRewardInfoSlot::SetUI(const vantel::RewardByRankData& row) {
    _textRank->SetText(RangeText(row));
    const std::vector<vantel::MailBundleDto> rewards = RewardsOf(row);
    // The loop runs over the views, not the rewards. With 5 views and 3 rewards the last 2 views
    // are hidden, which also clears what a reused slot showed before; rewards beyond the last view
    // are not shown.
    for (size_t index = 0; index < _itemSlotList.size(); ++index) {
        UIItemSlot& slot = *_itemSlotList[index];
        const bool shown = index < rewards.size();
        slot.GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        // A copy, because the click handler captures it and outlives the local list.
        const vantel::MailBundleDto reward = rewards[index];
        slot.SetUI(
            reward.itemId, Decimal(reward.itemCount),
            [reward](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(reward); },
            static_cast<MailType>(reward.mailType));
    }
}

void UIBattleFieldRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_goEmpty", _goEmpty);
}

void UIBattleFieldRewardInfoPopup::OnOpen(LabyrinthRankingType type) {
    const vantel::Table<vantel::RewardByRankData>& table = RewardTableOf(type);
    // The rows must be in place before Init and Refresh, since both callbacks read them.
    _rows.assign(table.begin(), table.end());
    _goEmpty->SetActive(_rows.empty());
    _reuseScrollView->Init<UIBattleFieldRewardInfoSlot>(this, &UIBattleFieldRewardInfoPopup::OnUpdateItem,
                                                        &UIBattleFieldRewardInfoPopup::OnGetItemCount);
    _reuseScrollView->Refresh(true);
}

int UIBattleFieldRewardInfoPopup::OnGetItemCount() const {
    return static_cast<int>(_rows.size());
}

void UIBattleFieldRewardInfoPopup::OnUpdateItem(int index, UIBattleFieldRewardInfoSlot& slot) {
    // An index outside the rows hides the slot instead of reading past the vector.
    if (index < 0 || index >= OnGetItemCount()) {
        slot.GetNode().SetActive(false);
        return;
    }
    slot.SetUI(_rows[static_cast<size_t>(index)]);
    slot.GetNode().SetActive(true);
}

}  // namespace ember
