#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/framework/Context.h"
#include "backend/world/Growth.h"
#include "engine/json/Fields.h"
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

/// The saves that the generated characters show. The build writes several for each bot row, a step every so
/// many stages: players who built differently for the same stage. A character shows the furthest step that it
/// has reached, in the build that its id chooses, so that characters of one stage differ.
namespace WorldSaves {

/// Where the build writes them, among the generated assets.
constexpr const char* FOLDER = "bots";

/// The level and power of each save, which the build writes beside them so that matching reads none of them.
constexpr const char* POWERS_FILE = "powers.json";

/// One save's line in `POWERS_FILE`.
struct SavePower {
    std::string file;
    int level = 0;
    double power = 0;

    void Describe(Fields& f) {
        f("file", file);
        f("level", level);
        f("power", power);
    }
};

/// What each build's file carries after the bot's id. The first is the bot's own save, which its row serves.
constexpr std::string_view BUILD_NAMES[] = {"", "-striker", "-sturdy"};

/// Stages before the bot table's second row at which the build writes saves as well: most players stand
/// there, and their power climbs fastest, so one save for all of them would make them alike.
constexpr int EARLY_STAGES[] = {10, 20, 30, 45, 60, 80, 100, 125};

/// The file of a bot's save in one of the builds, within the folder.
std::string FileName(int botId, size_t build);

/// The file of an early stage's save in one of the builds, within the folder.
std::string EarlyFileName(int stage, size_t build);

/// The furthest step at or below the stage, else the first, in the character's build. Null where the build
/// wrote none, or its tables cannot be read.
std::shared_ptr<const WorldSave> At(Context& context, int stage, int characterId);

/// The power of the step that a stage has reached in the character's build, so that its sheet shows the
/// power by which it is matched. Without saves, the curve's own.
Growth::PowerOfStage PowerCurve(Context& context, int characterId);

/// The power of the steady build's step at the stage: what a player who has reached it holds, so that players
/// and generated characters are matched and bounded on one scale. Without saves, the curve's own.
double SteadyPowerAt(Context& context, int stage);

/// Null for a bot without a row or a save.
std::shared_ptr<const WorldSave> OfBot(Context& context, int botId);

}  // namespace WorldSaves

}  // namespace ember::backend
