/*
 * Shows the rewards for each range of places on one world monster, in a frame sized and titled for
 * a boss or a plain monster. Opening stores a fill for that monster in `refill` and then pushes
 * the panel; the per-frame update asks `refill` whether the event has turned and, if so, runs the
 * same fill again. `SetUI` does the drawing and sets everything anew, so one panel can serve
 * different monsters in turn.
 */
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "screens/items/UIItemSlot.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "tables/mail/MailBundles.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::WorldBattleField;

constexpr TextId REWARD_TITLE_TEXT{11092};
constexpr TextId BOSS_REWARD_TITLE_TEXT{13796};
constexpr float BOSS_HEIGHT = 1370;
constexpr float PLAIN_HEIGHT = 1270;

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldRewardInfoPopupSlot);
REGISTER_COMPONENT(UIWorldBattleFieldRewardInfoPopup);

void UIWorldBattleFieldRewardInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uIWorldBattleFieldRewardInfoPopupSlots", _uIWorldBattleFieldRewardInfoPopupSlots);
    b("_textRewardTitle", _textRewardTitle);
    b("_rectTransform", _rectTransform);
    b("_goWarningText", _goWarningText);
    b("_textWarning", _textWarning);
}

void UIWorldBattleFieldRewardInfoPopup::Open(
    const std::shared_ptr<WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    // The closure keeps its own share of the cache, so the monster outlives the caller's pointer
    // for later redraws. The cache must not be null, since the fill dereferences it. Filling comes
    // before the push, so the panel has its monster by the time it is on the stack.
    refill.Fill([this, cache] { SetUI(*cache); }, &WorldBattleField::IsBattleFieldEventOnDuration);
    PushPanel(*this);
}

void UIWorldBattleFieldRewardInfoPopup::Redraw() {
    refill.Again();
}

void UIWorldBattleFieldRewardInfoPopup::Update() {
    if (refill.EventTurned()) {
        Redraw();
    }
}

void UIWorldBattleFieldRewardInfoPopup::SetUI(const WorldBattleField::WorldBattleFieldMonsterCache& cache) {
    const bool isBoss = cache.IsBoss();
    RectTransform& frame = RectTransform::Of(*_rectTransform);
    // Only the height changes. It is set for both kinds, or a plain monster opened after a boss
    // would keep the frame 100 units too tall.
    frame.SetSize({frame.Width(), isBoss ? BOSS_HEIGHT : PLAIN_HEIGHT});
    _textRewardTitle->SetText(Localization::Dev(isBoss ? BOSS_REWARD_TITLE_TEXT : REWARD_TITLE_TEXT));
    _textWarning->SetText(RewardRangeRows::WorldWarning(isBoss));
    _goWarningText->SetActive(true);
    ShowWorldRanges(_uIWorldBattleFieldRewardInfoPopupSlots, cache,
                    [](UIWorldBattleFieldRewardInfoPopupSlot& row, const RewardRangeRows::WorldRange& range) {
                        // The range text and points are already written by `ShowWorldRanges`; this
                        // adds the member's rewards alone and leaves the range's troop bundle out.
                        RewardRangeRows::ShowEntries(row.ItemSlotList,
                                                     RewardRangeRows::ShownEntries(range.memberBundle));
                    });
}

}  // namespace ember
