#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"
#include "engine/base/TextId.h"
#include "tables/types/ThemeContentsType.h"

// What the fight asks of the HUD, the camera and the battle screens above it.

namespace ember {

class GameMonster;
class Node;
enum class CustomColorType;
namespace vantel {
struct GuildRaidRewardUnitDto;
struct SoulSkillData;
}  // namespace vantel

/// The number that rises over a fighter.
enum class DamageFontType {
    NORMAL_DAMAGE = 0,
    CRITICAL_DAMAGE = 1,
    DOUBLE_DAMAGE = 2,
    NORMAL_HEAL = 3,
    DOUBLE_CRITICAL_DAMAGE = 4
};

namespace BattleHud {

/// The toast of a change of battle power starts listening.
void InitNoticePower();

// The game panel.
void ShowGamePanel();
/// Closes the main screen's open tab, which would stand over a content's fight.
void UncoverFight();
void SetStageUI(int64_t stageId);
void SetBlack();
void FadeIn(float seconds);
void FadeOut(float seconds);
void SetStageBtn(bool isShown);
void ShowStartStageText();
void ShowTrainingMissionBar();
void HideBossBanner();
void SetPlayerGaugeBar(double curHp, double maxHp);
void FillPlayerGaugeBar(float ratio, float seconds);
void ShowPlayerGaugeBarEffect();
void SetMonsterGaugeBar(double current, double total);
void ShowMonsterGaugeBarEffect();
void ShakeMonsterGaugeBar(float power, float seconds, int count);
void FillMonsterGaugeBar(float delay, float seconds, float ratio);
void SetRaidComboText(int combo);
/// The label of a skill or effect that took hold, at a world position.
void ShowSkillUseIcon(int effectType, Vector3 position);
/// The label of a soul's skill that fired, at a world position.
void ShowSoulSkillUseIcon(int soulId, const vantel::SoulSkillData& row, Vector3 position);
void ShowBeastDemonSkillUseIcon(int beastDemonId, const vantel::SoulSkillData& row, Vector3 position);
void ShowWingSkillUseIcon(int wingId, const vantel::SoulSkillData& row, Vector3 position);
void ShowEgoSkillUseIcon(int egoId, const vantel::SoulSkillData& row, Vector3 position);
/// The announcement with another name than the skill's.
void ShowEgoSkillUseIcon(int egoId, const std::string& skillName, Vector3 position);

// The raid bosses' gauges and score, which their entrance shows.
void ShowRaidGauge();
void InitPlayerGaugeBar(double curHp, double maxHp);
void InitMonsterGaugeBar(double curHp, double maxHp);
/// The gauge of a boss whose name it shows with the boss's level.
void InitMonsterGaugeBar(double curHp, double maxHp, GameMonster& monster);
void InitMonsterGroggyGaugeBar(double curCount, double maxCount);
void SetMonsterGroggyGaugeBar(double curCount, double maxCount);
void ShowMonsterGroggyGaugeBarEffect();
void SetMonsterGroggyGaugeBarColor(CustomColorType type);
void SetActiveRaidDamageText(bool active);
void SetDamageTextValue(double damage);
/// The event dungeon's score, under its own title, where the raids show their damage.
void SetEventDungeonScoreTextValue(double score);
/// Repeat auto play: the timer before the next run, whose cancel opens the results.
void ShowAutoStartTimer(const std::map<int64_t, Decimal>& pickedUp);

// The results and banners.
void HideResultPopup();
bool IsResultPopupShown();
void ShowResultPopup(int64_t stageId, bool isCleared, int64_t playTimeTick,
                     const std::map<int64_t, Decimal>& pickedUp);
void ShowBossStart(int64_t monsterId);
/// The boss raid's result, which takes or forgoes the reward of the score.
void ShowBossRaidResultPopup(int64_t stageId, double score);
/// Shows the guild raid's result with the rewards that the server granted; false when there is no popup.
bool ShowGuildBossRaidResultPopup(int64_t stageId, double score,
                                  std::vector<vantel::GuildRaidRewardUnitDto> rewards);
void AddDropItemAlarm(int64_t itemId, Decimal count, Vector3 position);
void ClearDropItemAlarm();
void ShowEnterWaitNotice(const std::string& text);
/// The special mission offered after a lost fight.
void ShowSpeicalMissionPopUp();
/// The dungeon strip for the stage being entered.
void ShowDungeonView(int64_t stageId);
void HideDungeonView();
void CloseBattleFieldConfirmPopup();
/// The battle field fight's own view, with the stop countdown that runs while the fight is paused.
void ShowBattleFieldView();
void HideBattleFieldView();
void HideBattleFieldStopTimer();
/// The pause has used up its countdown: the fight is given up.
bool IsBattleFieldStopTimerOut();
/// The fight's score, bonus, time and place; false when there is no popup.
bool ShowBattleFieldResultPopup(bool isWorld, int64_t stageId, double updatedScore, int consumedSeconds,
                                double addedScore);
void OpenBattleFieldPanel(bool isOpen, bool isDetail);
void OpenWorldBattleFieldPanel(bool isOpen, bool isDetail);
/// The live score over the fight, which also moves the live ranking.
void SetBattleFieldScore(double score);
void SetActiveBattleFieldRanking(bool active);
/// Empties the live ranking of the last fight and places the player at a score of 0.
void ResetBattleFieldRanking(bool isWorld);
/// Opens the soul tower's dungeon panel, when it can be had.
void PushSoulTowerDungeonPanel();

// The screens that read what the title scene loaded, each refreshed when it can be had.
/// The summon events, from the server, unless the server has locked them.
void CheckSummonEvent();
void CheckSeasonPass();
/// The world battle field's icon in the battle field selection.
void SetUIWorldBattleFieldIcon();

// Numbers, effects and sounds over the fight.
/// A target stacks its numbers, each new one pushing the older ones up.
void ShowDamage(DamageFontType type, double value, Vector3 position, Node* target = nullptr);
void ShowText(TextId text, Vector3 position, Node* target = nullptr);
void AddFx(const std::string& fxName, Vector3 position, bool isMirrored);
void PlaySoundEffect(const std::string& name, float delay, float volume);
void PlayMusic(const std::string& name);

// The camera.
void ShakeCamera(float power, float seconds, int count);
void SetOrthographicSize(float size);
void TweenOrthographicSize(float size, float seconds);
void FollowPlayer(Vector3 addedOffset);
void TweenAddedOffset(Vector3 from, Vector3 to, float seconds);
/// World x of the right edge of the screen, a tenth of its width beyond.
float ScreenRangeRightX();

// The fights between players.
double PvpIncreaseBase();
double PvpPowBase();
bool DebuffBeforeCalculation();
void InitPvpGaugeBar(double curHp, double maxHp, double barrier, bool isEnemy);
void SetPVPUI(bool isShown);
/// The fight HUD for both sides: their hit-point lines, skills, handicaps and a black cover.
void SetUpPvpHud(double userHp, double enemyHp, ThemeContentsType type);
/// The versus intro; `onClose` runs once when it ends, at once without a HUD.
void ShowPvpIntro(std::function<void()> onClose);
void FadeOutPvpHud(float seconds);
void ShowPvpStartStageText(int64_t stageId);
void SetPvpSkipButton(bool isShown);
void FillPvpGaugeBar(bool isEnemy, float delay, float seconds, float ratio);
void ShowPvpResultPopup(bool isSurrender, ThemeContentsType type);
/// The camera follows one fighter.
void FollowFighter(Node& fighter, Vector3 addedOffset);

}  // namespace BattleHud
}  // namespace ember
