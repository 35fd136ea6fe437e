/*
 * Draws a boss's hit points in one of two ways: as a stack of bars in changing colours with a
 * count, through Init and SetUI, or as one bar through the single-bar methods. An Init variant has
 * to come first, since it sets the name and the hit points per bar and stops running routines.
 * Both ways end by remembering the values and the bar index and starting the flash. Update
 * meanwhile draws the follow image towards the front one frame by frame, and FillGauge can replay
 * the filling from empty with the remembered values.
 */
#include "screens/hud/UIBossRaidGaugeBar.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "battle/actors/GameMonster.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/StageRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr float FOLLOW_LEAD = 0.01f;
constexpr float FOLLOW_EMPTY = 0.02f;
constexpr float FOLLOW_RATE = 0.05f;
constexpr float FLASH_SECONDS = 0.1f;
constexpr const char* BAR_SPRITE = "ui_gauge_bar_continuous_{0}";
// One form while the count runs up and after, grouped: a full raid boss stands at millions of bars.
constexpr const char* BAR_COUNT = "x{0:N0}";
constexpr const char* LEVEL_NAME = "Lv.{0} {1}";
constexpr TextId WAVE_NAME_TEXT{917016};
// The single bar shows the second colour over the first.
constexpr int SINGLE_BAR_INDEX = 1;

