/*
 * Draws the bar over a monster: two gauges and a row of effect icons. GameMonsterStatusBar keeps a
 * pointer to the monster's effect list and rebuilds the row from it; each icon runs its own timer
 * and calls back when it ends, which rebuilds the row again. The demon power's mark shares that
 * row and is placed last. Flashes, fades and timers are routines held in slots, so a new one can
 * replace or stop the old. Init has to run before a bar is reused, since a fade leaves sprites
 * transparent.
 */
#include "battle/actors/GameMonsterStatusBar.h"

#include <algorithm>

#include "battle/actors/GameMonster.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/SoulSkillType.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

REGISTER_COMPONENT(GameMonsterGaugeBar);
REGISTER_COMPONENT(GameMonsterStatusBarEffectIcon);
REGISTER_COMPONENT(GameMonsterStatusBar);

namespace {

/// Effects from here on weaken the monster; those below strengthen.
constexpr int64_t FIRST_DEBUFF_TYPE = 999;

}  // namespace

void GameMonsterGaugeBar::Bind(Bindings& b) {
    Component::Bind(b);
    b("HpBarBack", HpBarBack);
    b("HpBarBack2", HpBarBack2);
    b("HpBarFront", HpBarFront);
    b("HpBarFrontTr", HpBarFrontTr);
    // A template may lack this sprite; SetEffectImage and UpdateGaugeRoutine test for it, and such
    // a gauge just doesn't flash.
    b.Optional("HpBarEffect", HpBarEffect);
}

// Leaves the gauge full but hidden; the first SetGaugeBar brings it into view.
void GameMonsterGaugeBar::Init() {
    HpBarBack->GetNode().SetActive(false);
    SetEffectImage(false);
    HpBarFrontTr->SetLocalScale(Vector3::One());
    // A pooled monster's bar faded out at its death, its fill with it.
    SetBackAlpha(1);
    updateGaugeRoutine.StopAndClear();
    hideRoutine.StopAndClear();
}

void GameMonsterGaugeBar::SetEffectImage(bool active) {
    if (HpBarEffect) {
        HpBarEffect->GetNode().SetActive(active);
    }
}

// The maximum has to be above zero, since the fill is the plain quotient of the two values, with
// no clamp: 30 of 120 scales the front to 0.25.
void GameMonsterGaugeBar::SetGaugeBar(double current, double maximum) {
    if (!ActiveSelf()) {
        SetActive(true);
    }
    if (!HpBarBack->GetNode().ActiveSelf()) {
        HpBarBack->GetNode().SetActive(true);
    }
    curValue = current;
    maxValue = maximum;
    RestartRoutine(updateGaugeRoutine, UpdateGaugeRoutine());
}

void GameMonsterGaugeBar::Hide() {
    // A second call during the fade is ignored, so the fade isn't started over, and a gauge that
    // was never shown has nothing to fade.
    if (ActiveInHierarchy() && !hideRoutine.IsRunning() && HpBarBack->GetNode().ActiveSelf()) {
        StartRoutine(hideRoutine, HideRoutine());
    }
}

bool GameMonsterGaugeBar::IsShown() const {
    return ActiveInHierarchy() && HpBarBack->GetNode().ActiveSelf();
}

// Reads the scale back from the node, so it gives what is drawn, which is 1 after Init, and not
// the stored values.
float GameMonsterGaugeBar::FillRatio() const {
    return HpBarFrontTr->LocalScale().x;
}

void GameMonsterGaugeBar::SetBackAlpha(float alpha) {
    CommonUI::SetAlpha(HpBarBack, alpha);
    CommonUI::SetAlpha(HpBarBack2, alpha);
    CommonUI::SetAlpha(HpBarFront, alpha);
}

Routine GameMonsterGaugeBar::UpdateGaugeRoutine() {
    SetBackAlpha(1);
    // The fill jumps to its new width at once; only the flash below takes time.
    HpBarFrontTr->SetLocalScale({static_cast<float>(curValue / maxValue), 1, 1});
    if (!HpBarEffect) {
        co_return;
    }
    CommonUI::SetAlpha(HpBarEffect, 1);
    SetEffectImage(true);
    for (float elapsed = 0; elapsed < FLASH_SECONDS;) {
        // The time is capped so that the last pass lands exactly on the end and draws alpha 0.
        // With frames of 0.04 seconds the passes fall at 0.04, 0.08 and 0.1.
        elapsed = std::min(elapsed + Time::DeltaTime(), FLASH_SECONDS);
        CommonUI::SetAlpha(HpBarEffect, EasingCurve::EaseInCirc(1, 0, elapsed / FLASH_SECONDS));
        co_await NextFrame();
    }
    SetEffectImage(false);
}

