/*
 * Shows a running fight and keeps its clocks. SetUI resets the display and fills it from the user
 * and enemy snapshots of GameManager; the debuff icons and the skip button are switched on by
 * separate calls after it. From then on Update derives the time, the speed step and the right to
 * skip from the remaining ticks, and advances the cooldowns and effects of both snapshots. Buff
 * icons arrive by event instead, and the fades share one routine slot so that they replace one
 * another.
 */
#include "screens/pvp/UIPVPPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/GameManager.h"
#include "battle/GameState.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/damage/PlayerUserDamage.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "core/camera/CameraHandler.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/models/arena/Arena.h"
#include "player/models/battle_field/BattleFieldFight.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/ports/Invasion.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/effects/PlayerEffectRules.h"
#include "player/rules/skills/SkillCooldownRules.h"
#include "screens/ad_buffs/UIBuffEffectInfoPopup.h"
#include "screens/hud/StageCover.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/hud/UIEffectIcon.h"
#include "screens/hud/UIGaugeBarDefault.h"
#include "screens/hud/UIMainTabView.h"
#include "screens/pvp/UIPVPHpLine.h"
#include "screens/pvp/UIPVPSkillSlot.h"
#include "screens/pvp/UIPVPStart.h"
#include "session/QXVantelManager.h"
#include "session/covenant/CovenantCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ArenaRows.h"
#include "tables/shared/FlagBattleRows.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/ThemeContentsType.h"
#include "ui/controls/UIButton.h"
#include "ui/events/UIEventManager.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId SPEED_TEXT{12260};
constexpr TextId SKIP_TEXT{12231};
/// The seconds left before the fight may be skipped, on the skip button itself.
constexpr TextId SKIP_IN_TEXT{945016};
constexpr TextId TOO_EARLY_TO_SKIP_TEXT{12216};
constexpr TextId NOT_BEGUN_TEXT{10755};
/// The clock's seconds come from a float count of ticks, a little over or under the whole second.
constexpr float ROUNDING_SLACK = 1e-3f;

const vantel::PvpConstData& PvpConst() {
    return *SharedData().pvpConstData;
}

EnemyInfoManager& SnapshotOf(bool isEnemy) {
    GameManager& game = GameManager::Instance();
    return isEnemy ? game.EnemyData() : game.UserData();
}

// The tick count falls as the fight goes on: 150,000,000 ticks are 15 seconds left.
float RemainingSeconds() {
    return GameManager::Instance().GamePlayTimeTick / UIPVPPanel::TICKS_PER_SECOND;
}

/// Rounded up, so that the skip's label never reads 0s while the fight cannot yet be skipped.
int SecondsToWait(float wait) {
    // A wait of 2.0004 gives ceil(1.9994) = 2, where plain rounding up would give 3. A wait of
    // exactly 0 still cannot be skipped, because the skip needs more than skipSeconds, so the
    // lower bound makes it read 1.
    return std::max(1, static_cast<int>(std::ceil(wait - ROUNDING_SLACK)));
}

/// A content applies a damage decrease to a side when its factor there is not the neutral 1.
bool HasDamageDecrease(bool isEnemy) {
    return CommonGame::GetContentDebuffValue(GameManager::Instance().CurStageId(),
                                             CommonGame::ContentDebuffType::DECREASE_DAMAGE, isEnemy,
                                             false) != 1;
}

const BattleFieldFlagBattleStatus& FlagBattleStatus() {
    // The world fight is taken when it is flagged as a flag battle; otherwise the other one is
    // read, whether or not it is flagged.
    const bool isWorld = BattleFieldFightOf(true).IsFlagBattle;
    return BattleFieldFightOf(isWorld).FlagBattleStatus;
}

struct DebuffCounts {
    int user = 0;
    int enemy = 0;
};

