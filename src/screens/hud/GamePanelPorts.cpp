/*
 * Passes the fight's display requests on to the game panel and to a few widgets beside it. Most
 * functions go through WithPanel, which looks the panel up for each call and drops the request
 * when there is none. The skill labels are spawned for each use and do not need the panel. No
 * state is kept here; the auto-start timer is the one request that hands over work for later, a
 * callback that shows the run's results.
 */
#include "battle/GameManager.h"
#include "battle/ports/BattleHud.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/hud/UISkillUseIcon.h"
#include "screens/hud/UITrainingMissionInfo.h"
#include "screens/hud/UIViewController.h"
#include "screens/notices/UINoticeUserPower.h"
#include "ui/notices/UINoticeManager.h"

// What the fight asks of the game panel. Without a panel, as in a fight with no drawing, nothing is shown.

namespace ember::BattleHud {

namespace {

template <class Call>
void WithPanel(Call call) {
    // The call is made before WithPanel returns, so the callers' captures by reference stay valid.
    if (UIGamePanel* panel = UIGamePanel::Find()) {
        call(*panel);
    }
}

}  // namespace

void InitNoticePower() {
    // Inactive nodes are searched too, so a notice that is still hidden gets its Init.
    if (UINoticeUserPower* notice = Node::FindComponent<UINoticeUserPower>(Inactive::INCLUDE)) {
        notice->Init();
    }
}

void ShowGamePanel() {
    WithPanel([](UIGamePanel& panel) { panel.Show(); });
    // The view controller is looked up apart from the panel, so it is initialised even when no
    // panel exists.
    if (UIViewController* views = UIViewController::Find()) {
        views->InitViewController();
    }
}

void UncoverFight() {
    // Unlike the search in InitNoticePower, this one does not ask for inactive nodes.
    UIMainTabView* tabs = Node::FindComponent<UIMainTabView>();
    if (!tabs) {
        return;
    }
    // The default view and the empty one leave the fight in sight.
    const MainTabType open = tabs->CurTabType();
    if (open != MainTabType::NONE && open != MainTabType::EMPTY) {
        // The tab already open is sent its own click, as a second tap on it would do.
        tabs->OnTabBtnClick(open);
    }
}

void SetStageUI(int64_t stageId) {
    WithPanel([&](UIGamePanel& panel) { panel.SetUI(stageId); });
}

void SetBlack() {
    WithPanel([](UIGamePanel& panel) { panel.SetBlack(); });
}

void FadeIn(float seconds) {
    WithPanel([&](UIGamePanel& panel) { panel.FadeIn(seconds); });
}

void FadeOut(float seconds) {
    WithPanel([&](UIGamePanel& panel) { panel.FadeOut(seconds); });
}

void SetStageBtn(bool isShown) {
    WithPanel([&](UIGamePanel& panel) { panel.SetStageBtn(isShown); });
}

void ShowStartStageText() {
    WithPanel([](UIGamePanel& panel) { panel.ShowStartStageText(); });
}

void ShowTrainingMissionBar() {
    WithPanel([](UIGamePanel& panel) { panel.TrainingMissionBar().Show(); });
}

void ShowEnterWaitNotice(const std::string& text) {
    // This goes to the notice manager, so it does not depend on a panel.
    UINoticeManager::ShowEnterWaitNotice(text);
}

void SetPlayerGaugeBar(double curHp, double maxHp) {
    WithPanel([&](UIGamePanel& panel) { panel.SetPlayerGaugeBar(curHp, maxHp); });
}

void FillPlayerGaugeBar(float ratio, float seconds) {
    // The panel takes delay, seconds and ratio, while this function takes the ratio first. The
    // delay is fixed at 0, so a ratio of 0.5 over 2 seconds is passed on as 0, 2, 0.5.
    WithPanel([&](UIGamePanel& panel) { panel.FillPlayerGaugeBar(0, seconds, ratio); });
}

void ShowPlayerGaugeBarEffect() {
    WithPanel([](UIGamePanel& panel) { panel.ShowPlayerGaugeBarEffect(); });
}

void SetMonsterGaugeBar(double current, double total) {
    WithPanel([&](UIGamePanel& panel) { panel.SetMonsterGaugeBar(current, total); });
}

void ShowMonsterGaugeBarEffect() {
    WithPanel([](UIGamePanel& panel) { panel.ShowMonsterGaugeBarEffect(); });
}

void ShakeMonsterGaugeBar(float power, float seconds, int count) {
    WithPanel([&](UIGamePanel& panel) { panel.ShakeMonsterGaugeBar(power, seconds, count); });
}

void FillMonsterGaugeBar(float delay, float seconds, float ratio) {
    WithPanel([&](UIGamePanel& panel) { panel.FillMonsterGaugeBar(delay, seconds, ratio); });
}

void SetRaidComboText(int combo) {
    WithPanel([&](UIGamePanel& panel) { panel.SetRaidComboText(combo); });
}

void ShowRaidGauge() {
    WithPanel([](UIGamePanel& panel) { panel.ShowRaidGauge(); });
}

void InitPlayerGaugeBar(double curHp, double maxHp) {
    WithPanel([&](UIGamePanel& panel) { panel.InitPlayerGaugeBar(curHp, maxHp); });
}

void InitMonsterGaugeBar(double curHp, double maxHp) {
    // This overload has no monster to give and passes null. The one below hands on the address of
    // its monster, which must stay alive for as long as the panel uses it.
    WithPanel([&](UIGamePanel& panel) { panel.InitMonsterGaugeBar(curHp, maxHp, nullptr); });
}

void InitMonsterGaugeBar(double curHp, double maxHp, GameMonster& monster) {
    WithPanel([&](UIGamePanel& panel) { panel.InitMonsterGaugeBar(curHp, maxHp, &monster); });
}

void InitMonsterGroggyGaugeBar(double curCount, double maxCount) {
    WithPanel([&](UIGamePanel& panel) { panel.InitMonsterGroggyGaugeBar(curCount, maxCount); });
}

void SetMonsterGroggyGaugeBar(double curCount, double maxCount) {
    WithPanel([&](UIGamePanel& panel) { panel.SetMonsterGroggyGaugeBar(curCount, maxCount); });
}

void ShowMonsterGroggyGaugeBarEffect() {
    WithPanel([](UIGamePanel& panel) { panel.ShowMonsterGroggyGaugeBarEffect(); });
}

void SetMonsterGroggyGaugeBarColor(CustomColorType type) {
    WithPanel([&](UIGamePanel& panel) { panel.SetMonsterGroggyGaugeBarColor(type); });
}

void SetActiveRaidDamageText(bool active) {
    WithPanel([&](UIGamePanel& panel) { panel.SetActiveRaidDamageText(active); });
}

void SetDamageTextValue(double damage) {
    WithPanel([&](UIGamePanel& panel) { panel.SetDamageTextValue(damage); });
}

void SetEventDungeonScoreTextValue(double score) {
    WithPanel([&](UIGamePanel& panel) { panel.SetEventDungeonScoreTextValue(score); });
}

void ShowSkillUseIcon(int effectType, Vector3 position) {
    // Spawn may return no label, and the skill then goes unmarked. The other skill functions make
    // the same test.
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetUI(effectType, position);
    }
}