Routine GameMonsterGaugeBar::HideRoutine() {
    // SetBackAlpha doesn't touch the flash sprite, so it has to be switched off here or it would
    // stay bright over the fading bar.
    SetEffectImage(false);
    for (float elapsed = 0; elapsed < HIDE_SECONDS;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), HIDE_SECONDS);
        SetBackAlpha(EasingCurve::EaseOutCirc(1, 0, elapsed / HIDE_SECONDS));
        co_await NextFrame();
    }
    // IsShown and Hide go by this node, so the gauge counts as hidden only once the fade is over.
    HpBarBack->GetNode().SetActive(false);
    hideRoutine.Clear();
}

void GameMonsterStatusBarEffectIcon::Bind(Bindings& b) {
    Component::Bind(b);
    b("BgSprite", BgSprite);
    b("IconSprite", IconSprite);
    b("FillSprite", FillSprite);
    b("FillImageTr", FillImageTr);
}

void GameMonsterStatusBarEffectIcon::SetIcon(const ember::EffectData& effect, std::function<void()> finish) {
    // The effect and the callback are stored even when the check below returns early; in that case
    // the sprites and the timer stay as they were.
    EffectData = effect;
    onFinish = std::move(finish);
    const EffectInfoData* row =
        TableManager::EffectInfoTable().TryGetValue(static_cast<int64_t>(effect.EffectType));
    if (!row || effect.RemainTime == 0) {
        return;
    }
    // The colour goes by the number of the effect type: 998 is drawn dark blue, 999 dark red.
    const bool isDebuff = static_cast<int64_t>(effect.EffectType) >= FIRST_DEBUFF_TYPE;
    CommonUI::SetCustomColor(BgSprite, isDebuff ? CustomColorType::DARK_RED : CustomColorType::DARK_BLUE);
    ResourceManager::SetSprite(IconSprite, ResourceType::ATLAS_PUBLIC, row->ResName);
    CommonUI::SetAlpha(IconSprite, 1);
    // The same icon may have served as the demon power's mark, which leaves the fill transparent,
    // or have faded out.
    CommonUI::SetAlpha(FillSprite, 1);
    // A fade still under way would go on lowering the alphas just restored.
    hideRoutine.StopAndClear();
    RestartRoutine(timerRoutine, TimerRoutine());
}

void GameMonsterStatusBarEffectIcon::SetDebuffIcon(const std::string& spriteName) {
    CommonUI::SetCustomColor(BgSprite, CustomColorType::DARK_RED);
    ResourceManager::SetSprite(IconSprite, ResourceType::ATLAS_PUBLIC, spriteName);
    CommonUI::SetAlpha(IconSprite, 1);
    // The mark has no running time, so the timer's fill is made transparent.
    CommonUI::SetAlpha(FillSprite, 0);
}

void GameMonsterStatusBarEffectIcon::Hide() {
    if (ActiveInHierarchy()) {
        // Stopping the timer also means that its callback isn't called, so a hidden icon doesn't
        // rebuild the row.
        timerRoutine.StopAndClear();
        RestartRoutine(hideRoutine, HideRoutine());
    }
}

Routine GameMonsterStatusBarEffectIcon::TimerRoutine() {
    const float total = EffectData.TotalTime;
    for (float remaining = EffectData.RemainTime; remaining > 0;) {
        remaining = std::max(remaining - Time::DeltaTime(), 0.0f);
        // The fill grows from 0 to 1 as the time runs out: with 3.5 of 10 seconds left it stands
        // at 0.65. A total of 0 would divide by zero, so the fill is drawn whole instead.
        FillImageTr->SetLocalScale({1, total > 0 ? 1 - remaining / total : 1, 1});
        // The row is rebuilt a frame later, once the monster has let go of the effect too.
        co_await NextFrame();
    }
    // Works on a copy, because the callback rebuilds the row, and SetIcon may then replace
    // onFinish while it is still being called.
    if (const auto finish = onFinish) {
        finish();
    }
}