// The user's count comes first and the enemy's second. In the flag battle and the labyrinth the
// user takes the attacker's count and the enemy the defender's. These counts are cut to the
// table's caps, so 7 with a cap of 5 becomes 5, while the covenant counts pass through uncapped. A
// content without a case gives 0 and 0, for which ShowDebuff shows nothing.
DebuffCounts DebuffCountsOf(ThemeContentsType type) {
    const vantel::BattleFieldFlagConstData& caps = *SharedData().battleFieldFlagConstData;
    switch (type) {
        case ThemeContentsType::CovenantofBlood: {
            const CovenantCalls& covenant = QXVantelManager::Instance().Of<CovenantCalls>();
            return {covenant.MyCovenantCount(), covenant.OpponentCovenantCount()};
        }
        case ThemeContentsType::FlagBattle: {
            const BattleFieldFlagBattleStatus& status = FlagBattleStatus();
            return {std::min(status.attackerDebuffCount, caps.maxAttackerDebuffCount),
                    std::min(status.defenderDebuffCount, caps.maxDefenderDebuffCount)};
        }
        case ThemeContentsType::DEMONTOWN_INVADE_BATTLE:
            // Only the enemy side can carry a debuff here, and it is held to the defender's cap
            // although the status names the invader.
            return {0, std::min(InvadeDefenseBattleStatus().invaderDebuffCount, caps.maxDefenderDebuffCount)};
        case ThemeContentsType::DEMONTOWN_LABYRINTH_BATTLE: {
            const DemonTownGateBattleStatus& status = GateBattleStatus();
            return {std::min(status.attackerDebuffCount, caps.maxAttackerDebuffCount),
                    std::min(status.defenderDebuffCount, caps.maxDefenderDebuffCount)};
        }
        default:
            return {};
    }
}

template <class Slots>
void HideAll(const Slots& slots) {
    for (const auto& slot : slots) {
        slot->SetActive(false);
    }
}

}  // namespace

REGISTER_COMPONENT(UIPVPPanel);

void UIPVPPanel::Bind(Bindings& b) {
    SingletonObject::Bind(b);
    b("PVPStart", pvpStart);
    b("fightGround", fightGround);
    b("fightCeiling", fightCeiling);
    b("_fadingImage", _fadingImage);
    b("_startStageNameText", _startStageNameText);
    b("_textTime", _textTime);
    b("_textUserName", _textUserName);
    b("_textEnemyName", _textEnemyName);
    b("_textSpeed", _textSpeed);
    b("_leftHPGauge", _leftHPGauge);
    b("_rightHPGauge", _rightHPGauge);
    b("_leftPvpHpLine", _leftPvpHpLine);
    b("_rightPvpHpLine", _rightPvpHpLine);
    b("_userSkills", _userSkills);
    b("_enemySkills", _enemySkills);
    b("_userBuffs", _userBuffs);
    b("_enemyBuffs", _enemyBuffs);
    b("_userObjects", _userObjects);
    b("_enemyObjects", _enemyObjects);
    b("_leftCharacterIcon", _leftCharacterIcon);
    b("_rightCharacterIcon", _rightCharacterIcon);
    b("_uIButtonSkip", _uIButtonSkip);
    b("_textSkipButton", _textSkipButton);
    b("_goSpeed", _goSpeed);
    b("_goDebuff", _goDebuff);
    b("_userDeBuffs", _userDeBuffs);
    b("_enemyDeBuffs", _enemyDeBuffs);
    b.Handler("OnSurrenderBtnClick", &UIPVPPanel::OnSurrenderBtnClick);
}

double UIPVPPanel::logBase() {
    return PvpConst().logBase;
}

double UIPVPPanel::powBase() {
    return PvpConst().powBase;
}

double UIPVPPanel::increaseBase() {
    return PvpConst().damageIncrease;
}

bool UIPVPPanel::DebuffBeforeCalculation() {
    return SharedData().battleFieldFlagConstData->debuffBeforeCalculation;
}

int UIPVPPanel::limitTime() {
    return PvpConst().pvpLimitedTimeSeconds;
}

// This list and TimeScales are read by the same index, so both have to choose by the same IsArena
// flag.
const std::vector<float>& UIPVPPanel::CheckedSeconds() {
    return Player::Arena::IsArena.Get() ? SharedData().arenaConstData->checkedSeconds
                                        : PvpConst().checkedSeconds;
}

const std::vector<float>& UIPVPPanel::TimeScales() {
    return Player::Arena::IsArena.Get() ? SharedData().arenaConstData->timeScales : PvpConst().timeScales;
}

void UIPVPPanel::OnEnable() {
    // Paired with the removal in OnDisable, so that the event list does not keep calling a panel
    // that is disabled.
    UIEventManager::Register(UIEventType::EVENT_UPDATE_PLAYER_EFFECT, this,
                             &UIPVPPanel::OnUpdatePlayerEffect);
}

void UIPVPPanel::OnDisable() {
    UIEventManager::UnregisterAll(this);
}

