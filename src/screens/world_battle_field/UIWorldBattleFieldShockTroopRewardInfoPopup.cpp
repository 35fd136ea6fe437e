/*
 * Shows, for each range of places on one world monster, the member's rewards beside those of the
 * shock troop. Opening gives `refill` a fill for the monster and pushes the panel, and the
 * per-frame update repeats that fill when the event turns. Each row extends the common reward row
 * with a second list of item slots and a node for an empty troop reward.
 */
#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"

#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/mail/MailBundles.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
using Player::WorldBattleField;

REGISTER_COMPONENT(UIWorldBattleFieldShockTroopRewardInfoPopupSlot);
REGISTER_COMPONENT(UIWorldBattleFieldShockTroopRewardInfoPopup);

void UIWorldBattleFieldShockTroopRewardInfoPopupSlot::Bind(Bindings& b) {
    // The base binds the rank text, the point text and the member's slots; without this call the
    // row setters would have nothing to write to.
    WorldRewardRangeSlot::Bind(b);
    b("DivisionItemSlotList", DivisionItemSlotList);
    b("GoDivisionItemSlotList", GoDivisionItemSlotList);
    b("GoEmpty", GoEmpty);
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIWorldBattleFieldShockTroopRewardInfoPopupSlots", _uIWorldBattleFieldShockTroopRewardInfoPopupSlots);
    b("_textWarning", _textWarning);
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Open(
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    // The captured shared pointer keeps the monster alive for redraws after the caller has let go
    // of it. It must not be null, because the fill dereferences it.
    refill.Fill([this, cache] { SetUI(*cache); }, &WorldBattleField::IsBattleFieldEventOnDuration);
    PushPanel(*this);
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Redraw() {
    refill.Again();
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::Update() {
    if (refill.EventTurned()) {
        Redraw();
    }
}

void UIWorldBattleFieldShockTroopRewardInfoPopup::SetUI(
    const WorldBattleField::WorldBattleFieldMonsterCache& cache) {
    _textWarning->SetText(RewardRangeRows::WorldWarning(cache.IsBoss()));
    ShowWorldRanges(
        _uIWorldBattleFieldShockTroopRewardInfoPopupSlots, cache,
        [](UIWorldBattleFieldShockTroopRewardInfoPopupSlot& row, const RewardRangeRows::WorldRange& range) {
            // The member's side takes the bundle's entries as the mail tables give them, without
            // the `ShownEntries` step of the plain reward popup.
            RewardRangeRows::ShowEntries(row.ItemSlotList,
                                         GameExtensions::GetMailBundleDtoArrayById(range.memberBundle));
            // The troop's side needs both nodes as well as the slots, since a range without a
            // troop reward shows the empty node in place of the list.
            RewardRangeRows::ShowTroopEntries(*row.GoDivisionItemSlotList, *row.GoEmpty,
                                              row.DivisionItemSlotList, range.troopBundle);
        });
}

}  // namespace ember
