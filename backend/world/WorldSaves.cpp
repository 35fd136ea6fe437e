#include "backend/world/WorldSaves.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Resettable.h"
#include "engine/json/Json.h"
#include "engine/platform/Assets.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::backend {
namespace {

/// The bot id of an early step, which no row names.
constexpr int NO_BOT = 0;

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

/// The part of the file that matching needs. The tables are passed over unread.
struct SaveSummary {
    int level = 0;
    double power = 0;

    void Describe(Fields& f) {
        f("level", level);
        f("power", power);
    }
};

/// One step of a build. Its power is read with the steps, and its tables only when the save is first shown:
/// a growth asks the power of every character that moved, and a view the tables of one.
class Step {
public:
    Step(std::string path, WorldSave summary) : path(std::move(path)), summary(std::move(summary)) {}

    int Stage() const { return summary.stage; }
    int BotId() const { return summary.botId; }
    double Power() const { return summary.power; }

    /// Null where the tables cannot be read.
    std::shared_ptr<const WorldSave> Save() const {
        const std::scoped_lock lock(mutex);
        if (!isRead) {
            isRead = true;
            save = ReadSave();
        }
        return save;
    }

private:
    std::shared_ptr<const WorldSave> ReadSave() const {
        try {
            WorldSave full = summary;
            full.tables = Json::Parse<SaveFile>(Assets::Read(path)).tables.AsObject();
            return std::make_shared<const WorldSave>(std::move(full));
        } catch (const Error&) {
            return nullptr;
        }
    }