void UIPVPPanel::SetUI() {
    // The MENU tab is clicked only when another tab is open, and a scene without tabs is accepted.
    if (UIMainTabView* tabs = Node::FindComponent<UIMainTabView>();
        tabs && tabs->CurTabType() != MainTabType::MENU) {
        tabs->OnTabBtnClick(MainTabType::MENU);
    }
    _textTime->SetText("");
    // Without this reset a second fight would begin with the steps of the first one already used
    // up.
    speedIndex = 0;
    _goSpeed->SetActive(false);
    // Surrender is refused until UpdateSkipButton has seen enough time pass. The button itself
    // stays hidden until SetActiveSkipButton(true) is called.
    _canSkip = false;
    SetActiveSkipButton(false);

    EnemyInfoManager& user = SnapshotOf(false);
    EnemyInfoManager& enemy = SnapshotOf(true);
    _leftCharacterIcon->SetUI(user.Character().GetAppearanceType(), nullptr);
    _rightCharacterIcon->SetUI(enemy.Character().GetAppearanceType(), nullptr);
    _textUserName->SetText(user.Account().GetUserName());
    _textEnemyName->SetText(enemy.Account().GetUserName());

    // Pointers into the snapshots, not copies, so they must not be used after a snapshot drops its
    // slots. Calling SetUI for the next fight replaces them.
    userEquippedSkills = &user.Skills().GetEquippedSkills();
    enemyEquippedSkills = &enemy.Skills().GetEquippedSkills();
    for (const Ref<Node>& area : _userObjects) {
        area->SetActive(PvpConst().userSkillEnable);
    }
    for (const Ref<Node>& area : _enemyObjects) {
        area->SetActive(PvpConst().enemySkillEnable);
    }
    SetSkills(_userSkills, *userEquippedSkills, false);
    SetSkills(_enemySkills, *enemyEquippedSkills, true);

    HideAll(_userBuffs);
    HideAll(_enemyBuffs);
    // The debuff icons are cleared here too, which is why SetDebuffUI belongs after this method.
    HideAll(_userDeBuffs);
    HideAll(_enemyDeBuffs);
}

void UIPVPPanel::SetSkills(const std::vector<Ref<UIPVPSkillSlot>>& slots, const SkillRules::Slots& skills,
                           bool isEnemy) {
    // Hiding everything first covers the slots past the end of the skills as well as the empty
    // entries. A skill keeps its own index: with entries at 0 and 2, slot 1 stays hidden and
    // nothing moves up.
    HideAll(slots);
    const size_t shown = std::min(slots.size(), skills.size());
    for (size_t i = 0; i < shown; ++i) {
        if (const UserEquippedSkillInfo* entry = skills[i]) {
            slots[i]->SetActive(true);
            slots[i]->SetUI(static_cast<int>(i), entry->SkillId, isEnemy);
        }
    }
}

void UIPVPPanel::FrameFight(CameraHandler& camera, bool isShown) {
    // The comparison keeps a repeated call with isShown true from saving the fight's own ground as
    // the main one, after which the main view could not be restored.
    if (isShown && camera.ResolutionRt != fightGround) {
        mainGround = std::exchange(camera.ResolutionRt, fightGround);
        mainCeiling = std::exchange(camera.CeilingRt, fightCeiling);
    } else if (!isShown && mainGround) {
        camera.ResolutionRt = std::exchange(mainGround, nullptr);
        camera.CeilingRt = std::exchange(mainCeiling, nullptr);
    }
    // Runs even when nothing was swapped, so the offset is worked out again on each call.
    camera.RefreshResolutionOffset();
}

void UIPVPPanel::SetActiveSkipButton(bool active) {
    _uIButtonSkip->SetActive(active);
}

void UIPVPPanel::SetDebuffUI(ThemeContentsType contentsType) {
    // This node stays hidden for every content; what SetDebuffUI may show are the icons of the two
    // sides.
    _goDebuff->SetActive(false);
    const DebuffCounts counts = DebuffCountsOf(contentsType);
    ShowDebuff(_userDeBuffs, counts.user, false);
    ShowDebuff(_enemyDeBuffs, counts.enemy, true);
}

