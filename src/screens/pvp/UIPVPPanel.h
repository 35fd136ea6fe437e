#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/scene/Routine.h"
#include "player/rules/skills/SkillRules.h"
#include "ui/events/EventData.h"

namespace ember {

class CameraHandler;
class Image;
class RectTransform;
class Text;
class UIButton;
class UICharacterIcon;
class UIDebuffIcon;
class UIEffectIcon;
class UIGaugeBarDefault;
class UIPVPHpLine;
class UIPVPSkillSlot;
class UIPVPStart;
enum class ThemeContentsType;

/// The display of every fight of one player's snapshot against another's: both names, portraits and gauges
/// with their marks, the skills and their cooldowns, buffs and handicaps, the time and speed, and the skip
/// that gives the fight up. While it is shown it also runs both snapshots' clocks and raises the game speed
/// in steps. The game flow drives it; it is never pushed on the panel stack.
class UIPVPPanel : public SingletonObject<UIPVPPanel> {
public:
    static constexpr float TICKS_PER_SECOND = 10'000'000;

    // The constants of these fights, read from the shared tables on each call.
    static double logBase();
    static double powBase();
    static double increaseBase();
    static bool DebuffBeforeCalculation();
    static int limitTime();

    /// Resets and fills the display for a new fight.
    void SetUI();
    void SetActiveSkipButton(bool active);
    void SetDebuffUI(ThemeContentsType contentsType);
    void InitPlayerGaugeBar(double curHp, double maxHp, double barrier, bool isEnemy);
    void UpdateHpText();
    void InitPlayerHpLine(double myHP, double enemyHP);
    /// Fills the gauge of the side that just lost, when a side has won.
    void FillPlayerGaugeBar(float delay, float time, float ratio);

    void FadeIn(float time);
    void FadeOut(float time);
    void SetBlack();
    void ShowStartStageText(int64_t stageId);

    void OnSurrenderBtnClick();
    void OnUpdatePlayerEffect(const UpdatePlayerEffectEventData& eventData);

    /// While the display covers the screen, the camera frames the fighters on its ground and under its top
    /// row; then on the main view's again.
    void FrameFight(CameraHandler& camera, bool isShown);

    UIPVPStart& PVPStart() const { return *pvpStart; }
    bool CanSkip() const { return _canSkip; }

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The speed steps of an arena fight, or of the others.
    static const std::vector<float>& CheckedSeconds();
    static const std::vector<float>& TimeScales();
    static void SetSkills(const std::vector<Ref<UIPVPSkillSlot>>& slots, const SkillRules::Slots& skills,
                          bool isEnemy);
    void ShowDebuff(const std::vector<Ref<UIDebuffIcon>>& icons, int count, bool isEnemy);
    void UpdateTimeAndSpeed();
    void UpdateSkipButton();
    void UpdateClocks();
    Routine StartStageTextRoutine(int64_t stageId);

    Ref<UIPVPStart> pvpStart;
    Ref<RectTransform> fightGround;
    Ref<RectTransform> fightCeiling;
    Ref<RectTransform> mainGround;
    Ref<RectTransform> mainCeiling;
    Ref<Image> _fadingImage;
    Ref<Text> _startStageNameText;
    Ref<Text> _textTime;
    Ref<Text> _textUserName;
    Ref<Text> _textEnemyName;
    Ref<Text> _textSpeed;
    Ref<UIGaugeBarDefault> _leftHPGauge;
    Ref<UIGaugeBarDefault> _rightHPGauge;
    Ref<UIPVPHpLine> _leftPvpHpLine;
    Ref<UIPVPHpLine> _rightPvpHpLine;
    std::vector<Ref<UIPVPSkillSlot>> _userSkills;
    std::vector<Ref<UIPVPSkillSlot>> _enemySkills;
    std::vector<Ref<UIEffectIcon>> _userBuffs;
    std::vector<Ref<UIEffectIcon>> _enemyBuffs;
    std::vector<Ref<Node>> _userObjects;
    std::vector<Ref<Node>> _enemyObjects;
    Ref<UICharacterIcon> _leftCharacterIcon;
    Ref<UICharacterIcon> _rightCharacterIcon;
    Ref<UIButton> _uIButtonSkip;
    Ref<Text> _textSkipButton;
    Ref<Node> _goSpeed;
    Ref<Node> _goDebuff;
    std::vector<Ref<UIDebuffIcon>> _userDeBuffs;
    std::vector<Ref<UIDebuffIcon>> _enemyDeBuffs;

    // The snapshots' own slots, which their cooldowns count down in.
    const SkillRules::Slots* userEquippedSkills = nullptr;
    const SkillRules::Slots* enemyEquippedSkills = nullptr;
    RoutineSlot fadeInOutRoutine;
    RoutineSlot startStageTextRoutine;
    bool _canSkip = false;
    int speedIndex = 0;
};

}  // namespace ember
