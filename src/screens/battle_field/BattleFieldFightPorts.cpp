/*
 * Passes requests on to the battle field map, the result popup and the game panel's score and
 * ranking. Each function looks its target up at the time of the call and does nothing if there is
 * none. Ordinary and world battle fields share the result popup and differ in the monster cache
 * handed to it.
 */
#include "battle/ports/BattleHud.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "screens/battle_field/UIBattleFieldResultPopup.h"
#include "screens/battle_field/UIRankingBattleFieldRankingSlot.h"
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"
#include "screens/hud/UIGamePanel.h"
#include "ui/panels/UIManagedPanel.h"

// What the battle field's fight asks of the map and of the game panel's live score and ranking.

namespace ember::BattleHud {
namespace {

// Runs the call at once on the game panel, or skips it when Find gives null, so callers need no
// check of their own.
template <class Call>
void WithGamePanel(Call call) {
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        call(*panel);
    }
}

// A template because the cache type is left to the caller. Without a cached monster it returns
// false before the popup is touched.
template <class Cache>
bool ShowResult(UIBattleFieldResultPopup& popup, const std::shared_ptr<Cache>& cache, int64_t stageId,
                double updatedScore, int consumedSeconds, double addedScore) {
    if (!cache) {
        return false;
    }
    popup.GetNode().SetActive(true);
    popup.SetUI(stageId, updatedScore, consumedSeconds, cache, addedScore);
    return true;
}

}  // namespace

void OpenBattleFieldPanel(bool isOpen, bool isDetail) {
    if (const Ref<UIBattleFieldPanel> map = UIManagedPanel::Get<UIBattleFieldPanel>()) {
        map->Open(isOpen, isDetail);
    }
}

// False means that no result was shown, for lack of either the popup or the monster cache.
bool ShowBattleFieldResultPopup(bool isWorld, int64_t stageId, double updatedScore, int consumedSeconds,
                                double addedScore) {
    const Ref<UIBattleFieldResultPopup> popup = UIManagedPanel::Get<UIBattleFieldResultPopup>();
    if (!popup) {
        return false;
    }
    if (isWorld) {
        return ShowResult(*popup, *Player::WorldBattleField::CurrentMonsterCache, stageId, updatedScore,
                          consumedSeconds, addedScore);
    }
    return ShowResult(*popup, *Player::BattleField::CurrentMonsterCache, stageId, updatedScore,
                      consumedSeconds, addedScore);
}

void SetBattleFieldScore(double score) {
    WithGamePanel([score](UIGamePanel& panel) { panel.SetScoreTextValue(score); });
}

void SetActiveBattleFieldRanking(bool active) {
    WithGamePanel([active](UIGamePanel& panel) { panel.SetActiveBattleFieldRanking(active); });
}

void ResetBattleFieldRanking(bool isWorld) {
    WithGamePanel([isWorld](UIGamePanel& panel) {
        // All slots are hidden first, so no row of an earlier ranking stays in view after the
        // reset.
        for (const Ref<UIRankingBattleFieldRankingSlot>& slot :
             panel.ViewBattleFieldBattleRanking().UIRankingBattleFieldRankingSlots()) {
            slot->GetNode().SetActive(false);
        }
        if (isWorld) {
            panel.SetWorldBattleFieldRanking(0);
        } else {
            panel.SetBattleFieldRanking(0);
        }
    });
}

}  // namespace ember::BattleHud
