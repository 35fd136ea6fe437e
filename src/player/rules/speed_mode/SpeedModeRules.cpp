/*
 * Keeps a count of uses and a store of seconds in the player's sub data, and turns them into the
 * speed the game runs at. StartSpeedMode raises the count and refills the seconds,
 * UpdateRemainSpeedModeTime drains them, and GetGameSpeed gives the faster speed while some are
 * left and the current stage allows it. The setters save at once, while the drain only changes the
 * record in memory. Reads go through getters that correct bad stored values, so other methods
 * needn't check the raw fields.
 */
#include "player/rules/speed_mode/SpeedModeRules.h"

#include "engine/async/Time.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/stages/StageFlowServices.h"
#include "player/rules/stages/StageRules.h"
#include "player/services/PassBuffServices.h"
#include "tables/StageKinds.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/shared/PassRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr float NORMAL_SPEED = 1;

// Contents not listed here run at normal speed, so a new kind of content has to be added before it
// can run faster.
bool RunsFaster(ThemeContentsType type) {
    using enum ThemeContentsType;
    switch (type) {
        case ADVENTURE:
        case SIEGE:
        case THEME_BOSS:
        case GOLD_DUNGEON:
        case MATERIAL_DUNGEON:
        case DARK_TOWER:
        case DRAGON_DUNGEON:
        case MIDDLE_BOSS:
        case RUNE_DUNGEON:
        case EXP_DUNGEON:
        case ORDEAL_DUNGEON:
        case SoulTower:
        case EgoDungeon:
        case FINAL_TOWER:
            return true;
        default:
            return false;
    }
}

}  // namespace

SpeedModeRules& PlayerState::SpeedMode() {
    return Rule<SpeedModeRules>();
}

void SpeedModeRules::SetRemainSpeedModeTime(float remainSpeedModeTime) {
    records.userSubDataInfo.RemainSpeedModeTime = remainSpeedModeTime;
    services.Save(LocalSaveDataType::SUB_DATA);
}

void SpeedModeRules::UpdateRemainSpeedModeTime() {
    // By the clock, whatever the frame rate; a frame after the game stood still brings no more than the
    // scaled clock takes of it.
    const auto frameSeconds =
        static_cast<float>(std::min<double>(Time::UnscaledDeltaTime(), Time::MAX_FRAME_SECONDS));
    // Read through the getter, so an oversized stored value is cut to one use before the frame is
    // taken off. With 0.01 s left and a frame of 0.016 s the result is 0, not -0.006.
    const float remaining = GetRemainSpeedModeTime();
    records.userSubDataInfo.RemainSpeedModeTime =
        remaining > 0 ? std::max(remaining - frameSeconds, 0.0f) : 0;
}

float SpeedModeRules::GetRemainSpeedModeTime() const {
    // The save may hold anything: not a number is none, and no more is left than one use gives.
    const float remaining = records.userSubDataInfo.RemainSpeedModeTime;
    // Negated because a comparison with NaN is false: `remaining <= 0` would let NaN through.
    if (!(remaining > 0)) {
        return 0;
    }
    const auto mostOfAUse = static_cast<float>(std::max(SharedData().seasonPassConstData->speedModeTime, 0));
    return std::min(remaining, mostOfAUse);
}

void SpeedModeRules::SetSpeedModePlayCount(int count) {
    records.userSubDataInfo.SpeedModePlayCount = count;
    services.Save(LocalSaveDataType::SUB_DATA);
}

int SpeedModeRules::GetSpeedModePlayCount() const {
    return std::max(records.userSubDataInfo.SpeedModePlayCount, 0);
}

void SpeedModeRules::InitSpeedModePlasyCount() {
    SetSpeedModePlayCount(0);
}

bool SpeedModeRules::CanSpeedMode() const {
    // Without rows for the current stage the answer is no, before the stage kind is read.
    const auto rows = CommonGame::FindStageRows(services.Of<StageFlowServices>().CurrentStageId());
    return rows && RunsFaster(rows->ContentsType()) &&
           state.Stages().GetLastAdventureStageId() >= SharedData().seasonPassConstData->speedModeMinStageId;
}

float SpeedModeRules::GetGameSpeed() const {
    const bool isFaster = CanSpeedMode() && GetRemainSpeedModeTime() > 0;
    return isFaster ? SharedData().seasonPassConstData->speedValue : NORMAL_SPEED;
}

}  // namespace ember

namespace ember {

float SpeedModeRules::GetSpeedModeMaxCount() const {
    const float passUses = services.Of<PassBuffServices>().GetSeasonPassBuffValue(
        vantel::SeasonPassType::Special, vantel::BuffType::SPEEDMODE_COUNT_UP);
    return passUses + static_cast<float>(SharedData().seasonPassConstData->maxPlayCount);
}

// With 3 uses from the table, 2 from the pass and 4 used, 1 is left; if the pass bonus drops to 0,
// 3 - 4 is held at 0.
float SpeedModeRules::GetSpeedModeRemainCount() const {
    return std::max(0.f, GetSpeedModeMaxCount() - static_cast<float>(GetSpeedModePlayCount()));
}

void SpeedModeRules::StartSpeedMode() {
    // The limit isn't consulted here, so a caller that wants it kept asks GetSpeedModeRemainCount
    // first.
    SetSpeedModePlayCount(GetSpeedModePlayCount() + 1);
    // Replaces the time and doesn't add to it: starting with 100 s left of a 600 s use gives 600,
    // not 700.
    SetRemainSpeedModeTime(static_cast<float>(SharedData().seasonPassConstData->speedModeTime));
    state.EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::UseSpeedMode, 1);
}

}  // namespace ember
