#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/events/EffectData.h"

namespace ember {

namespace vantel {
enum class SoulSkillType;
}

class SpriteRenderer;

/// One gauge over a monster: its hit points or its casting. It shows with its first value, flashes on each
/// change and fades out when hidden.
class GameMonsterGaugeBar : public Component {
public:
    static constexpr float FLASH_SECONDS = 0.1f;
    static constexpr float HIDE_SECONDS = 0.5f;

    void Init();
    void SetEffectImage(bool active);
    void SetGaugeBar(double current, double maximum);
    void Hide();
    bool IsShown() const;
    float FillRatio() const;

    void Bind(Bindings& b) override;

    Ref<SpriteRenderer> HpBarBack;
    Ref<SpriteRenderer> HpBarBack2;
    Ref<SpriteRenderer> HpBarFront;
    Ref<Node> HpBarFrontTr;
    Ref<SpriteRenderer> HpBarEffect;

private:
    Routine UpdateGaugeRoutine();
    Routine HideRoutine();
    void SetBackAlpha(float alpha);

    RoutineSlot updateGaugeRoutine;
    RoutineSlot hideRoutine;
    double curValue = 0;
    double maxValue = 0;
};

/// One effect on a monster, with a timer that drains as the effect runs out.
class GameMonsterStatusBarEffectIcon : public Component {
public:
    static constexpr float HIDE_SECONDS = 0.5f;

    void SetIcon(const ember::EffectData& effect, std::function<void()> finish);
    void SetDebuffIcon(const std::string& spriteName);
    void Hide();

    void Bind(Bindings& b) override;

    Ref<SpriteRenderer> BgSprite;
    Ref<SpriteRenderer> IconSprite;
    Ref<SpriteRenderer> FillSprite;
    Ref<Node> FillImageTr;
    ember::EffectData EffectData;

private:
    Routine TimerRoutine();
    Routine HideRoutine();

    RoutineSlot timerRoutine;
    RoutineSlot hideRoutine;
    std::function<void()> onFinish;
};

/// The bar above a monster: hit points, casting, and a row of icons for the effects on it.
class GameMonsterStatusBar : public Component {
public:
    /// The icon of the demon power that stacks on monsters.
    static constexpr const char* PUNISH_ICON = "qx_ui_icon_punish";

    /// Keeps the monster's own list of effects, which it reads at each rebuild.
    void Init(const std::vector<ember::EffectData>& monsterEffects);
    void Hide();
    void UpdateEffectIcon();
    void UpdateDemonPowerIcon(vantel::SoulSkillType type);

    void Bind(Bindings& b) override;

    Ref<GameMonsterGaugeBar> HpBar;
    Ref<GameMonsterGaugeBar> CastingBar;
    std::vector<Ref<GameMonsterStatusBarEffectIcon>> EffectIconList;

private:
    static constexpr int NO_SOUL_SKILL = -1;

    const std::vector<ember::EffectData>* effectList = &noEffects;
    std::vector<ember::EffectData> noEffects;
    int soulSkillType = NO_SOUL_SKILL;
};

}  // namespace ember