/// The bar index of a stack: how many bars, the last perhaps in part, the hit points fill.
int BarIndexOf(double curHp, double unit) {
    const double bars = std::ceil(curHp / unit);
    // A unit of 0 gives infinity or NaN; clamp would let NaN through, and casting NaN to int is
    // undefined.
    if (!std::isfinite(bars)) {
        return INT_MIN;
    }
    // A boss's hit points over a tiny bar come to more bars than an int holds.
    return static_cast<int>(std::clamp(bars, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void Show(Image& image, bool shown) {
    if (image.ActiveSelf() != shown) {
        image.SetActive(shown);
    }
}

std::string MonsterName(const MonsterInfoData& row) {
    return Localization::Dev(row.Name);
}

/// The guild boss's level can exceed the levels that the server lists, and reads as the last of them.
int GuildBossLevel(const GameMonster& monster) {
    const auto levels = static_cast<int>(SharedData().guildDungeonLevelData.size());
    return std::min(monster.MonsterLevel, levels);
}

}  // namespace

REGISTER_COMPONENT(UIBossRaidGaugeBar);

void UIBossRaidGaugeBar::Bind(Bindings& b) {
    Component::Bind(b);
    b("BossNameText", BossNameText);
    b("BackImage", BackImage);
    b("FrontImage", FrontImage);
    b("FrontFollowImage", FrontFollowImage);
    b("FrontEffectImage", FrontEffectImage);
    b("HpBarCountText", HpBarCountText);
}

void UIBossRaidGaugeBar::OnCreate() {
    rt = &RectTransform::Of(GetNode());
    // The resting place is read once. Shakes start from it and return to it, so a move of the bar
    // made elsewhere is undone by the next shake.
    originalAnchorPos = rt->AnchoredPosition();
}

void UIBossRaidGaugeBar::OnDisable() {
    FrontEffectImage->SetActive(false);
}

void UIBossRaidGaugeBar::Update() {
    // Each frame closes 5% of the gap to a point just past the front's edge: with the front at 0.5
    // and the follow image at 1, the target is 0.51 and the next fill 0.9755.
    float target = FrontImage->FillAmount() + FOLLOW_LEAD;
    const float follow = FrontFollowImage->FillAmount();
    // Over an empty front the lead would hold the follow image at 0.01 for good, so once it is
    // down to 0.02 the target becomes 0.
    if (target == FOLLOW_LEAD && follow <= FOLLOW_EMPTY) {
        target = 0;
    }
    FrontFollowImage->SetFillAmount(EasingCurve::GetValue(EaseType::Linear, follow, target, FOLLOW_RATE));
}

void UIBossRaidGaugeBar::InitName(int64_t monsterId, NameForm form) {
    if (monsterId < 1) {
        BossNameText->SetActive(false);
        return;
    }
    BossNameText->SetActive(true);
    const MonsterInfoData* row = TableManager::MonsterInfoTable().TryGetValue(monsterId);
    if (!row) {
        return;
    }
    const GameMonster* monster = gameMonster.Get();
    // The level and the wave come from the live monster; without one, the plain name below is
    // used.
    if (form == NameForm::LEVEL && monster) {
        BossNameText->SetText(Format(LEVEL_NAME, GuildBossLevel(*monster), MonsterName(*row)));
    } else if (form == NameForm::WAVE && monster) {
        BossNameText->SetText(Localization::Dev(WAVE_NAME_TEXT, monster->WaveLevel, MonsterName(*row)));
    } else {
        BossNameText->SetText(MonsterName(*row));
    }
}

void UIBossRaidGaugeBar::StopRoutines() {
    FrontEffectImage->SetActive(false);
    effectRoutine.StopAndClear();
    shakeRoutine.StopAndClear();
    fillGaugeRoutine.StopAndClear();
}

void UIBossRaidGaugeBar::Init(int64_t monsterId, double curHp, double maxHp) {
    // SetUI divides by this, so it is set first.
    unitHpValuePerGaugeBar = maxHp / BOSS_RAID_HP_PER_BAR_DIVISOR;
    InitName(monsterId, NameForm::NAME);
    // The stop has to precede SetUI, whose new flash it would otherwise end.
    StopRoutines();
    SetUI(curHp, maxHp);
}

void UIBossRaidGaugeBar::SetUI(double curHp, double maxHp) {
    // While hidden nothing is drawn or remembered; the next call while shown catches up.
    if (!ActiveInHierarchy()) {
        return;
    }
    // With 100 hit points a bar, 250 give index 3: the front is half full and the back takes the
    // colour of bar 2. At 190 the index is 2 and the front's fill 0.9.
    const int barIndex = BarIndexOf(curHp, unitHpValuePerGaugeBar);
    SetHpbarSprite(*FrontImage, barIndex);
    SetHpbarSprite(*FrontFollowImage, barIndex);
    SetHpbarSprite(*BackImage, barIndex - 1);
    FrontImage->SetFillAmount(
        static_cast<float>(std::fmod(curHp, unitHpValuePerGaugeBar) / unitHpValuePerGaugeBar));
    Show(*BackImage, barIndex - 1 >= 1);
    // A new front bar starts its follow image from full, so that it trails down over this bar's
    // loss and not from where the last one had stopped.
    if (barIndex != frontHpBarIndex) {
        FrontFollowImage->SetFillAmount(1);
        BackImage->SetFillAmount(1);
    }
    HpBarCountText->SetText(Format(BAR_COUNT, barIndex));
    frontHpBarIndex = barIndex;
    lastCurHp = curHp;
    lastMaxHp = maxHp;
    RestartRoutine(effectRoutine, EffectRoutine());
}

void UIBossRaidGaugeBar::InitSingleBar(int64_t monsterId, GameMonster* monster, double curHp, double maxHp,
                                       NameForm form) {
    // Stored before InitName, which reads the level or wave from it. The name is set here too
    // because SetSingleBar returns early while the bar is hidden.
    gameMonster = monster;
    unitHpValuePerGaugeBar = 1;
    InitName(monsterId, form);
    StopRoutines();
    SetSingleBar(curHp, maxHp, form);
}

void UIBossRaidGaugeBar::Init(int64_t monsterId, GameMonster* monster, double curHp, double maxHp) {
    InitSingleBar(monsterId, monster, curHp, maxHp, NameForm::LEVEL);
}

void UIBossRaidGaugeBar::SetGuildBossUI(double curHp, double maxHp) {
    SetSingleBar(curHp, maxHp, NameForm::LEVEL);
}

void UIBossRaidGaugeBar::InitBattleField(int64_t monsterId, GameMonster* monster, double curHp,
                                         double maxHp) {
    InitSingleBar(monsterId, monster, curHp, maxHp, NameForm::WAVE);
}

void UIBossRaidGaugeBar::SetBattleFieldUI(double curHp, double maxHp) {
    SetSingleBar(curHp, maxHp, NameForm::WAVE);
}

void UIBossRaidGaugeBar::InitEventDungeon(int64_t monsterId, GameMonster* monster, double curHp,
                                          double maxHp) {
    InitSingleBar(monsterId, monster, curHp, maxHp, NameForm::WAVE);
}

void UIBossRaidGaugeBar::SetEventDungeonUI(double curHp, double maxHp) {
    SetSingleBar(curHp, maxHp, NameForm::WAVE);
}

void UIBossRaidGaugeBar::SetSingleBar(double curHp, double maxHp, NameForm form) {
    if (!ActiveInHierarchy()) {
        return;
    }
    SetHpbarSprite(*FrontImage, SINGLE_BAR_INDEX);
    SetHpbarSprite(*FrontFollowImage, SINGLE_BAR_INDEX);
    SetHpbarSprite(*BackImage, SINGLE_BAR_INDEX - 1);
    FrontImage->SetFillAmount(static_cast<float>(curHp / maxHp));
    Show(*BackImage, false);
    // After a stack at another index the follow image starts full; from then on the index stays 1
    // and the image trails on between updates.
    if (frontHpBarIndex != SINGLE_BAR_INDEX) {
        FrontFollowImage->SetFillAmount(1);
        BackImage->SetFillAmount(1);
    }
    if (const GameMonster* monster = gameMonster.Get()) {
        // The name is built again on each update, so that a changed level or wave of the monster
        // shows.
        InitName(monster->MonsterId, form);
    }
    lastCurHp = curHp;
    lastMaxHp = maxHp;
    frontHpBarIndex = SINGLE_BAR_INDEX;
    RestartRoutine(effectRoutine, EffectRoutine());
}

void UIBossRaidGaugeBar::SetHpbarSprite(Image& image, int barIndex) {
    const int colour = barIndex % BAR_COLOURS;
    // A negative remainder, which a negative index can give, keeps the sprite as it is. Index 0
    // takes the sprite numbered 1.
    if (colour < 0) {
        return;
    }
    const std::string name = Format(BAR_SPRITE, colour + 1);
    // Compares names first, so an update within the same bar fetches no sprite.
    if (!image.GetSprite() || image.GetSprite().Name() != name) {
        image.SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, name));
    }
}

