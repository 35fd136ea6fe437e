#include "battle/CameraFit.h"

#include "engine/base/MathUtil.h"
#include "tables/GameVariables.h"

namespace ember::CommonGame {
namespace {

/// The camera draws back once this share of a monster is taller than the player.
constexpr float FITTED_SHARE = 0.75f;

}  // namespace

float GetBestOthographicSize(float playerHeight, std::span<const float> monsterHeights) {
    const float target = monsterHeights.empty() ? 0 : FITTED_SHARE * std::ranges::max(monsterHeights);
    if (playerHeight >= target || playerHeight <= 0) {
        return GameVariables::DefaultOrthographicSize;
    }

    return LerpUnclamped(GameVariables::DefaultOrthographicSize, GameVariables::DragonDungeonOrthographicSize,
                         target / playerHeight - 1);
}

}  // namespace ember::CommonGame
