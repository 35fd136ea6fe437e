#pragma once

#include <memory>
#include <string>

#include "backend/framework/Context.h"
#include "backend/world/Growth.h"
#include "engine/json/JsonValue.h"

namespace ember::backend {

/// The save of one bot of `userBotData`: a player who has reached the bot's stage, played by the game's own
/// rules when the game was built.
struct WorldSave {
    int botId = 0;
    int stage = 0;
    int level = 0;
    double power = 0;
    /// Each table as the game uploads it, by its cloud key.
    JsonObject tables;
};

/// The saves that the generated characters show. The build writes one for each bot row, a step every so many
/// stages, and a character shows the furthest step that it has reached.
namespace WorldSaves {

/// Where the build writes them, among the generated assets.
constexpr const char* FOLDER = "bots";

/// The furthest step at or below the stage, else the first. Null where the build wrote none.
std::shared_ptr<const WorldSave> At(Context& context, int stage);

/// The power of the step that a stage has reached, so that a character's sheet shows the power by which it
/// is matched. Without saves, the curve's own.
Growth::PowerOfStage PowerCurve(Context& context);

/// Null for a bot without a row or a save.
std::shared_ptr<const WorldSave> OfBot(Context& context, int botId);

}  // namespace WorldSaves

}  // namespace ember::backend
