#include "backend/world/WorldSaves.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

/// One build's saves, in the order of their stages.
using Steps = std::vector<std::shared_ptr<const WorldSave>>;

/// The saves of one bot table, each build's apart. They are read once, since a call may need one for each of
/// thousands of characters.
struct LoadedSteps {
    std::mutex mutex;
    std::string rowsKey;
    std::shared_ptr<const std::vector<Steps>> builds;
};

/// What the build writes for a bot.
struct SaveFile {
    int level = 0;
    double power = 0;
    JsonValue tables;

    void Describe(Fields& f) {
        f("level", level);
        f("power", power);
        f("tables", tables);
    }
};

Resettable<LoadedSteps> loaded;

std::string PathOf(const vantel::UserBotData& bot, size_t build) {
    return std::string(WorldSaves::FOLDER) + "/" + WorldSaves::FileName(bot.dbId, build);
}

/// A bot whose file is missing or unreadable has no save in that build, and a character at its stage shows
/// the step before.
std::shared_ptr<const WorldSave> Load(const vantel::UserBotData& bot, size_t build) {
    const std::string path = PathOf(bot, build);
    if (!Assets::Exists(path)) {
        return nullptr;
    }
    try {
        const auto file = Json::Parse<SaveFile>(Assets::Read(path));
        return std::make_shared<const WorldSave>(WorldSave{
            .botId = bot.dbId,
            .stage = bot.maxStage,
            .level = file.level,
            .power = file.power,
            .tables = file.tables.AsObject(),
        });
    } catch (const Error&) {
        return nullptr;
    }
}

/// The bots' saves change only with their rows.
std::string KeyOf(const std::vector<vantel::UserBotData>& rows) {
    std::string key;
    for (const vantel::UserBotData& bot : rows) {
        key += std::to_string(bot.dbId) + ":" + std::to_string(bot.maxStage) + ";";
    }
    return key;
}

Steps StepsOf(const std::vector<vantel::UserBotData>& rows, size_t build) {
    Steps steps;
    for (const vantel::UserBotData& bot : rows) {
        if (std::shared_ptr<const WorldSave> save = Load(bot, build)) {
            steps.push_back(std::move(save));
        }
    }
    std::ranges::stable_sort(steps, {}, &WorldSave::stage);
    return steps;
}

/// The builds that have saves; none where the build wrote no files.
std::shared_ptr<const std::vector<Steps>> BuildsOf(Context& context) {
    const std::vector<vantel::UserBotData>& rows = context.Shared().userBotData.Rows();
    const std::string rowsKey = KeyOf(rows);
    const std::scoped_lock lock(loaded->mutex);
    if (loaded->builds && loaded->rowsKey == rowsKey) {
        return loaded->builds;
    }
    auto builds = std::make_shared<std::vector<Steps>>();
    for (size_t build = 0; build < std::size(WorldSaves::BUILD_NAMES); ++build) {
        if (Steps steps = StepsOf(rows, build); !steps.empty()) {
            builds->push_back(std::move(steps));
        }
    }
    loaded->rowsKey = rowsKey;
    loaded->builds = std::move(builds);
    return loaded->builds;
}

/// The build that a character has made, the same at every step.
const Steps* StepsOfCharacter(const std::vector<Steps>& builds, int characterId) {
    if (builds.empty()) {
        return nullptr;
    }
    const auto count = static_cast<int>(builds.size());
    return &builds[static_cast<size_t>(((characterId % count) + count) % count)];
}

std::shared_ptr<const WorldSave> StepAt(const Steps& steps, int stage) {
    const auto after = std::ranges::upper_bound(steps, stage, {}, &WorldSave::stage);
    return after == steps.begin() ? steps.front() : *std::prev(after);
}

}  // namespace

std::string WorldSaves::FileName(int botId, size_t build) {
    return std::to_string(botId) + std::string(BUILD_NAMES[build]) + ".json";
}

std::shared_ptr<const WorldSave> WorldSaves::At(Context& context, int stage, int characterId) {
    const std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    const Steps* steps = StepsOfCharacter(*builds, characterId);
    return steps ? StepAt(*steps, stage) : nullptr;
}

Growth::PowerOfStage WorldSaves::PowerCurve(Context& context, int characterId) {
    std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    const Steps* steps = StepsOfCharacter(*builds, characterId);
    if (!steps) {
        return Growth::PowerAt;
    }
    // The steps stay alive with the builds that the curve holds.
    return [builds = std::move(builds), steps](int stage) { return StepAt(*steps, stage)->power; };
}

std::shared_ptr<const WorldSave> WorldSaves::OfBot(Context& context, int botId) {
    const std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    if (builds->empty()) {
        return nullptr;
    }
    for (const std::shared_ptr<const WorldSave>& save : builds->front()) {
        if (save->botId == botId) {
            return save;
        }
    }
    return nullptr;
}

}  // namespace ember::backend