// Only the alphas change here; unlike the gauge's fade, this leaves the node active.
Routine GameMonsterStatusBarEffectIcon::HideRoutine() {
    for (float elapsed = 0; elapsed < HIDE_SECONDS;) {
        elapsed = std::min(elapsed + Time::DeltaTime(), HIDE_SECONDS);
        const float alpha = EasingCurve::EaseOutCirc(1, 0, elapsed / HIDE_SECONDS);
        CommonUI::SetAlpha(BgSprite, alpha);
        CommonUI::SetAlpha(IconSprite, alpha);
        CommonUI::SetAlpha(FillSprite, alpha);
        co_await NextFrame();
    }
    hideRoutine.Clear();
}

void GameMonsterStatusBar::Bind(Bindings& b) {
    Component::Bind(b);
    b("HpBar", HpBar);
    b("CastingBar", CastingBar);
    b.Optional("EffectIconList", EffectIconList);
}

void GameMonsterStatusBar::Init(const std::vector<ember::EffectData>& monsterEffects) {
    HpBar->Init();
    CastingBar->Init();
    // Only the address is kept, so the monster's list has to outlive its use here. It must be set
    // before UpdateEffectIcon, which reads it. Until the first Init the pointer leads to the empty
    // noEffects.
    effectList = &monsterEffects;
    soulSkillType = NO_SOUL_SKILL;
    UpdateEffectIcon();
}

void GameMonsterStatusBar::Hide() {
    HpBar->Hide();
    CastingBar->Hide();
    for (const Ref<GameMonsterStatusBarEffectIcon>& icon : EffectIconList) {
        if (icon) {
            icon->Hide();
        }
    }
    // Forgotten so that a later rebuild doesn't bring the mark back.
    soulSkillType = NO_SOUL_SKILL;
}

void GameMonsterStatusBar::UpdateEffectIcon() {
    std::vector<ember::EffectData> running;
    // Ended effects are left out and the rest move up: remaining times of 3, 0 and 5 fill the
    // first two icons.
    std::ranges::copy_if(*effectList, std::back_inserter(running),
                         [](const ember::EffectData& each) { return each.RemainTime != 0; });
    for (size_t slot = 0; slot < EffectIconList.size(); ++slot) {
        GameMonsterStatusBarEffectIcon* icon = EffectIconList[slot];
        if (!icon) {
            continue;
        }
        if (slot < running.size()) {
            icon->SetActive(true);
            // The callback holds a Ref and tests it, so a timer that ends after the bar is gone
            // does nothing.
            icon->SetIcon(running[slot], [bar = Ref<GameMonsterStatusBar>(this)] {
                if (bar) {
                    bar->UpdateEffectIcon();
                }
            });
        } else if (icon->ActiveSelf()) {
            icon->SetActive(false);
        }
    }
    // The loop has just switched off the slots past the running effects, the mark's included, so
    // the mark is put back last.
    UpdateDemonPowerIcon(static_cast<vantel::SoulSkillType>(soulSkillType));
}

void GameMonsterStatusBar::UpdateDemonPowerIcon(vantel::SoulSkillType type) {
    // Stored before the early return, so that the next rebuild asks again, by when a slot may be
    // free.
    soulSkillType = static_cast<int>(type);
    const GameMonster* monster = GetNode().GetComponentInParent<GameMonster>();
    // Counts the whole list, ended effects included. It is never less than the number of running
    // ones, so the mark can't cover a running effect's icon; when the row is full, the mark isn't
    // shown.
    const size_t slot = effectList->size();
    if (slot >= EffectIconList.size() || !EffectIconList[slot]) {
        return;
    }
    GameMonsterStatusBarEffectIcon& icon = *EffectIconList[slot];
    if (type == vantel::SoulSkillType::SoulPunishment && monster && monster->StackCount > 0) {
        icon.SetActive(true);
        icon.SetDebuffIcon(PUNISH_ICON);
    } else if (icon.ActiveSelf()) {
        // The slot after the effects holds only this mark: spent stacks take it off at once.
        icon.SetActive(false);
    }
}

}  // namespace ember