void UIPVPPanel::ShowDebuff(const std::vector<Ref<UIDebuffIcon>>& icons, int count, bool isEnemy) {
    // A count alone is not enough: the stage must also have a damage factor other than 1 for that
    // side. These checks come before front(), which is undefined on an empty vector.
    if (icons.empty() || count < 1 || !HasDamageDecrease(isEnemy)) {
        return;
    }
    // One icon carries the whole count, so 3 debuffs show as a single icon given the number 3. The
    // icon is not hidden here when a check fails; that is left to SetUI.
    icons.front()->SetActive(true);
    icons.front()->SetUI(static_cast<int>(CommonGame::ContentDebuffType::DECREASE_DAMAGE), count, nullptr);
}

void UIPVPPanel::InitPlayerGaugeBar(double curHp, double maxHp, double barrier, bool isEnemy) {
    (isEnemy ? _rightHPGauge : _leftHPGauge)->SetUI(curHp, maxHp, barrier);
}

void UIPVPPanel::UpdateHpText() {
    _leftHPGauge->UpdateGaugeText();
    _rightHPGauge->UpdateGaugeText();
}

void UIPVPPanel::InitPlayerHpLine(double myHP, double enemyHP) {
    _leftPvpHpLine->SetUI(myHP);
    _rightPvpHpLine->SetUI(enemyHP);
}

void UIPVPPanel::FillPlayerGaugeBar(float delay, float time, float ratio) {
    switch (GameManager::Instance().CurPVPState()) {
        case PVPState::USER_WIN:
            _rightHPGauge->FillGauge(delay, time, ratio);
            break;
        case PVPState::ENEMY_WIN:
            _leftHPGauge->FillGauge(delay, time, ratio);
            break;
        // With no winner yet there is no losing side, so both gauges keep what they show.
        case PVPState::NONE:
            break;
    }
}

void UIPVPPanel::FadeIn(float time) {
    RestartRoutine(fadeInOutRoutine, StageCover::Fade(_fadingImage, true, time));
}

void UIPVPPanel::FadeOut(float time) {
    RestartRoutine(fadeInOutRoutine, StageCover::Fade(_fadingImage, false, time));
}

void UIPVPPanel::SetBlack() {
    StageCover::SetBlack(*_fadingImage);
    // A fade still under way would go on changing the image and lift the black again.
    fadeInOutRoutine.StopAndClear();
}

void UIPVPPanel::ShowStartStageText(int64_t stageId) {
    RestartRoutine(startStageTextRoutine, StartStageTextRoutine(stageId));
}

Routine UIPVPPanel::StartStageTextRoutine(int64_t stageId) {
    // When no stage name is shown the routine ends here, leaving any running fade alone and
    // starting none.
    if (!StageCover::ShowStageName(*_startStageNameText, *_fadingImage, stageId)) {
        co_return;
    }
    // Stops an earlier fade from changing the shared image while the name stands. The fade that
    // follows goes into fadeInOutRoutine and not into this routine's own slot, so starting it does
    // not restart the routine it is called from.
    fadeInOutRoutine.StopAndClear();
    co_await WaitSeconds(StageCover::NAME_SECONDS);
    FadeOut(StageCover::NAME_FADE_SECONDS);
}

void UIPVPPanel::Update() {
    const GameState state = GameManager::Instance().CurState();
    // The time, speed and skip are refreshed in these states only, whereas the clocks below
    // advance on every update whatever the state.
    if (state == GameState::ROUNDING || state == GameState::GAME_OVER || state == GameState::WAITING) {
        UpdateTimeAndSpeed();
        UpdateSkipButton();
    }
    UpdateClocks();
}

void UIPVPPanel::UpdateTimeAndSpeed() {
    // The cast drops the fraction, so 14.6 seconds left read as 14. The elapsed time is taken from
    // that whole number: with a limit of 60 it counts as 46, not 45.4, and a speed step can
    // therefore come up to a second before its exact time.
    const auto remaining = static_cast<int>(RemainingSeconds());
    _textTime->SetText(std::to_string(remaining));
    const int elapsed = limitTime() - remaining;
    const std::vector<float>& checked = CheckedSeconds();
    const std::vector<float>& scales = TimeScales();
    const int steps = static_cast<int>(checked.size());
    if (steps > 0) {
        // speedIndex is the next step to take and ends at `steps`, one past the last. The clamp
        // keeps the read of checked[i] in range then, and the test speedIndex < steps stops the
        // last step from being applied again. With checked seconds of 10 and 20, scales[0] is set
        // at 10, scales[1] at 20, and nothing after that. An update takes one step at most, so
        // overdue steps follow one by one.
        const int i = std::clamp(speedIndex, 0, steps - 1);
        if (checked[i] <= static_cast<float>(elapsed) && speedIndex < steps &&
            static_cast<size_t>(i) < scales.size()) {
            Time::SetTimeScale(scales[i]);
            ++speedIndex;
        }
    }
    // Read back from Time and not from the list, so the label also follows a scale that was set
    // elsewhere. It is shown only above normal speed.
    const float scale = Time::TimeScale();
    _goSpeed->SetActive(scale > 1);
    _textSpeed->SetText(Localization::Dev(SPEED_TEXT, scale));
}

