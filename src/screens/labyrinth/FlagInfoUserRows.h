#pragma once

#include <functional>
#include <string>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/widgets/Slider.h"
#include "screens/labyrinth/ViewFlagInfoUserSlot.h"
#include "screens/profiles/ViewProfileSlot.h"

// How a defender row of a flag-like battle is filled, the same for the labyrinth's gates and the battle
// fields' flags, whose server records carry the same fields.

namespace ember::FlagInfoUserRows {

inline constexpr TextId STAGE_TEXT{3838};
inline constexpr TextId REVIVAL_TEXT{15785};
inline constexpr const char* HP_FORMAT = "{0}%";
inline constexpr float PERCENT = 100;

/// The fighter's look; a tap opens the fighter's sheet.
void SetProfile(ViewProfileSlot& profile, int appearanceType, int64_t characterId, int serverId);

/// The defender at `index` of the order, with its countdowns, which call `reload` as they end.
template <class Defender>
void FillDefender(ViewFlagInfoUserSlot& row, int index, const Defender& defender,
                  const std::function<void()>& reload) {
    const bool waiting = defender.isWaitRevival;
    row.SetNumberText(waiting ? "" : std::to_string(index + 1))
        .SetNameText(defender.nickName)
        .SetStageText(Localization::Dev(STAGE_TEXT, defender.bestStage))
        .SetHPText(Format(HP_FORMAT, defender.currentHpRatio))
        .SetDebuffCountText(std::to_string(defender.defenderDebuffCount))
        .SetActiveDebuffCount(defender.defenderDebuffCount > 0)
        .SetActiveVSImage(false)
        .SetActiveRestText(defender.isInRest)
        .SetActiveRestNumberBack(defender.isInRest)
        .SetActiveOffBack(waiting)
        .SetActiveOffNumberBack(waiting)
        .SetActiveProfileBlock(waiting)
        .SetActiveSkulIcon(waiting)
        .SetActive(true);
    row.SetTimeRoutineToEndTime(defender.birthTime, REVIVAL_TEXT, reload)
        .SetLeftDebuffTimeRoutineToEndTime(defender.debuffDecreaseTime, reload)
        .SetRestRemainTimeRoutineToEndTime(defender.restEndTime, reload);
    SetProfile(row.LeftViewProfileSlot(), defender.appearanceType, defender.defenderCharacterId,
               defender.languageDivisionServerId);
    row.SliderHP().SetValue(defender.currentHpRatio / PERCENT);
}

/// No attacker on the right: a reused row drops the one it showed before.
inline void ClearOpponent(ViewFlagInfoUserSlot& row) {
    row.SetRightNameText("").SetRightStageText("").SetActiveRightDebuffCount(false);
    row.RightViewProfileSlot().SetActive(false);
    row.SetRightDebuffTimeRoutineToEndTime("", {});
}

/// The attacker who fights the row's defender, on the right.
template <class Attacker>
void FillOpponent(ViewFlagInfoUserSlot& row, const Attacker& opponent, const std::function<void()>& reload) {
    row.SetActiveVSImage(true)
        .SetRightDebuffCountText(std::to_string(opponent.attackerDebuffCount))
        .SetActiveRightDebuffCount(opponent.attackerDebuffCount > 0)
        .SetRightNameText(opponent.nickName)
        .SetRightStageText(Localization::Dev(STAGE_TEXT, opponent.bestStage))
        .SetRightDebuffTimeRoutineToEndTime(opponent.debuffDecreaseTime, reload);
    SetProfile(row.RightViewProfileSlot(), opponent.appearanceType, opponent.attackerCharacterId,
               opponent.languageDivisionServerId);
    row.RightViewProfileSlot().SetActive(true);
}

}  // namespace ember::FlagInfoUserRows
