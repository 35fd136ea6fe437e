#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ember {

class GameMonster;
class Image;
class RectTransform;
class Text;

/// The big hit-point gauge of a boss in the boss raid, the guild boss raid, the battle field and the event
/// dungeon. A boss raid's boss shows as a stack of coloured bars with their count, each bar worth the same;
/// the others show one bar, with the boss's level or wave before its name. A trailing bar follows the front
/// one down, and every change flashes.
class UIBossRaidGaugeBar : public Component {
public:
    /// Hit points worth one bar of a boss raid's stack.
    static constexpr double BOSS_RAID_HP_PER_BAR_DIVISOR = 5'000'000;
    static constexpr int BAR_COLOURS = 10;

    /// Boss raid.
    void Init(int64_t monsterId, double curHp, double maxHp);
    void SetUI(double curHp, double maxHp);
    /// Guild boss raid.
    void Init(int64_t monsterId, GameMonster* monster, double curHp, double maxHp);
    void SetGuildBossUI(double curHp, double maxHp);
    void InitBattleField(int64_t monsterId, GameMonster* monster, double curHp, double maxHp);
    void SetBattleFieldUI(double curHp, double maxHp);
    void InitEventDungeon(int64_t monsterId, GameMonster* monster, double curHp, double maxHp);
    void SetEventDungeonUI(double curHp, double maxHp);

    /// Ten colours go round and round the stack; a negative index keeps the sprite.
    static void SetHpbarSprite(Image& image, int barIndex);
    void ShowEffect();
    void Shake(float power, float time, int shakeCount);
    void FillGauge(float delay, float time, float fillAmount);

    int FrontHpBarIndex() const { return frontHpBarIndex; }
    double UnitHpValuePerGaugeBar() const { return unitHpValuePerGaugeBar; }

    void Bind(Bindings& b) override;

    Ref<Text> BossNameText;
    Ref<Image> BackImage;
    Ref<Image> FrontImage;
    Ref<Image> FrontFollowImage;
    Ref<Image> FrontEffectImage;
    Ref<Text> HpBarCountText;

private:
    /// The name line of the single-bar forms: "Lv." for the guild boss, "Wave." for the others.
    enum class NameForm {
        NAME,
        LEVEL,
        WAVE
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    void InitName(int64_t monsterId, NameForm form);
    void StopRoutines();
    void InitSingleBar(int64_t monsterId, GameMonster* monster, double curHp, double maxHp, NameForm form);
    void SetSingleBar(double curHp, double maxHp, NameForm form);

    Routine EffectRoutine();
    Routine ShakeRoutine(float power, float time, int shakeCount);
    Routine FillGaugeRoutine(float delay, float time, float fillAmount);

    int frontHpBarIndex = 0;
    double unitHpValuePerGaugeBar = 1;
    RectTransform* rt = nullptr;
    Vector2 originalAnchorPos;
    RoutineSlot effectRoutine;
    RoutineSlot shakeRoutine;
    RoutineSlot fillGaugeRoutine;
    double lastCurHp = 0;
    double lastMaxHp = 0;
    Ref<GameMonster> gameMonster;
};

}  // namespace ember
