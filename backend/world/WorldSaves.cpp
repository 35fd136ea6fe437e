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

using Steps = std::vector<std::shared_ptr<const WorldSave>>;

/// The saves of one bot table, in the order of their stages. They are read once, since a call may need one
/// for each of thousands of characters.
struct LoadedSteps {
    std::mutex mutex;
    std::string rowsKey;
    std::shared_ptr<const Steps> steps;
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

std::string FileOf(const vantel::UserBotData& bot) {
    return std::string(WorldSaves::FOLDER) + "/" + std::to_string(bot.dbId) + ".json";
}

/// A bot whose file is missing or unreadable has no save, and a character at its stage shows the step
/// before.
std::shared_ptr<const WorldSave> Load(const vantel::UserBotData& bot) {
    if (!Assets::Exists(FileOf(bot))) {
        return nullptr;
    }
    try {
        const auto file = Json::Parse<SaveFile>(Assets::Read(FileOf(bot)));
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

std::shared_ptr<const Steps> StepsOf(Context& context) {
    const std::vector<vantel::UserBotData>& rows = context.Shared().userBotData.Rows();
    const std::string rowsKey = KeyOf(rows);
    const std::scoped_lock lock(loaded->mutex);
    if (loaded->steps && loaded->rowsKey == rowsKey) {
        return loaded->steps;
    }
    auto steps = std::make_shared<Steps>();
    for (const vantel::UserBotData& bot : rows) {
        if (std::shared_ptr<const WorldSave> save = Load(bot)) {
            steps->push_back(std::move(save));
        }
    }
    std::ranges::stable_sort(*steps, {}, &WorldSave::stage);
    loaded->rowsKey = rowsKey;
    loaded->steps = std::move(steps);
    return loaded->steps;
}

std::shared_ptr<const WorldSave> StepAt(const Steps& steps, int stage) {
    if (steps.empty()) {
        return nullptr;
    }
    const auto after = std::ranges::upper_bound(steps, stage, {}, &WorldSave::stage);
    return after == steps.begin() ? steps.front() : *std::prev(after);
}

}  // namespace

std::shared_ptr<const WorldSave> WorldSaves::At(Context& context, int stage) {
    return StepAt(*StepsOf(context), stage);
}

Growth::PowerOfStage WorldSaves::PowerCurve(Context& context) {
    std::shared_ptr<const Steps> steps = StepsOf(context);
    if (steps->empty()) {
        return Growth::PowerAt;
    }
    return [steps = std::move(steps)](int stage) { return StepAt(*steps, stage)->power; };
}

std::shared_ptr<const WorldSave> WorldSaves::OfBot(Context& context, int botId) {
    for (const std::shared_ptr<const WorldSave>& save : *StepsOf(context)) {
        if (save->botId == botId) {
            return save;
        }
    }
    return nullptr;
}

}  // namespace ember::backend
