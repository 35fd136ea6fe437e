/*
 * Writes damage, score and combo figures into texts of the game panel and restarts their tweens
 * with each new value. SetDamageTextValue and SetEventDungeonScoreTextValue fill the same title,
 * value and best texts, so the one called last decides what the block reads. Neither calls
 * ShowRaidScoreBlock; that goes through SetActiveRaidDamageText, while the combo text switches its
 * own node on.
 */
#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_raids/BossRaidRules.h"
#include "screens/battle_field/ViewBattleFieldBattleRankingList.h"
#include "screens/hud/UIGamePanel.h"
#include "tables/StageKinds.h"
#include "tables/wording/AmountTexts.h"
#include "ui/tweens/TweenBase.h"

// The score block of the raid-style contents: the damage dealt with the best of the raid, or an event
// dungeon's score, and the combo of a groggy raid boss.

namespace ember {
namespace {

constexpr TextId DAMAGE_TITLE_TEXT{10964};
constexpr TextId BEST_DAMAGE_TEXT{10697};
constexpr TextId COMBO_TEXT{10839};
constexpr TextId EVENT_DUNGEON_SCORE_TITLE_TEXT{997005};

}  // namespace

void UIGamePanel::BindRaidScore(Bindings& b) {
    b("RaidDamageTweener", RaidDamageTweener);
    b("RaidDamageTitleText", RaidDamageTitleText);
    b("RaidDamageText", RaidDamageText);
    b("RaidBestDamageText", RaidBestDamageText);
    b("RaidComboText", RaidComboText);
    b("RaidComboTextTweenerList", RaidComboTextTweenerList);
    b("ViewBattleFieldBattleRanking", viewBattleFieldRanking);
    b("rankingRoom", rankingRoom);
}

void UIGamePanel::SetActiveRaidDamageText(bool active) {
    ShowRaidScoreBlock(active);
}

void UIGamePanel::SetDamageTextValue(double damage) {
    RaidDamageTweener->StartTween();
    RaidDamageTitleText->SetText(Localization::Dev(DAMAGE_TITLE_TEXT));
    RaidDamageText->SetText(CommonUI::GetDamageText(damage));
    // The best is looked up by the raid type of curStageId, so that field has to name the current
    // stage before damage is reported.
    const BossRaidType type = CommonGame::GetBossRaidTypeByStageId(curStageId);
    // A running fight can pass the stored best. With 500 stored, damage of 300 shows 500 and
    // damage of 700 shows 700; nothing is saved here.
    const double best = std::max(UserInfoManager::Instance().BossRaids().GetBestBossRaidScore(type), damage);
    RaidBestDamageText->SetText(Localization::Dev(BEST_DAMAGE_TEXT, CommonUI::GetDamageText(best)));
}

void UIGamePanel::SetEventDungeonScoreTextValue(double damage) {
    RaidDamageTweener->StartTween();
    RaidDamageTitleText->SetText(Localization::Dev(EVENT_DUNGEON_SCORE_TITLE_TEXT));
    RaidDamageText->SetText(CommonUI::GetDamageText(damage));
    // The text is shared with the raids, so it is emptied to remove a best that SetDamageTextValue
    // may have left.
    RaidBestDamageText->SetText("");
}

void UIGamePanel::SetRaidComboText(int combo) {
    if (!RaidComboText->GetNode().ActiveSelf()) {
        RaidComboText->GetNode().SetActive(true);
    }
    for (const Ref<TweenBase>& tween : RaidComboTextTweenerList) {
        tween->StartTween();
    }
    RaidComboText->SetText(Localization::Dev(COMBO_TEXT, combo));
}

}  // namespace ember