void UIPVPPanel::UpdateSkipButton() {
    // Uses the exact remaining time, unlike the clock's whole seconds. With skipSeconds at 10 and
    // 7.4 elapsed, 2.6 are left and the label says 3.
    const float elapsed = static_cast<float>(limitTime()) - RemainingSeconds();
    const int skipSeconds = PvpConst().skipSeconds;
    _canSkip = elapsed > static_cast<float>(skipSeconds);
    _uIButtonSkip->DoClick(_canSkip);
    _textSkipButton->SetText(
        _canSkip ? Localization::Dev(SKIP_TEXT)
                 : Localization::Dev(SKIP_IN_TEXT, SecondsToWait(static_cast<float>(skipSeconds) - elapsed)));
}

void UIPVPPanel::UpdateClocks() {
    GameManager& game = GameManager::Instance();
    EnemyInfoManager& user = game.UserData();
    EnemyInfoManager& enemy = game.EnemyData();
    // A side whose fighter does not exist gets default effects, so its cooldowns are still
    // updated.
    const auto effectsOf = [](const Ref<GamePlayerUser>& fighter) {
        return fighter ? fighter->CooldownEffects() : CompanionCooldownEffects{};
    };
    // Each side's companions speed its own skills and may slow the other side's.
    user.SkillCooldowns().UpdateSkillCooltime(effectsOf(game.UserPlayer), effectsOf(game.EnemyPlayer));
    // The side's own effects come first and the opponent's second, so the arguments are the mirror
    // of the user's call; swapping them would give each side the other's companions.
    enemy.SkillCooldowns().UpdateSkillCooltime(effectsOf(game.EnemyPlayer), effectsOf(game.UserPlayer));
    user.Effects().UpdatePlayerEffectTime();
    enemy.Effects().UpdatePlayerEffectTime();
    user.Effects().UpdatePlayerEffectCoolTime();
    enemy.Effects().UpdatePlayerEffectCoolTime();
}

void UIPVPPanel::OnSurrenderBtnClick() {
    // Holds the value from the last UpdateSkipButton, so the answer here agrees with the label on
    // the button.
    if (!_canSkip) {
        UINoticeManager::ShowDefaultNotice(TOO_EARLY_TO_SKIP_TEXT);
        return;
    }
    GameManager& game = GameManager::Instance();
    // A refusal here ends the click without a notice from this method.
    if (!game.Stages().CanStartStage(true)) {
        return;
    }
    // Only a fight in ROUNDING is skipped. In any other state, the two others in which the button
    // is refreshed included, the player gets the notice below.
    if (game.CurState() == GameState::ROUNDING) {
        game.Selection().SkipGame();
        return;
    }
    UINoticeManager::ShowDefaultNotice(NOT_BEGUN_TEXT);
}

void UIPVPPanel::OnUpdatePlayerEffect(const UpdatePlayerEffectEventData& eventData) {
    const std::vector<EffectData>& effects = eventData.EffectList;
    // The side is read from the first entry, so an empty list cannot name one and both rows stay
    // as they are.
    if (effects.empty()) {
        return;
    }
    // The first effect decides the row for the whole list, so a list must hold the effects of one
    // side only.
    const std::vector<Ref<UIEffectIcon>>& icons = effects.front().IsEnemy ? _enemyBuffs : _userBuffs;
    HideAll(icons);
    // Effects beyond the number of icons are not shown; 12 effects on 10 icons leave out the last
    // two.
    const size_t shown = std::min(icons.size(), effects.size());
    for (size_t i = 0; i < shown; ++i) {
        icons[i]->SetActive(true);
        icons[i]->SetBattleUI(effects[i], nullptr);
    }
}

}  // namespace ember
