/*
 * Shows what each range of places earns, taking the rows from a monster's reward group or from the
 * world battle field's shock troop table. A static Open takes the popup, switches the warning, has
 * the matching fill set up in `refill` and pushes the panel. Redraw runs that last fill again, and
 * Update asks for a Redraw once the refill reports that the event has turned. Both fills write
 * into a fixed set of bound rows, hiding them all first and showing again only those that receive
 * a range.
 */
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using RewardRangeRows::NO_BUNDLE;

}  // namespace

REGISTER_COMPONENT(UIShockTroopRewardInfoPopupSlot);
REGISTER_COMPONENT(UIShockTroopRewardInfoPopup);

void UIShockTroopRewardInfoPopupSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("RankingText", RankingText);
    b("ItemSlotList", ItemSlotList);
    b("DivisionItemSlotList", DivisionItemSlotList);
    b("GoDivisionItemSlotList", GoDivisionItemSlotList);
    b("GoEmpty", GoEmpty);
}

void UIShockTroopRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIShockTroopRewardInfoPopupSlot", _uIShockTroopRewardInfoPopupSlot);
    b("_goWarningText", _goWarningText);
}

// Without a popup or a cache nothing is pushed. The cache is needed only during the call, as SetUI
// keeps its reward group id alone.
void UIShockTroopRewardInfoPopup::Open(std::shared_ptr<Player::BattleField::BattleFieldMonsterCache> cache) {
    const Ref<UIShockTroopRewardInfoPopup> popup = Get<UIShockTroopRewardInfoPopup>();
    if (!popup || !cache) {
        return;
    }
    popup->_goWarningText->SetActive(true);
    popup->SetUI(*cache);
    PushPanel(*popup);
}

void UIShockTroopRewardInfoPopup::Open(WorldBattleFieldRankingType type) {
    const Ref<UIShockTroopRewardInfoPopup> popup = Get<UIShockTroopRewardInfoPopup>();
    if (!popup) {
        return;
    }
    popup->_goWarningText->SetActive(false);
    if (type == WorldBattleFieldRankingType::ShockTroop) {
        popup->SetShockTroopRankingUI();
    } else {
        popup->refill = {};
    }
    PushPanel(*popup);
}

void UIShockTroopRewardInfoPopup::Redraw() {
    refill.Again();
}

void UIShockTroopRewardInfoPopup::Update() {
    if (refill.EventTurned()) {
        Redraw();
    }
}

void UIShockTroopRewardInfoPopup::SetUI(const Player::BattleField::BattleFieldMonsterCache& cache) {
    // The group id is captured by value, so a Redraw can run the fill after the cache has gone,
    // and FillMonster fetches the reward table anew each time. Only this fill passes an event
    // check; the shock troop ranking gives none.
    refill.Fill([this, groupId = cache.RewardGroupId()] { FillMonster(groupId); },
                &Player::BattleField::IsBattleFieldEventOnDuration);
}

void UIShockTroopRewardInfoPopup::FillMonster(int groupId) {
    HideRows();
    const vantel::SharedStaticDataWrapper& shared = SharedData();
    const std::vector<vantel::BattleFieldRewardData>& rewards = Player::BattleField::BattleFieldRewardData();
    const auto& ranks = shared.battleFieldRewardByRankData;
    // The shorter of table and row list sets the limit: with six ranges and five rows, the sixth
    // range is not shown.
    const size_t shown = std::min(ranks.size(), _uIShockTroopRewardInfoPopupSlot.size());
    for (size_t index = 0; index < shown; ++index) {
        // The index stands for both the range and its place in the reward group. A range without a
        // reward still gets its row, with NO_BUNDLE on both sides.
        const vantel::BattleFieldRewardData* reward =
            RewardRangeRows::GroupReward(shared.battleFieldRewardGroupData, rewards, groupId, index);
        FillRow(*_uIShockTroopRewardInfoPopupSlot[index], ranks[static_cast<int64_t>(index)],
                reward ? reward->mailBundleId : NO_BUNDLE,
                reward ? reward->shockTroopMailBundleId : NO_BUNDLE);
    }
}

void UIShockTroopRewardInfoPopup::SetShockTroopRankingUI() {
    refill.Fill([this] { FillShockTroopRanking(); });
}

void UIShockTroopRewardInfoPopup::FillShockTroopRanking() {
    HideRows();
    const auto& ranks = SharedData().worldBattleFieldRewardByGroupShockTroopRankData;
    const size_t shown = std::min(ranks.size(), _uIShockTroopRewardInfoPopupSlot.size());
    for (size_t index = 0; index < shown; ++index) {
        const vantel::WorldBattleFieldRewardByGroupShockTroopRankData& rank =
            ranks[static_cast<int64_t>(index)];
        // The member's side takes the first bundle of the list, or NO_BUNDLE when the list is
        // empty, since front() on an empty list is undefined.
        FillRow(*_uIShockTroopRewardInfoPopupSlot[index], rank,
                rank.mailBundleIds.empty() ? NO_BUNDLE : rank.mailBundleIds.front(),
                rank.shockTroopMailBundleId);
    }
}

// A fill activates only the rows it writes, so rows left from a longer table would stay visible
// without this.
void UIShockTroopRewardInfoPopup::HideRows() {
    for (const Ref<UIShockTroopRewardInfoPopupSlot>& row : _uIShockTroopRewardInfoPopupSlot) {
        row->GetNode().SetActive(false);
    }
}

void UIShockTroopRewardInfoPopup::FillRow(UIShockTroopRewardInfoPopupSlot& row,
                                          const vantel::RankRange& range, int memberBundle, int troopBundle) {
    row.RankingText->SetText(RewardRangeRows::RangeText(range));
    RewardRangeRows::ShowEntries(row.ItemSlotList, GameExtensions::GetMailBundleDtoArrayById(memberBundle));
    RewardRangeRows::ShowTroopEntries(*row.GoDivisionItemSlotList, *row.GoEmpty, row.DivisionItemSlotList,
                                      troopBundle);
    // Comes last, so the row appears with its text and both reward lists already set.
    row.GetNode().SetActive(true);
}

}  // namespace ember
