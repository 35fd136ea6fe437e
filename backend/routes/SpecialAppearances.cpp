#include "backend/routes/SpecialAppearances.h"

#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Integrated.h"
#include "backend/routes/Rewards.h"
#include "backend/routes/Saves.h"
#include "sdk/cloud/special_appearance/SpecialAppearanceRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SpecialAppearanceRows.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

const Schema SCHEMA{"special_appearances", {R"(
    CREATE TABLE special_appearances (
        character INTEGER NOT NULL REFERENCES characters,
        appearance INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        PRIMARY KEY (character, appearance)
    ) STRICT
)"}};

struct SpecialAppearanceBody {
    int specialAppearanceId = 0;

    void Describe(Fields& f) { f.Required("specialAppearanceId", specialAppearanceId); }
};

struct UpgradeBody : SpecialAppearanceBody {
    int level = 0;

    void Describe(Fields& f) {
        SpecialAppearanceBody::Describe(f);
        f.Required("level", level);
    }
};

SpecialAppearanceDto SpecialAppearanceOf(const Row& row) {
    return {
        .specialAppearanceId = row.Int("appearance"), .count = row.Int("count"), .level = row.Int("level")};
}

std::optional<SpecialAppearanceDto> FindSpecialAppearance(Context& context, int characterId,
                                                          int specialAppearanceId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM special_appearances WHERE character = ? AND appearance = ?",
                         {characterId, specialAppearanceId});
    return row ? std::optional(SpecialAppearanceOf(*row)) : std::nullopt;
}

SpecialAppearanceDto HeldSpecialAppearance(Call& call, int specialAppearanceId) {
    const std::optional<SpecialAppearanceDto> specialAppearance =
        FindSpecialAppearance(call, call.characterId, specialAppearanceId);
    if (!specialAppearance) {
        throw Refusal::ByRule("The character has no such look");
    }
    return *specialAppearance;
}

ResponseGetSpecialAppearanceList ListOf(Context& context, int characterId) {
    ResponseGetSpecialAppearanceList answer;
    for (const Row& row : context.db.Rows(
             "SELECT * FROM special_appearances WHERE character = ? ORDER BY appearance", {characterId})) {
        answer.specialAppearances.push_back(SpecialAppearanceOf(row));
    }
    return answer;
}

/// The rows of a look in level order.
std::vector<const SpecialAppearanceUpgradeData*> LevelsOf(Context& context, int specialAppearanceId) {
    std::vector<const SpecialAppearanceUpgradeData*> levels;
    for (const SpecialAppearanceUpgradeData& row : context.Shared().specialAppearanceUpgradeData) {
        if (row.appearanceId == specialAppearanceId) {
            levels.push_back(&row);
        }
    }
    return levels;
}

ResponseGetSpecialAppearanceList GetList(Call& call) {
    return ListOf(call, call.characterId);
}

ResponseUpgradeSpecialAppearance Upgrade(Call& call, const UpgradeBody& body) {
    const SpecialAppearanceDto specialAppearance = HeldSpecialAppearance(call, body.specialAppearanceId);
    // A level that is not the look's is a repeat of an upgrade already made.
    if (body.level != specialAppearance.level) {
        throw Refusal::ByRule("The look is at another level");
    }
    const std::vector<const SpecialAppearanceUpgradeData*> levels =
        LevelsOf(call, specialAppearance.specialAppearanceId);
    if (specialAppearance.level < 0 || specialAppearance.level + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The look is at its highest level");
    }
    const int copies = levels[static_cast<size_t>(specialAppearance.level)]->upgradeCount;
    if (specialAppearance.count < copies) {
        throw Refusal::ByRule("The character has too few copies of the look");
    }
    call.db.Run(
        "UPDATE special_appearances SET count = count - ?, level = level + 1 WHERE character = ? AND "
        "appearance = ?",
        {copies, call.characterId, specialAppearance.specialAppearanceId});
    return {.currentSpecialAppearance =
                FindSpecialAppearance(call, call.characterId, specialAppearance.specialAppearanceId)};
}

void AddSpecialAppearances(Context& context, const IntegratedLoad& load) {
    load.answer.specialAppearance = JsonValue(ListOf(context, load.characterId));
}

void ShowSpecialAppearances(Context& context, const OpponentViewed& viewed) {
    viewed.answer["specialAppearance"] = JsonValue(ListOf(context, viewed.characterId));
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) == MailType::SpecialAppearance) {
        SpecialAppearances::Grant(context, granted.characterId, reward.itemId,
                                  static_cast<int>(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddSpecialAppearances};
const Listener<OpponentViewed> ON_VIEWED{ShowSpecialAppearances};
const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {GET, "/special-appearance/{character}", Access::OwnCharacter, GetList},
    {POST, "/special-appearance/{character}/upgrade", Access::OwnCharacter, Upgrade},
};

}  // namespace

void SpecialAppearances::Grant(Context& context, int characterId, int specialAppearanceId, int count) {
    if (!context.Shared().specialAppearanceData.Find(&SpecialAppearanceData::id, specialAppearanceId)) {
        throw Refusal::ByRule("There is no such look");
    }
    context.db.Run(
        "INSERT INTO special_appearances (character, appearance, count, level) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (character, appearance) DO UPDATE SET count = count + excluded.count",
        {characterId, specialAppearanceId, count});
}

}  // namespace ember::backend
