#include "backend/routes/Egos.h"

#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CharacterLooks.h"
#include "backend/routes/Currencies.h"
#include "backend/routes/Integrated.h"
#include "backend/routes/Presets.h"
#include "backend/routes/Rewards.h"
#include "backend/routes/Saves.h"
#include "sdk/cloud/ego/EgoRecords.h"
#include "tables/shared/EgoRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What the preset names while none is worn.
constexpr int NO_EGO = -1;

const Schema SCHEMA{"egos", {R"(
    CREATE TABLE egos (
        character INTEGER NOT NULL REFERENCES characters,
        ego INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, ego)
    ) STRICT;
    CREATE TABLE demon_egos (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

struct EgoBody {
    int egoId = 0;

    void Describe(Fields& f) { f.Required("egoId", egoId); }
};

struct UpgradeBody : EgoBody {
    int level = 0;

    void Describe(Fields& f) {
        EgoBody::Describe(f);
        f.Required("level", level);
    }
};

struct PartialApplyBody {
    int costAmount = 0;

    void Describe(Fields& f) { f.Required("costAmount", costAmount); }
};

EgoDto EgoOf(const Row& row) {
    return {.egoId = row.Int("ego"), .count = row.Int("count"), .level = row.Int("level")};
}

std::optional<EgoDto> FindEgo(Context& context, int characterId, int egoId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM egos WHERE character = ? AND ego = ?", {characterId, egoId});
    return row ? std::optional(EgoOf(*row)) : std::nullopt;
}

EgoDto HeldEgo(Call& call, int egoId) {
    const std::optional<EgoDto> ego = FindEgo(call, call.characterId, egoId);
    if (!ego) {
        throw Refusal::ByRule("The character has no such ego");
    }
    return *ego;
}

ResponseGetEgoList ListOf(Context& context, int characterId) {
    ResponseGetEgoList answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM egos WHERE character = ? ORDER BY ego", {characterId})) {
        answer.egos.push_back(EgoOf(row));
        if (row.Bool("equipped")) {
            answer.equippedEgo = answer.egos.back();
        }
    }
    answer.equippedLookEgo = EgoDto{.egoId = CharacterLooks::Of(context, characterId).egoId};
    return answer;
}

/// The rows of a ego in level order.
std::vector<const EgoUpgradeData*> LevelsOf(Context& context, int egoId) {
    std::vector<const EgoUpgradeData*> levels;
    for (const EgoUpgradeData& row : context.Shared().egoUpgradeData) {
        if (row.egoId == egoId) {
            levels.push_back(&row);
        }
    }
    return levels;
}

ResponseGetEgoList GetList(Call& call) {
    return ListOf(call, call.characterId);
}

ResponseUpgradeEgo Upgrade(Call& call, const UpgradeBody& body) {
    const EgoDto ego = HeldEgo(call, body.egoId);
    // A level that is not the ego's is a repeat of an upgrade already made.
    if (body.level != ego.level) {
        throw Refusal::ByRule("The ego is at another level");
    }
    const std::vector<const EgoUpgradeData*> levels = LevelsOf(call, ego.egoId);
    if (ego.level < 0 || ego.level + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The ego is at its highest level");
    }
    const int copies = levels[static_cast<size_t>(ego.level)]->upgradeCount;
    if (ego.count < copies) {
        throw Refusal::ByRule("The character has too few copies of the ego");
    }
    call.db.Run("UPDATE egos SET count = count - ?, level = level + 1 WHERE character = ? AND ego = ?",
                {copies, call.characterId, ego.egoId});
    return {.currentEgo = FindEgo(call, call.characterId, ego.egoId)};
}

ResponseBase Equip(Call& call, const EgoBody& body) {
    HeldEgo(call, body.egoId);
    call.db.Run("UPDATE egos SET equipped = (ego = ?) WHERE character = ?", {body.egoId, call.characterId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Ego, body.egoId);
    return {};
}

ResponseBase UnEquip(Call& call, const EgoBody& body) {
    HeldEgo(call, body.egoId);
    call.db.Run("UPDATE egos SET equipped = 0 WHERE character = ? AND ego = ?",
                {call.characterId, body.egoId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Ego, NO_EGO);
    return {};
}

// The demon ego: a track of steps, one row each, that the character fills with the rows' currency.

/// The steps of one grade, in level order.
std::vector<const DemonEgoData*> StepsOf(Context& context, int grade) {
    std::vector<const DemonEgoData*> steps;
    for (const DemonEgoData& row : context.Shared().demonEgoData) {
        if (row.grade == grade) {
            steps.push_back(&row);
        }
    }
    return steps;
}

struct DemonEgoState {
    int grade = 0;
    int level = 0;
    int used = 0;
};

DemonEgoState StateOf(Context& context, int characterId) {
    if (const std::optional<Row> row =
            context.db.First("SELECT * FROM demon_egos WHERE character = ?", {characterId})) {
        return {row->Int("grade"), row->Int("level"), row->Int("used")};
    }
    const auto& rows = context.Shared().demonEgoData;
    return {rows.size() > 0 ? rows[0].grade : 0, 0, 0};
}

/// The step being filled; null past the end of the track.
const DemonEgoData* StepOf(Context& context, const DemonEgoState& state) {
    const std::vector<const DemonEgoData*> steps = StepsOf(context, state.grade);
    if (state.level < 0 || state.level >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<size_t>(state.level)];
}

DemonEgoDto DemonEgoOf(Context& context, const DemonEgoState& state) {
    DemonEgoDto dto(state.grade, state.level);
    dto.usedCurrencyAmount = state.used;
    const DemonEgoData* step = StepOf(context, state);
    dto.totalCurrencyAmount = step ? step->upgradeCostAmount : 0;
    return dto;
}

/// The step after a full one: the next level of the grade, or the first of the next grade; past the end at
/// the top, where nothing more can be paid in.
DemonEgoState Advance(Context& context, const DemonEgoState& state) {
    if (state.level + 1 < static_cast<int>(StepsOf(context, state.grade).size())) {
        return {state.grade, state.level + 1, 0};
    }
    if (!StepsOf(context, state.grade + 1).empty()) {
        return {state.grade + 1, 0, 0};
    }
    return {state.grade, state.level + 1, 0};
}

ResponseApplyDemonEgo Invest(Call& call, std::optional<int> amount) {
    Require(amount.value_or(1) > 0, "The amount is not positive");
    DemonEgoState state = StateOf(call, call.characterId);
    const DemonEgoData* step = StepOf(call, state);
    if (!step) {
        throw Refusal::ByRule("The demon ego is complete");
    }
    const int remaining = step->upgradeCostAmount - state.used;
    const int paid = amount.value_or(remaining);
    if (paid > remaining) {
        throw Refusal::ByRule("The amount is more than the step needs");
    }
    Currencies::Spend(call, call.characterId, step->upgradeCostId, paid);

    ResponseApplyDemonEgo answer;
    state.used += paid;
    if (state.used >= step->upgradeCostAmount) {
        if (step->rewardEgoId > 0) {
            Egos::Grant(call, call.characterId, step->rewardEgoId, 1);
            answer.rewardedEgo = FindEgo(call, call.characterId, step->rewardEgoId);
        }
        state = Advance(call, state);
    }
    call.db.Run("REPLACE INTO demon_egos VALUES (?, ?, ?, ?)",
                {call.characterId, state.grade, state.level, state.used});
    answer.currentDemonEgo = DemonEgoOf(call, state);
    return answer;
}

ResponseGetDemonEgo GetDemonEgo(Call& call) {
    return {.demonEgo = DemonEgoOf(call, StateOf(call, call.characterId))};
}

ResponseApplyDemonEgo Apply(Call& call) {
    return Invest(call, std::nullopt);
}

ResponseApplyDemonEgo PartialApply(Call& call, const PartialApplyBody& body) {
    return Invest(call, body.costAmount);
}

void AddEgos(Context& context, const IntegratedLoad& load) {
    load.answer.ego = JsonValue(ListOf(context, load.characterId));
    load.answer.demonEgo =
        JsonValue(ResponseGetDemonEgo{.demonEgo = DemonEgoOf(context, StateOf(context, load.characterId))});
}

void ShowEgos(Context& context, const OpponentViewed& viewed) {
    viewed.answer["ego"] = JsonValue(ListOf(context, viewed.characterId));
    viewed.answer["demonEgo"] =
        JsonValue(ResponseGetDemonEgo{.demonEgo = DemonEgoOf(context, StateOf(context, viewed.characterId))});
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) == MailType::Ego) {
        Egos::Grant(context, granted.characterId, reward.itemId,
                    static_cast<int>(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddEgos};
const Listener<OpponentViewed> ON_VIEWED{ShowEgos};
const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {GET, "/ego/{character}", Access::OwnCharacter, GetList},
    {POST, "/ego/{character}/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/ego/{character}/equip", Access::OwnCharacter, Equip},
    {POST, "/ego/{character}/unequip", Access::OwnCharacter, UnEquip},
    {GET, "/demon-ego/{character}", Access::OwnCharacter, GetDemonEgo},
    {POST, "/demon-ego/{character}/apply", Access::OwnCharacter, Apply},
    {POST, "/demon-ego/{character}/partial-apply", Access::OwnCharacter, PartialApply},
};

}  // namespace

void Egos::Grant(Context& context, int characterId, int egoId, int count) {
    if (!context.Shared().egoData.Find(&EgoData::id, egoId)) {
        throw Refusal::ByRule("There is no such ego");
    }
    context.db.Run(
        "INSERT INTO egos (character, ego, count, level) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (character, ego) DO UPDATE SET count = count + excluded.count",
        {characterId, egoId, count});
}

void Egos::Wear(Context& context, int characterId, int egoId) {
    context.db.Run("UPDATE egos SET equipped = (ego = ?) WHERE character = ?", {egoId, characterId});
}

vantel::ResponseGetEgoList Egos::List(Context& context, int characterId) {
    return ListOf(context, characterId);
}

}  // namespace ember::backend