    std::string path;
    WorldSave summary;
    mutable std::mutex mutex;
    mutable bool isRead = false;
    mutable std::shared_ptr<const WorldSave> save;
};

/// One build's steps, in the order of their stages.
using Steps = std::vector<std::shared_ptr<const Step>>;

/// What a bot's saves depend on: its id and its stage.
using BotKey = std::pair<int, int>;

BotKey KeyOf(const vantel::UserBotData& bot) {
    return {bot.dbId, bot.maxStage};
}

/// The steps of one bot table, each build's apart. They are read once, since a call may need one for each of
/// thousands of characters.
struct LoadedSteps {
    std::mutex mutex;
    std::vector<BotKey> rowsKey;
    std::shared_ptr<const std::vector<Steps>> builds;
};

Resettable<LoadedSteps> loaded;

/// The saves' levels and powers by their file names, as the build listed them; none where it listed none.
using PowerIndex = std::unordered_map<std::string, WorldSaves::SavePower>;

std::string PathOf(const std::string& fileName) {
    return std::string(WorldSaves::FOLDER) + "/" + fileName;
}

PowerIndex ReadPowerIndex() {
    PowerIndex index;
    const std::string path = PathOf(WorldSaves::POWERS_FILE);
    if (!Assets::Exists(path)) {
        return index;
    }
    try {
        for (WorldSaves::SavePower& line :
             Json::Parse<std::vector<WorldSaves::SavePower>>(Assets::Read(path))) {
            std::string file = line.file;
            index.emplace(std::move(file), std::move(line));
        }
    } catch (const Error&) {
        index.clear();
    }
    return index;
}

/// A step whose file is missing or unreadable has no save in that build, and a character at its stage shows
/// the step before. An early step has no bot. A save that the index lists is not read until it is shown.
std::shared_ptr<const Step> Load(const PowerIndex& index, const std::string& fileName, int botId, int stage) {
    std::string path = PathOf(fileName);
    if (!Assets::Exists(path)) {
        return nullptr;
    }
    if (const auto listed = index.find(fileName); listed != index.end()) {
        return std::make_shared<const Step>(std::move(path), WorldSave{.botId = botId,
                                                                       .stage = stage,
                                                                       .level = listed->second.level,
                                                                       .power = listed->second.power});
    }
    try {
        const auto file = Json::Parse<SaveSummary>(Assets::Read(path));
        return std::make_shared<const Step>(
            std::move(path),
            WorldSave{.botId = botId, .stage = stage, .level = file.level, .power = file.power});
    } catch (const Error&) {
        return nullptr;
    }
}

Steps StepsOf(const PowerIndex& index, const std::vector<vantel::UserBotData>& rows, size_t build) {
    Steps steps;
    const auto keep = [&](std::shared_ptr<const Step> step) {
        if (step) {
            steps.push_back(std::move(step));
        }
    };
    for (const vantel::UserBotData& bot : rows) {
        keep(Load(index, WorldSaves::FileName(bot.dbId, build), bot.dbId, bot.maxStage));
    }
    for (const int stage : WorldSaves::EARLY_STAGES) {
        keep(Load(index, WorldSaves::EarlyFileName(stage, build), NO_BOT, stage));
    }
    std::ranges::stable_sort(steps, {}, &Step::Stage);
    return steps;
}

/// The builds that have saves; none where the build wrote no files.
std::shared_ptr<const std::vector<Steps>> BuildsOf(Context& context) {
    const std::vector<vantel::UserBotData>& rows = context.Shared().userBotData.Rows();
    const std::scoped_lock lock(loaded->mutex);
    // The bots' saves change only with their rows. A growth asks for each character that moved, so the
    // check builds nothing.
    if (loaded->builds && std::ranges::equal(loaded->rowsKey, rows, {}, {}, KeyOf)) {
        return loaded->builds;
    }
    auto builds = std::make_shared<std::vector<Steps>>();
    const PowerIndex index = ReadPowerIndex();
    for (size_t build = 0; build < std::size(WorldSaves::BUILD_NAMES); ++build) {
        if (Steps steps = StepsOf(index, rows, build); !steps.empty()) {
            builds->push_back(std::move(steps));
        }
    }
    loaded->rowsKey.clear();
    std::ranges::transform(rows, std::back_inserter(loaded->rowsKey), KeyOf);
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

const Step& StepAt(const Steps& steps, int stage) {
    const auto after = std::ranges::upper_bound(steps, stage, {}, &Step::Stage);
    return after == steps.begin() ? *steps.front() : **std::prev(after);
}

}  // namespace

std::string WorldSaves::FileName(int botId, size_t build) {
    return std::to_string(botId) + std::string(BUILD_NAMES[build]) + ".json";
}

std::string WorldSaves::EarlyFileName(int stage, size_t build) {
    return "stage-" + std::to_string(stage) + std::string(BUILD_NAMES[build]) + ".json";
}

std::shared_ptr<const WorldSave> WorldSaves::At(Context& context, int stage, int characterId) {
    const std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    const Steps* steps = StepsOfCharacter(*builds, characterId);
    return steps ? StepAt(*steps, stage).Save() : nullptr;
}

Growth::PowerOfStage WorldSaves::PowerCurve(Context& context, int characterId) {
    std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    const Steps* steps = StepsOfCharacter(*builds, characterId);
    if (!steps) {
        return Growth::PowerAt;
    }
    // The steps stay alive with the builds that the curve holds.
    return [builds = std::move(builds), steps](int stage) { return StepAt(*steps, stage).Power(); };
}

double WorldSaves::SteadyPowerAt(Context& context, int stage) {
    const std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    return builds->empty() ? Growth::PowerAt(stage) : StepAt(builds->front(), stage).Power();
}

std::shared_ptr<const WorldSave> WorldSaves::OfBot(Context& context, int botId) {
    const std::shared_ptr<const std::vector<Steps>> builds = BuildsOf(context);
    if (builds->empty() || botId == NO_BOT) {
        return nullptr;
    }
    for (const std::shared_ptr<const Step>& step : builds->front()) {
        if (step->BotId() == botId) {
            return step->Save();
        }
    }
    return nullptr;
}

}  // namespace ember::backend
