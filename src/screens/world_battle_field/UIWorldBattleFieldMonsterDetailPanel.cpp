/*
 * Fits the battle field's monster detail to the world's monsters by overriding the steps in which
 * the two differ. Open picks the monster and hands it to the panel, and the overrides read it back
 * through WorldCache. Season figures come from the last status, which may not exist yet.
 * PreEnterRoutine is the way into a fight: it asks the server first and touches screens, preset
 * and stage only once the start is granted.
 */
#include "screens/world_battle_field/UIWorldBattleFieldMonsterDetailPanel.h"

#include "battle/GameManager.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/battle_field/BattleField.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/stages/StageStartRules.h"
#include "screens/battle_field/BattleFieldFightScreens.h"
#include "screens/world_battle_field/UIWorldBattleFieldRankingListPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"
#include "tables/StageKinds.h"
#include "tables/shared/ContentsOpenType.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId CONTENTS_NAME_TEXT{15495};
constexpr TextId START_REFUSED_TEXT{11808};
constexpr TextId STOP_TIMER_TEXT{21444};
/// A world that holds no season yet.
constexpr int NO_GROUP = -1;

const WorldBattleField::StatusCache* Status() {
    // This may be null, and the callers fall back on plain values: group -1, no attempts left and
    // 0 playable seconds.
    return WorldBattleField::LastStatusCache->get();
}

int GroupId() {
    const WorldBattleField::StatusCache* status = Status();
    return status ? status->GroupId() : NO_GROUP;
}

Task<> WaitForStage() {
    // The callback is empty because only the wait is wanted; what follows is written after the
    // co_await.
    return GameManager::Instance().Stages().ExecuteWhenStageReadyAsync(Localization::Dev(CONTENTS_NAME_TEXT),
                                                                       [] {});
}

}  // namespace

REGISTER_COMPONENT(UIWorldBattleFieldMonsterDetailPanel);

void UIWorldBattleFieldMonsterDetailPanel::Open(std::shared_ptr<WorldMonsterCache> cache, bool isRecord) {
    const Ref<UIWorldBattleFieldMonsterDetailPanel> panel =
        UIManagedPanel::Get<UIWorldBattleFieldMonsterDetailPanel>();
    // Without a panel or a monster nothing changes, the remembered current monster included.
    if (!panel || !cache) {
        return;
    }
    // A fight keeps the monster it began on: its finish, ranking and result are that monster's.
    if (!*WorldBattleField::IsWorldBattleField) {
        *WorldBattleField::CurrentMonsterCache = cache;
    }
    // The pointer is moved only here, after the assignment above has taken its copy.
    panel->Show(std::move(cache), isRecord);
}

std::shared_ptr<UIWorldBattleFieldMonsterDetailPanel::WorldMonsterCache>
UIWorldBattleFieldMonsterDetailPanel::WorldCache() const {
    // The cast is not checked at run time. It holds because Open accepts nothing but a world
    // monster, so `_cache` must not be filled with any other kind.
    return std::static_pointer_cast<WorldMonsterCache>(_cache);
}

void UIWorldBattleFieldMonsterDetailPanel::FetchPopups() {
    // Any of these may come back null, so the click handlers test a popup before they use it.
    _uIWorldBattleFieldRewardInfoPopup = UIManagedPanel::Get<UIWorldBattleFieldRewardInfoPopup>();
    _uIWorldBattleFieldShockTroopRewardInfoPopup =
        UIManagedPanel::Get<UIWorldBattleFieldShockTroopRewardInfoPopup>();
    _uIWorldBattleFieldRankingListPopup = UIManagedPanel::Get<UIWorldBattleFieldRankingListPopup>();
}

void UIWorldBattleFieldMonsterDetailPanel::OnClickReward() {
    // A boss leads to the shock troop's rewards and any other monster to the plain reward popup.
    // If the matching popup is missing, the click does nothing and the other one is not tried.
    if (_cache->IsBoss()) {
        if (_uIWorldBattleFieldShockTroopRewardInfoPopup) {
            _uIWorldBattleFieldShockTroopRewardInfoPopup->Open(WorldCache());
        }
    } else if (_uIWorldBattleFieldRewardInfoPopup) {
        _uIWorldBattleFieldRewardInfoPopup->Open(WorldCache());
    }
}

void UIWorldBattleFieldMonsterDetailPanel::OnClickRanking() {
    if (_uIWorldBattleFieldRankingListPopup) {
        PushPanel(*_uIWorldBattleFieldRankingListPopup);
    }
}

bool UIWorldBattleFieldMonsterDetailPanel::CheckIsAttackableWithToast(bool& needClose, bool isNotice) const {
    // `needClose` is passed on by reference, so the monster's own check sets the caller's
    // variable.
    return WorldCache()->CheckIsAttackableWithToast(needClose, isNotice);
}

int UIWorldBattleFieldMonsterDetailPanel::LeftCount() const {
    const WorldBattleField::StatusCache* status = Status();
    return status ? status->LeftCount() : 0;
}

int UIWorldBattleFieldMonsterDetailPanel::DailyPlayableSeconds() const {
    const WorldBattleField::StatusCache* status = Status();
    return status ? status->DailyPlayableSeconds() : 0;
}

void UIWorldBattleFieldMonsterDetailPanel::ReloadMap(int region) const {
    // The result is not waited for, so a caller can't take the region as loaded on return. Without
    // a status the group passed is -1.
    WorldBattleField::TryOpenWorldBattleFieldAsync(GroupId(), region, nullptr);
}

int UIWorldBattleFieldMonsterDetailPanel::CurrentRegion() const {
    return *WorldBattleField::CurrentRegion;
}

Task<> UIWorldBattleFieldMonsterDetailPanel::PreEnterRoutine() {
    co_await WaitForStage();
    // The local pointer keeps this monster for the whole routine, even if the panel is given
    // another one during a wait.
    const std::shared_ptr<WorldMonsterCache> cache = WorldCache();
    // The lock is taken after the first wait and lives as long as the coroutine's scope, so both
    // the refusal and the normal end release it.
    const InputLock lock(true);
    const vantel::ResponseGetWorldBattleFieldStatus answer =
        co_await WorldBattleField::AsyncWorldBattleFieldBattleStart(cache->Id());
    // A refusal ends here with a notice, before the timer, the end panel flag or the preset has
    // been touched.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(START_REFUSED_TEXT);
        co_return;
    }
    BattleFieldFightScreens::ShowStopTimer(BattleField::PauseSeconds(), STOP_TIMER_TEXT,
                                           &UIBattleFieldMonsterDetailPanel::OnStopTimerTimeOut);
    // Set before the stage starts, so the result popup brings back the world map on this monster's detail.
    GameManager::Instance().EndPanelOn = true;
    // The stage is found through the battle field's own region type, so the world's region ids
    // have to match the values of that enum.
    const int64_t stageId =
        CommonGame::GetBattleFieldStageIdByBattleFieldType(static_cast<BattleFieldType>(cache->RegionId()));
    // The world battle field's fights keep their loadout in the same content preset as the battle field's.
    co_await SwitchToContentPreset();
    // The stage is waited for a second time, because it may have become busy again during the
    // server call and the preset switch.
    co_await WaitForStage();
    UserInfoManager::Instance().StageStarts().StartGuildBossRaid(stageId, false);
    UserInfoManager::Instance().Flags().AddIsShowContentsOpenPopup(ContentsOpenType::WORLD_BATTLEFIELD);
}

}  // namespace ember