void UIBossRaidGaugeBar::ShowEffect() {
    RestartRoutine(effectRoutine, EffectRoutine());
}

void UIBossRaidGaugeBar::Shake(float power, float time, int shakeCount) {
    RestartRoutine(shakeRoutine, ShakeRoutine(power, time, shakeCount));
}

void UIBossRaidGaugeBar::FillGauge(float delay, float time, float fillAmount) {
    RestartRoutine(fillGaugeRoutine, FillGaugeRoutine(delay, time, fillAmount));
}

Routine UIBossRaidGaugeBar::EffectRoutine() {
    Image& flash = *FrontEffectImage;
    // Alpha goes back to 1 because a flash restarted midway left it lower.
    Color color = flash.GetColor();
    color.a = 1;
    flash.SetColor(color);
    flash.SetActive(true);
    for (float timer = 0; timer < FLASH_SECONDS;) {
        timer = std::min(timer + Time::DeltaTime(), FLASH_SECONDS);
        flash.SetFillAmount(frontHpBarIndex < 0 ? FrontImage->FillAmount() : 1);
        color.a = EasingCurve::GetValue(EaseType::EaseInCirc, 1, 0, timer / FLASH_SECONDS);
        flash.SetColor(color);
        co_await NextFrame();
    }
    flash.SetActive(false);
}

Routine UIBossRaidGaugeBar::ShakeRoutine(float power, float time, int shakeCount) {
    // With a time of 0.4 and 4 shakes, one offset follows every 0.1 seconds: plus, minus, plus,
    // minus the power on both axes.
    const float interval = time / static_cast<float>(shakeCount);
    rt->SetAnchoredPosition(originalAnchorPos);
    float timer = 0;
    for (int steps = 0; steps < shakeCount;) {
        timer += Time::DeltaTime();
        if (timer >= interval) {
            ++steps;
            // Dropping the remainder allows one step a frame at most, so slow frames make the
            // shake last longer than its time.
            timer = 0;
            const float sign = steps % 2 == 1 ? 1.f : -1.f;
            rt->SetAnchoredPosition(originalAnchorPos + Vector2{1, 1} * (power * sign));
        }
        co_await NextFrame();
    }
    rt->SetAnchoredPosition(originalAnchorPos);
}

Routine UIBossRaidGaugeBar::FillGaugeRoutine(float delay, float time, float fillAmount) {
    FrontEffectImage->SetActive(false);
    HpBarCountText->SetActive(false);
    co_await WaitSeconds(delay);
    HpBarCountText->SetActive(true);
    for (float timer = 0;;) {
        timer = std::min(timer + Time::DeltaTime(), time);
        // A time of 0 takes the full share at once and ends in the first pass.
        const float share = time > 0 ? timer / time : 1;
        const float fill = fillAmount * share;
        lastCurHp = lastMaxHp * fill;
        FrontImage->SetFillAmount(fill);
        BackImage->SetFillAmount(fill);
        if (!gameMonster) {
            // The count runs up with the bar: index 40 at half the time shows 20. With a monster
            // set, the text is left alone.
            HpBarCountText->SetText(Format(BAR_COUNT, static_cast<int>(share * frontHpBarIndex)));
        }
        if (timer >= time) {
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace ember
