/*
 * Sends each gauge call of the fight to the bar that fits the current stage. The choice is not
 * stored: it is derived from curStageId on each call, so a new stage id redirects the very next
 * one. Raid-style monster bars are reached through the static calls of BossRaidGauge, the others
 * through the panel's own widgets. When the stage's rows are missing, the player, monster and
 * groggy calls do nothing.
 */
#include "battle/actors/GameMonster.h"
#include "screens/hud/BossRaidGauge.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIGaugeBarDefault.h"
#include "tables/StageKinds.h"
#include "tables/rows/StageRows.h"
#include "tables/types/ThemeContentsType.h"

namespace ember {

namespace {

/// A raid boss's gauge is bigger, so it shakes harder.
constexpr float RAID_SHAKE_SCALE = 3;

}  // namespace

// The single test behind all the routing here: a content added to it moves its player, monster and
// groggy gauges to the raid forms together. THEME_BOSS is not among them and keeps the ordinary
// bars.
bool BossRaidGauge::IsRaidStyleContents(ThemeContentsType type) {
    using enum ThemeContentsType;
    return type == BOSS_RAID || type == GUILDBOSS_RAID || type == BattleField || type == EVENT_DUNGEON;
}

std::optional<ThemeContentsType> UIGamePanel::CurContentsType() const {
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows) {
        return std::nullopt;
    }
    return rows->ContentsType();
}

// Three answers, so callers must not test the result as a plain condition: a known ordinary stage
// holds false, yet the optional itself counts as true.
std::optional<bool> UIGamePanel::IsRaidStyle() const {
    const std::optional<ThemeContentsType> type = CurContentsType();
    if (!type) {
        return std::nullopt;
    }
    return BossRaidGauge::IsRaidStyleContents(*type);
}

// Null when the stage is unknown, which callers have to check.
UIGaugeBarDefault* UIGamePanel::PlayerGauge() const {
    const std::optional<bool> isRaid = IsRaidStyle();
    if (!isRaid) {
        return nullptr;
    }
    return *isRaid ? BossRaidLifeGaugeBar.Get() : LifeTimeGauge.Get();
}

// An unknown stage and an ordinary one both give null here, which turns the groggy calls below
// into no-ops outside raids.
UIGaugeBarDefault* UIGamePanel::GroggyGauge() const {
    return IsRaidStyle().value_or(false) ? BossRaidGroggyGaugeBar.Get() : nullptr;
}

void UIGamePanel::InitPlayerGaugeBar(double curHp, double maxHp) {
    // The trailing bar slides to the new value, so this is no `Init`.
    SetPlayerGaugeBar(curHp, maxHp);
}

void UIGamePanel::SetPlayerGaugeBar(double curHp, double maxHp) {
    UIGaugeBarDefault* gauge = PlayerGauge();
    if (!gauge) {
        return;
    }
    gauge->SetUI(curHp, maxHp);
    // The gauge at the foot stays in view beside a raid's own, so it follows the same figure.
    if (gauge != LifeTimeGauge.Get()) {
        // On an ordinary stage the chosen gauge is this very one, and the comparison keeps it from
        // being set twice. In a raid, 300 of 1000 goes to both bars.
        LifeTimeGauge->SetUI(curHp, maxHp);
    }
}

// Unlike the value, the fill and the effect go to the chosen gauge alone; in a raid the one at the
// foot does not play them.
void UIGamePanel::FillPlayerGaugeBar(float delay, float time, float ratio) {
    if (UIGaugeBarDefault* gauge = PlayerGauge()) {
        gauge->FillGauge(delay, time, ratio);
    }
}

void UIGamePanel::ShowPlayerGaugeBarEffect() {
    if (UIGaugeBarDefault* gauge = PlayerGauge()) {
        gauge->ShowEffect();
    }
}

void UIGamePanel::InitMonsterGaugeBar(double curHp, double maxHp, GameMonster* monster) {
    // Looks up the rows itself, since the boss id is needed besides the content. The monster may
    // be null, and on ordinary stages it is not used.
    const std::optional<CommonGame::StageRows> rows = CommonGame::FindStageRows(curStageId);
    if (!rows) {
        return;
    }
    if (BossRaidGauge::IsRaidStyleContents(rows->ContentsType())) {
        // The monster fought, when there is one: a battlefield's stage names a boss that its fights replace.
        const int64_t bossId = monster ? monster->MonsterId : rows->stage.BossId;
        BossRaidGauge::Init(rows->ContentsType(), bossId, monster, curHp, maxHp);
    } else {
        MonsterGauge->SetUI(curHp, maxHp);
    }
}

void UIGamePanel::SetMonsterGaugeBar(double curHp, double maxHp) {
    const std::optional<ThemeContentsType> type = CurContentsType();
    if (!type) {
        return;
    }
    if (BossRaidGauge::IsRaidStyleContents(*type)) {
        BossRaidGauge::Set(*type, curHp, maxHp);
    } else {
        MonsterGauge->SetUI(curHp, maxHp);
    }
}

void UIGamePanel::FillMonsterGaugeBar(float delay, float time, float ratio) {
    const std::optional<bool> isRaid = IsRaidStyle();
    // An absent answer equals neither true nor false, so an unknown stage passes both branches; a
    // plain else would send it to MonsterGauge.
    if (isRaid == true) {
        BossRaidGauge::Fill(delay, time, ratio);
    } else if (isRaid == false) {
        MonsterGauge->FillGauge(delay, time, ratio);
    }
}

void UIGamePanel::ShowMonsterGaugeBarEffect() {
    const std::optional<bool> isRaid = IsRaidStyle();
    if (isRaid == true) {
        BossRaidGauge::ShowEffect();
    } else if (isRaid == false) {
        MonsterGauge->ShowEffect();
    }
}

void UIGamePanel::ShakeMonsterGaugeBar(float power, float time, int shakeCount) {
    const std::optional<bool> isRaid = IsRaidStyle();
    if (isRaid == true) {
        // Only the strength is scaled: a power of 2 shakes the raid gauge with 6, for the same
        // time and count.
        BossRaidGauge::Shake(power * RAID_SHAKE_SCALE, time, shakeCount);
    } else if (isRaid == false) {
        MonsterGauge->Shake(power, time, shakeCount);
    }
}

// Goes through the gauge's Init, which InitPlayerGaugeBar avoids for the sake of its slide; later
// counts arrive through SetUI.
void UIGamePanel::InitMonsterGroggyGaugeBar(double curCount, double maxCount) {
    if (UIGaugeBarDefault* gauge = GroggyGauge()) {
        gauge->Init(curCount, maxCount);
    }
}

void UIGamePanel::SetMonsterGroggyGaugeBar(double curCount, double maxCount) {
    if (UIGaugeBarDefault* gauge = GroggyGauge()) {
        gauge->SetUI(curCount, maxCount);
    }
}

void UIGamePanel::ShowMonsterGroggyGaugeBarEffect() {
    if (UIGaugeBarDefault* gauge = GroggyGauge()) {
        gauge->ShowEffect();
    }
}

void UIGamePanel::SetMonsterGroggyGaugeBarColor(CustomColorType type) {
    if (UIGaugeBarDefault* gauge = GroggyGauge()) {
        gauge->SetGaugeColor(type);
    }
}

// Does not look at the stage, so the caller must know that a raid is on.
void UIGamePanel::ShowRaidGauge() {
    ShowRaidGaugeBlock(true);
}

}  // namespace ember