void ShowSoulSkillUseIcon(int soulId, const vantel::SoulSkillData& row, Vector3 position) {
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetSoulSkillUI(soulId, row, position);
    }
}

void ShowBeastDemonSkillUseIcon(int beastDemonId, const vantel::SoulSkillData& row, Vector3 position) {
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetBeastDemonSkillUI(beastDemonId, row, position);
    }
}

void ShowWingSkillUseIcon(int wingId, const vantel::SoulSkillData& row, Vector3 position) {
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetWingSkillUI(wingId, row, position);
    }
}

void ShowEgoSkillUseIcon(int egoId, const vantel::SoulSkillData& row, Vector3 position) {
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetEgoSkillUI(egoId, row, position);
    }
}

void ShowEgoSkillUseIcon(int egoId, const std::string& skillName, Vector3 position) {
    // This overload serves callers that have a skill's name instead of a SoulSkillData row; the
    // type of the second argument picks between the two.
    if (UISkillUseIcon* label = UISkillUseIcon::Spawn()) {
        label->SetEgoSkillUI(egoId, skillName, position);
    }
}

void ShowAutoStartTimer(const std::map<int64_t, Decimal>& pickedUp) {
    WithPanel([&](UIGamePanel& panel) {
        // Stopping repeat play during the timer ends the run as any other: with its results.
        const int64_t stageId = panel.CurStageId();
        // The stage and the play time are both read when the timer is asked for, so neither a
        // later stage change nor the seconds spent waiting alter the reported run.
        const auto playTimeTick = static_cast<int64_t>(GameManager::Instance().GamePlayTimeTick);
        // The inner lambda can run after this function has returned, so it copies the stage, the
        // time and the whole map; a reference to pickedUp could dangle by then. The outer lambda
        // runs at once and can use references.
        panel.ShowAutoStartTimer(pickedUp, [stageId, playTimeTick, pickedUp] {
            ShowResultPopup(stageId, true, playTimeTick, pickedUp);
        });
    });
}

}  // namespace ember::BattleHud
